// SPDX-License-Identifier: GPL-3.0-or-later
#include "fitting_parts.h"

namespace quintavo::previews {

// Both ends are projected through fittingView, so a mark lines up with a fitting drawn through
// that same projection; outward is a direction in the picture, not in the model.
DimensionMark modelMark(const QVector3D& from, const QVector3D& to, QPointF outward, double distance,
                        const QString& label, double fromGap, double toGap) {
    return {.from = fittingView.at(from),
            .to = fittingView.at(to),
            .outward = outward,
            .fromGap = fromGap,
            .toGap = toGap,
            .lineDistance = distance,
            .label = label};
}

} // namespace quintavo::previews
