// SPDX-License-Identifier: GPL-3.0-or-later
#include "duct_parts.h"
#include "ducts.h"

#include <QtMath>

namespace quintavo::previews {

namespace {

// Bolt marks spaced evenly round a flange.
constexpr int flangeBolts = 8;

// A collar or ring flange around the duct from depth z0; a flange is black with white bolt marks.
void drawJoint(QPainter& painter, const CircularDuctPlace& place, const JointShape& joint, bool flange, double z0) {
    // Joints stand out past the duct wall by their overhang.
    const double outer = place.radius + joint.overhang;
    if (!flange) {
        drawCylinder(painter, place.view, outer, z0, z0 + joint.depth, shade::lightJoint, shade::darkJoint);
        return;
    }
    // Both shades are the flange colour, so the ring comes out without shading.
    drawCylinder(painter, place.view, outer, z0, z0 + joint.depth, shade::flangeRing, shade::flangeRing);
    for (int i = 0; i < flangeBolts; ++i) {
        // Marks sit halfway across the overhang on the joint's front face, half a spacing off the
        // axes: with 8 bolts, at 22.5, 67.5 degrees and so on.
        const QPointF mark =
            pointOnCircle(place.view, place.radius + joint.overhang / 2, (i + 0.5) * 2 * M_PI / flangeBolts, z0);
        painter.fillRect(QRectF(mark - QPointF(1, 1), QSizeF(2, 2)), shade::boltMark);
    }
}

// The open front end: the inside of the wall, or of the lining, seen through it.
void drawOpening(QPainter& painter, const CircularDuctPlace& place, bool insulated) {
    const Oblique& view = place.view;
    if (insulated)
        drawFace(painter, circleAt(view, place.radius, 0), shade::liningCut);

    const double radius = place.radius - (insulated ? liningThickness : 0);
    const QPolygonF opening = circleAt(view, radius, 0);
    if (insulated) {
        drawFace(painter, opening, shade::liningInside);
        return;
    }
    painter.save();
    QPainterPath clip;
    clip.addPolygon(opening);
    // Clipping keeps the inner wall, drawn along the full length, inside the opening; the outline
    // comes after the restore so the clip cannot trim it.
    painter.setClipPath(clip);
    drawCylinderInside(painter, view, radius, place.length, shade::innerBottom, shade::innerSide);
    painter.restore();
    painter.setPen(QPen(shade::outline, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolygon(opening);
}

} // namespace

QImage circularDuct(bool flange, bool insulated) {
    const CircularDuctPlace& place = circularPlace;
    const JointShape& joint = flange ? circularFlange : nippleCollar;

    QImage picture = emptyDuctPicture();
    QPainter painter(&picture);
    preparePainter(painter);
    // Drawn back to front, each part covering the last: the far joint, the body up to it, the
    // front joint from depth 0, and then the opening over it.
    drawJoint(painter, place, joint, flange, place.length - joint.depth);
    drawCylinder(painter, place.view, place.radius, 0, place.length - joint.depth, shade::lightMetal, shade::darkMetal);
    drawJoint(painter, place, joint, flange, 0);
    drawOpening(painter, place, insulated);
    return picture;
}

} // namespace quintavo::previews
