// SPDX-License-Identifier: GPL-3.0-or-later
#include "marks.h"

#include "layout.h"

namespace quintavo::previews {

namespace {

// A dimension line lies this far beyond the start of its extension lines.
constexpr double lineBeyondGap = 6;

const QPointF down(0, 1);
const QPointF left(-1, 0);

} // namespace

DimensionMark widthMark() {
    const RectangularDuctPlace& p = rectangularPlace;
    return {.from = p.view.at(-p.halfWidth, -p.halfHeight),
            .to = p.view.at(p.halfWidth, -p.halfHeight),
            .outward = down,
            .fromGap = markGap,
            .toGap = markGap,
            .lineDistance = markGap + lineBeyondGap,
            .label = QStringLiteral("Largh.")};
}

DimensionMark heightMark() {
    const RectangularDuctPlace& p = rectangularPlace;
    return {.from = p.view.at(-p.halfWidth, -p.halfHeight),
            .to = p.view.at(-p.halfWidth, p.halfHeight),
            .outward = left,
            .fromGap = markGap,
            .toGap = markGap,
            .lineDistance = markGap + lineBeyondGap,
            .label = QStringLiteral("Alt.")};
}

// Parallel to the axis beside the right side, from the right end of the lower front edge to the right end of the
// upper back edge. Both extension lines start clear of the corners of the flange frames.
DimensionMark rectangularLengthMark() {
    const RectangularDuctPlace& p = rectangularPlace;
    return {.from = p.view.at(p.halfWidth, -p.halfHeight),
            .to = p.view.at(p.halfWidth, p.halfHeight, p.length),
            .outward = acrossAxis,
            .fromGap = 11,
            .toGap = 17,
            .lineDistance = 18,
            .label = QStringLiteral("Lun.")};
}

// Under the front opening, below the ring flange; the extension lines start where they leave the flange.
DimensionMark diameterMark() {
    const CircularDuctPlace& p = circularPlace;
    return {.from = p.view.at(-p.radius, 0),
            .to = p.view.at(p.radius, 0),
            .outward = down,
            .fromGap = 24,
            .toGap = 24,
            .lineDistance = p.radius + circularFlange.overhang + lineBeyondGap,
            .label = QStringLiteral("Diam.")};
}

// As for the rectangular duct: from the lower right of the front end to the far end's rim, where the rim reaches
// farthest along the axis; that extension line starts clear of the far ring flange.
DimensionMark circularLengthMark() {
    const CircularDuctPlace& p = circularPlace;
    return {.from = p.view.at(0, 0) + acrossAxis * p.radius,
            .to = p.view.at(0, 0, p.length) + alongAxis * p.radius,
            .outward = acrossAxis,
            .fromGap = markGap,
            .toGap = 22,
            .lineDistance = markGap + lineBeyondGap,
            .label = QStringLiteral("Lun.")};
}

} // namespace quintavo::previews
