// SPDX-License-Identifier: GPL-3.0-or-later
#include "duct_parts.h"

#include <QtMath>

namespace quintavo::previews {

namespace {

constexpr int arcSteps = 72;
constexpr int shadingStrips = 18;

// The visible half of a cylinder faces the direction in which the axis recedes (up and to the right).
const double facing = qAtan2(2.0, 3.0);

// Light falls from the upper left: a surface facing that way gets the light colour.
QColor litColour(double normalAngle, const QColor& light, const QColor& dark) {
    return blend(dark, light, (1 + qCos(normalAngle - 3 * M_PI / 4)) / 2);
}

QPolygonF arc(const Oblique& view, double radius, double z, double from, double to) {
    QPolygonF points;
    const int steps = qCeil(arcSteps * qAbs(to - from) / (2 * M_PI));
    for (int i = 0; i <= steps; ++i)
        points << pointOnCircle(view, radius, from + (to - from) * i / steps, z);
    return points;
}

// Strips along the axis between two angles, each lit by the direction of its surface normal: the angle of the
// point on the circle turned by normalTurn (pi for the inside of a cylinder).
void drawStrips(QPainter& painter, const Oblique& view, double radius, double z0, double z1, double first, double last,
                double normalTurn, const QColor& light, const QColor& dark) {
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < shadingStrips; ++i) {
        const double from = first + (last - first) * i / shadingStrips;
        const double to = first + (last - first) * (i + 1) / shadingStrips;
        QPolygonF strip = arc(view, radius, z0, from, to);
        strip << arc(view, radius, z1, to, from);
        painter.setBrush(litColour((from + to) / 2 + normalTurn, light, dark));
        painter.drawPolygon(strip);
    }
}

} // namespace

QColor blend(const QColor& from, const QColor& to, double share) {
    return QColor::fromRgbF(from.redF() + (to.redF() - from.redF()) * share,
                            from.greenF() + (to.greenF() - from.greenF()) * share,
                            from.blueF() + (to.blueF() - from.blueF()) * share);
}

QImage emptyDuctPicture() {
    QImage picture(pictureWidth, pictureHeight, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    return picture;
}

// Hard edges: a soft edge would blend with the mask green around the duct and show as a green fringe.
void preparePainter(QPainter& painter) { painter.setRenderHint(QPainter::Antialiasing, false); }

void drawFace(QPainter& painter, const QPolygonF& face, const QColor& fill) {
    painter.setPen(QPen(shade::outline, 1));
    painter.setBrush(fill);
    painter.drawPolygon(face);
}

void drawBox(QPainter& painter, const Oblique& view, double halfWidth, double halfHeight, double z0, double z1,
             const QColor& light, const QColor& dark) {
    const double w = halfWidth;
    const double h = halfHeight;
    drawFace(painter, {{view.at(-w, h, z0), view.at(w, h, z0), view.at(w, h, z1), view.at(-w, h, z1)}}, light);
    drawFace(painter, {{view.at(w, h, z0), view.at(w, -h, z0), view.at(w, -h, z1), view.at(w, h, z1)}}, dark);
    drawFace(painter, {{view.at(-w, h, z0), view.at(w, h, z0), view.at(w, -h, z0), view.at(-w, -h, z0)}},
             blend(dark, light, 0.5));
}

void drawCylinder(QPainter& painter, const Oblique& view, double radius, double z0, double z1, const QColor& light,
                  const QColor& dark) {
    const double first = facing - M_PI / 2;
    const double last = facing + M_PI / 2;

    QPolygonF outline = arc(view, radius, z1, first, last);
    outline << arc(view, radius, z0, last, first + 2 * M_PI);
    painter.setPen(Qt::NoPen);
    painter.setBrush(dark);
    painter.drawPolygon(outline);

    drawStrips(painter, view, radius, z0, z1, first, last, 0, light, dark);

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(shade::outline, 1));
    painter.drawPolygon(outline);
    drawFace(painter, circleAt(view, radius, z0), blend(dark, light, 0.5));
}

void drawCylinderInside(QPainter& painter, const Oblique& view, double radius, double length, const QColor& light,
                        const QColor& dark) {
    drawStrips(painter, view, radius, 0, length, facing + M_PI / 2, facing + 3 * M_PI / 2, M_PI, light, dark);
}

QPolygonF circleAt(const Oblique& view, double radius, double z) { return arc(view, radius, z, 0, 2 * M_PI); }

QPointF pointOnCircle(const Oblique& view, double radius, double angle, double z) {
    return view.at(radius * qCos(angle), radius * qSin(angle), z);
}

void drawBolt(QPainter& painter, QPointF centre) {
    painter.setPen(QPen(shade::outline, 1));
    painter.setBrush(shade::bolt);
    painter.drawEllipse(centre, 2, 2);
}

} // namespace quintavo::previews
