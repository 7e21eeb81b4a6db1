// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointF>

namespace quintavo::previews {

// Every picture of both sets has this size.
inline constexpr int pictureWidth = 223;
inline constexpr int pictureHeight = 135;

// The oblique view of the duct pictures: x to the right, y up, z along the duct away from the viewer. One step
// of z moves a point 3 pixels right and 2 pixels up, so whole coordinates land on whole pixels and the far end
// of a duct lies at the upper right of its open front end.
struct Oblique {
    QPointF origin; // the centre of the duct's front end

    QPointF at(double x, double y, double z = 0) const { return origin + QPointF(x + 3 * z, -y - 2 * z); }
};

// Unit vectors of the picture plane: along the duct's axis (up to the right) and square to it (down to the right).
inline const QPointF alongAxis = QPointF(3, -2) / 3.605551275463989;
inline const QPointF acrossAxis = QPointF(2, 3) / 3.605551275463989;

// How far a joint stands out of the duct's outline, and how long it is along the axis.
struct JointShape {
    double overhang;
    double depth;
};

inline constexpr JointShape bayonetRim{2, 1};
inline constexpr JointShape rectangularFlange{7, 1};
inline constexpr JointShape nippleCollar{2, 2};
inline constexpr JointShape circularFlange{6, 1};

// Thickness of the insulating lining inside the duct.
inline constexpr double liningThickness = 5;

// Extension lines start this far out of the duct's outline, clear of the broadest joint.
inline constexpr double markGap = 9;

// Where the ducts lie: every duct picture of a set and every dimension mark of that set share these figures.
struct RectangularDuctPlace {
    Oblique view;
    double halfWidth;
    double halfHeight;
    double length;
};
inline const RectangularDuctPlace rectangularPlace{{{73, 83}}, 35, 22, 24};

struct CircularDuctPlace {
    Oblique view;
    double radius;
    double length;
};
inline const CircularDuctPlace circularPlace{{{70, 77}}, 30, 18};

} // namespace quintavo::previews
