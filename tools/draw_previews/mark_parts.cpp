// SPDX-License-Identifier: GPL-3.0-or-later
#include "mark_parts.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPolygonF>
#include <QtMath>

namespace quintavo::previews {

namespace {

// An arrowhead is 6 pixels long and 4 pixels across at its back.
constexpr double arrowLength = 6;
constexpr double arrowHalfWidth = 2;
constexpr double labelGap = 2;

} // namespace

void prepareMarkPainter(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(markColour, 1));
    painter.setBrush(markColour);
}

// side is direction turned a quarter turn and scaled by the half width. With tip (10,5) and
// direction (1,0), back is (4,5) and the corners are (10,5), (4,7) and (4,3).
void drawArrowhead(QPainter& painter, QPointF tip, QPointF direction) {
    const QPointF back = tip - direction * arrowLength;
    const QPointF side(-direction.y() * arrowHalfWidth, direction.x() * arrowHalfWidth);
    painter.drawPolygon(QPolygonF{{tip, back + side, back - side}});
}

void drawLabel(QPainter& painter, const QString& label, QPointF middle, QPointF outward) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(10);
    font.setItalic(true);
    painter.setFont(font);
    const QRectF box = QFontMetricsF(font).tightBoundingRect(label);
    // reach is how far the box's edge lies from its centre along outward: half the height for
    // (0,1), half the width for (1,0).
    const double reach = qAbs(outward.x()) * box.width() / 2 + qAbs(outward.y()) * box.height() / 2;
    const QPointF centre = middle + outward * (labelGap + reach);
    // Subtracting box.center() puts the middle of the text's box on centre, not its baseline
    // origin.
    painter.drawText(centre - box.center(), label);
}

double dot(QPointF a, QPointF b) { return a.x() * b.x() + a.y() * b.y(); }

// v must not be the zero vector.
QPointF unit(QPointF v) { return v / qSqrt(dot(v, v)); }

} // namespace quintavo::previews
