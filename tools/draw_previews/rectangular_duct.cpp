// SPDX-License-Identifier: GPL-3.0-or-later
#include "duct_parts.h"
#include "ducts.h"

namespace quintavo::previews {

namespace {

// The corners of the face at depth 0, in model terms: top left, top right, bottom right, bottom
// left, since the view's y grows upwards.
QPolygonF frontRectangle(const Oblique& view, double halfWidth, double halfHeight) {
    return {{view.at(-halfWidth, halfHeight), view.at(halfWidth, halfHeight), view.at(halfWidth, -halfHeight),
             view.at(-halfWidth, -halfHeight)}};
}

// A rim or flange frame around the duct from depth z0, with a bolt at each corner of a flange.
void drawJoint(QPainter& painter, const RectangularDuctPlace& place, const JointShape& joint, bool bolts, double z0) {
    // The frame reaches overhang beyond each side. For a flange on the rectangular place, its half
    // sizes are 35+7=42 by 22+7=29.
    const double outerWidth = place.halfWidth + joint.overhang;
    const double outerHeight = place.halfHeight + joint.overhang;
    drawBox(painter, place.view, outerWidth, outerHeight, z0, z0 + joint.depth, shade::lightJoint, shade::darkJoint);
    if (!bolts)
        return;
    // Bolts sit midway across the overhang, on the frame's front face at z0. For the flange these
    // are x = ±38.5 and y = ±25.5.
    const double boltX = place.halfWidth + joint.overhang / 2;
    const double boltY = place.halfHeight + joint.overhang / 2;
    for (const double x : {-boltX, boltX})
        for (const double y : {-boltY, boltY})
            drawBolt(painter, place.view.at(x, y, z0));
}

// The open front end: the inside of the left and bottom walls, or of the lining, seen through it.
void drawOpening(QPainter& painter, const RectangularDuctPlace& place, bool insulated) {
    const Oblique& view = place.view;
    // The cut face of the lining covers the whole front first. The opening below is shrunk by the
    // lining thickness, which leaves a 5 pixel band of cut lining around it.
    if (insulated)
        drawFace(painter, frontRectangle(view, place.halfWidth, place.halfHeight), shade::liningCut);

    const double inset = insulated ? liningThickness : 0;
    const double w = place.halfWidth - inset;
    const double h = place.halfHeight - inset;
    const double length = place.length;
    const QPolygonF opening = frontRectangle(view, w, h);

    // The clip limits the two inner walls, which run back the full length, to what the opening
    // shows. save and restore drop the clip before the outline is drawn.
    painter.save();
    QPainterPath clip;
    clip.addPolygon(opening);
    painter.setClipPath(clip);
    drawFace(painter, {{view.at(-w, h), view.at(-w, -h), view.at(-w, -h, length), view.at(-w, h, length)}},
             insulated ? shade::liningInside : shade::innerSide);
    drawFace(painter, {{view.at(-w, -h), view.at(w, -h), view.at(w, -h, length), view.at(-w, -h, length)}},
             insulated ? shade::liningInside : shade::innerBottom);
    painter.restore();

    // The outline is drawn last, over the edges of the inner faces.
    painter.setPen(QPen(shade::outline, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolygon(opening);
}

} // namespace

QImage rectangularDuct(bool flange, bool insulated) {
    const RectangularDuctPlace& place = rectangularPlace;
    const JointShape& joint = flange ? rectangularFlange : bayonetRim;

    QImage picture = emptyDuctPicture();
    QPainter painter(&picture);
    preparePainter(painter);
    // Painted back to front: the far joint, then the body, then the front joint and the opening,
    // so each later part covers what lies behind it. The far joint fills the last joint.depth of
    // the length, and the body ends exactly where that joint begins.
    drawJoint(painter, place, joint, flange, place.length - joint.depth);
    drawBox(painter, place.view, place.halfWidth, place.halfHeight, 0, place.length - joint.depth, shade::lightMetal,
            shade::darkMetal);
    drawJoint(painter, place, joint, flange, 0);
    drawOpening(painter, place, insulated);
    return picture;
}

} // namespace quintavo::previews
