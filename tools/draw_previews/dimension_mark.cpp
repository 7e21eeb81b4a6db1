// SPDX-License-Identifier: GPL-3.0-or-later
#include "dimension_mark.h"

#include "layout.h"
#include "mark_parts.h"

namespace quintavo::previews {

namespace {

// Extension lines run this far past the dimension line.
constexpr double overshoot = 3;

} // namespace

QImage blankCanvas() {
    // Opaque white, unlike the transparent duct pictures.
    QImage picture(pictureWidth, pictureHeight, QImage::Format_RGB32);
    picture.fill(Qt::white);
    return picture;
}

QImage markedCanvas(const DimensionMark& mark) {
    QImage picture = blankCanvas();
    QPainter painter(&picture);
    drawDimensionMark(painter, mark);
    return picture;
}

void drawDimensionMark(QPainter& painter, const DimensionMark& mark) {
    const QPointF out = mark.outward;
    const QPointF fromFoot = onPixel(mark.from + out * mark.lineDistance);
    // Adding dot(from - to, out) puts both feet at the same distance along out: with out (0, -1),
    // from at y 100, to at y 90 and lineDistance 10, both feet land at y 90.
    const QPointF toFoot = onPixel(mark.to + out * (mark.lineDistance + dot(mark.from - mark.to, out)));
    const QPointF along = unit(toFoot - fromFoot);

    prepareMarkPainter(painter);
    painter.drawLine(onPixel(mark.from + out * mark.fromGap), fromFoot + out * overshoot);
    painter.drawLine(onPixel(mark.to + out * mark.toGap), toFoot + out * overshoot);
    painter.drawLine(fromFoot, toFoot);
    // Arrowheads point outward at each end of the dimension line.
    drawArrowhead(painter, fromFoot, -along);
    drawArrowhead(painter, toFoot, along);
    drawLabel(painter, mark.label, (fromFoot + toFoot) / 2, out);
}

} // namespace quintavo::previews
