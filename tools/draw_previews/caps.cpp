// SPDX-License-Identifier: GPL-3.0-or-later
#include "fitting_drawings.h"
#include "fitting_parts.h"

namespace quintavo::previews {

namespace {

// A cap is drawn closing the right end of a paler duct, lying along x as the straight fittings do: its skirt
// slipped over the duct, a step out of it, and its closed face towards the right.
constexpr float skirt = 24;
constexpr float ductShown = 72;
constexpr float step = 3;

// W across (along z) by H, or a circle of diameter W.
struct Cap {
    float width;
    float height;
    bool round;
};

Ring capRing(const Cap& cap, float x, float inset = 0) {
    const QVector3D centre(x, 0, 0);
    const float halfWidth = cap.width / 2 - inset;
    const float halfHeight = cap.height / 2 - inset;
    return cap.round ? circleRing(centre, alongZ, alongY, halfWidth, halfHeight)
                     : rectangleRing(centre, alongZ, alongY, halfWidth, halfHeight);
}

void drawCap(QPainter& sheet, QPainter& marks, const Cap& cap) {
    Solid duct(paleMetal);
    duct.addLoft({capRing(cap, -ductShown, step), capRing(cap, 0, step)});
    duct.draw(sheet, fittingView);

    Solid solid(metal);
    const Ring closedEnd = capRing(cap, skirt);
    solid.addLoft({capRing(cap, 0), closedEnd});
    solid.addFace(closedEnd, alongX);
    solid.draw(sheet, fittingView);

    const float halfWidth = cap.width / 2;
    const float halfHeight = cap.height / 2;
    const QVector3D lowest(0, -halfHeight, cap.round ? 0 : -halfWidth);
    drawDimensionMark(marks, modelMark(lowest, lowest + alongX * skirt, towardsBottom, 10, "s"));
    if (cap.round) {
        // Seen aslant, the closed face bulges out past the upper end of its diameter.
        drawDimensionMark(marks, modelMark({skirt, -halfHeight, 0}, {skirt, halfHeight, 0}, towardsRight,
                                           0.6 * halfHeight + 8, "D", fittingMarkGap, 0.6 * halfHeight + 3));
        return;
    }
    const QVector3D farLowest(skirt, -halfHeight, halfWidth);
    drawDimensionMark(marks, modelMark(farLowest, farLowest + alongY * cap.height, towardsRight, 8, "H"));
    drawDimensionMark(marks, modelMark(farLowest - alongZ * cap.width, farLowest, acrossAxis, 8, "W"));
}

} // namespace

void rectangularCap(QPainter& sheet, QPainter& marks) { drawCap(sheet, marks, {60, 48, false}); }
void roundCap(QPainter& sheet, QPainter& marks) { drawCap(sheet, marks, {54, 54, true}); }

} // namespace quintavo::previews
