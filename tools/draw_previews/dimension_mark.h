// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QString>

// The canvas pictures: white, with at most one blue dimension mark; the fitting pictures carry several.
namespace quintavo::previews {

// A dimension between two points of a duct: two extension lines leave the points in the outward direction, a
// dimension line with an arrowhead at each end joins them, and the label stands beyond its middle.
struct DimensionMark {
    QPointF from;
    QPointF to;
    QPointF outward; // unit vector from the duct towards the dimension line
    double fromGap;  // the extension lines start this far out of their points, clear of the joints
    double toGap;
    double lineDistance; // the dimension line lies this far out of `from`
    QString label;
};

QImage blankCanvas();
QImage markedCanvas(const DimensionMark& mark);

// The mark over whatever the picture already holds.
void drawDimensionMark(QPainter& painter, const DimensionMark& mark);

} // namespace quintavo::previews
