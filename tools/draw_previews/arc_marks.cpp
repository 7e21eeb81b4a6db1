// SPDX-License-Identifier: GPL-3.0-or-later
#include "arc_marks.h"

#include "mark_parts.h"

#include <QtMath>

namespace quintavo::previews {

namespace {

// Half-length in pixels of each arm of the cross that marks the centre.
constexpr double centreCross = 3;
// Side lines run this far past the arc.
constexpr double sideOvershoot = 3;

// The picture's y grows downwards.
QPointF direction(double degrees) {
    const double radians = qDegreesToRadians(degrees);
    // Negating the sine makes angles turn counter-clockwise as seen: 90 degrees gives (0, -1),
    // straight up.
    return {qCos(radians), -qSin(radians)};
}

// Turns v counter-clockwise as seen: (1, 0) turned by 90 gives (0, -1), and by -90 gives (0, 1).
QPointF turned(QPointF v, double degrees) {
    const double c = qCos(qDegreesToRadians(degrees));
    const double s = qSin(qDegreesToRadians(degrees));
    return {v.x() * c + v.y() * s, -v.x() * s + v.y() * c};
}

} // namespace

void drawRadiusMark(QPainter& painter, const RadiusMark& mark) {
    prepareMarkPainter(painter);
    const QPointF out = direction(mark.angle);
    const QPointF tip = mark.centre + out * mark.radius;
    painter.drawLine(mark.centre - QPointF(centreCross, 0), mark.centre + QPointF(centreCross, 0));
    painter.drawLine(mark.centre - QPointF(0, centreCross), mark.centre + QPointF(0, centreCross));
    painter.drawLine(mark.centre, tip);
    drawArrowhead(painter, tip, out);
    // With labelAt 0.8 and a radius of 44, the label stands 35.2 out from the centre.
    drawLabel(painter, mark.label, mark.centre + out * (mark.radius * mark.labelAt), turned(out, mark.labelTurn));
}

void drawAngleMark(QPainter& painter, const AngleMark& mark) {
    prepareMarkPainter(painter);
    for (const double side : {mark.from, mark.to})
        painter.drawLine(mark.centre, mark.centre + direction(side) * (mark.radius + sideOvershoot));

    QPolygonF arc;
    // One step per 3 degrees, rounded up: a 90 degree bend gives 30 steps and 31 points.
    const int steps = qCeil(qAbs(mark.to - mark.from) / 3);
    for (int i = 0; i <= steps; ++i)
        arc << mark.centre + direction(mark.from + (mark.to - mark.from) * i / steps) * mark.radius;
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(arc);
    painter.restore();

    // Each arrowhead points along the arc's tangent, away from the arc: for from -90 and to 0, the
    // first points left at the bottom and the last points up at the right.
    const double turn = mark.to > mark.from ? 90 : -90;
    drawArrowhead(painter, arc.front(), direction(mark.from - turn));
    drawArrowhead(painter, arc.back(), direction(mark.to + turn));
    drawLabel(painter, mark.label, mark.centre + direction(mark.labelAngle) * mark.radius, direction(mark.labelAngle));
}

void drawCentreLine(QPainter& painter, const QPolygonF& axis) {
    prepareMarkPainter(painter);
    painter.save();
    QPen pen(markColour, 1);
    // The dash pattern counts in pen widths, so with width 1 it is 6 pixels of dash, 2 of gap, 1
    // of dot and 2 of gap.
    pen.setDashPattern({6, 2, 1, 2});
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(axis);
    painter.restore();
}

void drawNote(QPainter& painter, QPointF centre, const QString& text) {
    prepareMarkPainter(painter);
    drawLabel(painter, text, centre, QPointF(0, 0));
}

} // namespace quintavo::previews
