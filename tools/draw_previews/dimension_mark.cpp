// SPDX-License-Identifier: GPL-3.0-or-later
#include "dimension_mark.h"

#include "layout.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>
#include <QtMath>

namespace quintavo::previews {

namespace {

const QColor markColour(0, 0, 255);
constexpr double overshoot = 3;
constexpr double arrowLength = 6;
constexpr double arrowHalfWidth = 2;
constexpr double labelGap = 2;

double dot(QPointF a, QPointF b) { return a.x() * b.x() + a.y() * b.y(); }

QPointF unit(QPointF v) { return v / qSqrt(dot(v, v)); }

// Whole coordinates name pixel corners: move the lines onto pixel centres so that level and upright lines
// come out one pixel wide.
QPointF onPixel(QPointF p) { return p + QPointF(0.5, 0.5); }

void drawArrowhead(QPainter& painter, QPointF tip, QPointF direction) {
    const QPointF back = tip - direction * arrowLength;
    const QPointF side(-direction.y() * arrowHalfWidth, direction.x() * arrowHalfWidth);
    painter.drawPolygon(QPolygonF{{tip, back + side, back - side}});
}

// Places the label beyond the middle of the dimension line, its nearest side labelGap away.
void drawLabel(QPainter& painter, const QString& label, QPointF middle, QPointF outward) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(10);
    font.setItalic(true);
    painter.setFont(font);
    const QRectF box = QFontMetricsF(font).tightBoundingRect(label);
    const double reach = qAbs(outward.x()) * box.width() / 2 + qAbs(outward.y()) * box.height() / 2;
    const QPointF centre = middle + outward * (labelGap + reach);
    painter.drawText(centre - box.center(), label);
}

} // namespace

QImage blankCanvas() {
    QImage picture(pictureWidth, pictureHeight, QImage::Format_RGB32);
    picture.fill(Qt::white);
    return picture;
}

QImage markedCanvas(const DimensionMark& mark) {
    const QPointF out = mark.outward;
    const QPointF fromFoot = onPixel(mark.from + out * mark.lineDistance);
    const QPointF toFoot = onPixel(mark.to + out * (mark.lineDistance + dot(mark.from - mark.to, out)));
    const QPointF along = unit(toFoot - fromFoot);

    QImage picture = blankCanvas();
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(markColour, 1));
    painter.setBrush(markColour);
    painter.drawLine(onPixel(mark.from + out * mark.fromGap), fromFoot + out * overshoot);
    painter.drawLine(onPixel(mark.to + out * mark.toGap), toFoot + out * overshoot);
    painter.drawLine(fromFoot, toFoot);
    drawArrowhead(painter, fromFoot, -along);
    drawArrowhead(painter, toFoot, along);
    drawLabel(painter, mark.label, (fromFoot + toFoot) / 2, out);
    return picture;
}

} // namespace quintavo::previews
