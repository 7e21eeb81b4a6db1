// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "layout.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

// The pieces every duct picture is made of: faces, boxes, cylinders and the open front end.
namespace quintavo::previews {

namespace shade {
inline const QColor outline{0, 0, 0};
inline const QColor lightMetal{216, 216, 216};
inline const QColor darkMetal{136, 136, 136};
inline const QColor lightJoint{232, 232, 232};
inline const QColor darkJoint{152, 152, 152};
inline const QColor innerBottom{120, 120, 120};
inline const QColor innerSide{88, 88, 88};
inline const QColor bolt{72, 72, 72};
inline const QColor flangeRing{0, 0, 0};
inline const QColor boltMark{255, 255, 255};
inline const QColor liningCut{0, 0, 255};
inline const QColor liningInside{0, 128, 255};
} // namespace shade

// A transparent picture to draw a duct on, and the painter set up for it.
// The colour share of the way from one colour to the other.
QColor blend(const QColor& from, const QColor& to, double share);

QImage emptyDuctPicture();
void preparePainter(QPainter& painter);

// A polygon filled with one colour and outlined in black.
void drawFace(QPainter& painter, const QPolygonF& face, const QColor& fill);

// The visible faces of a rectangular box around the axis from depth z0 to z1: top, right side and front.
void drawBox(QPainter& painter, const Oblique& view, double halfWidth, double halfHeight, double z0, double z1,
             const QColor& light, const QColor& dark);

// The visible half of a cylinder around the axis from depth z0 to z1, shaded across, and its front disc.
void drawCylinder(QPainter& painter, const Oblique& view, double radius, double z0, double z1, const QColor& light,
                  const QColor& dark);

// The inner wall of a cylinder of the given length, seen through its open front end; the caller clips it to
// the opening.
void drawCylinderInside(QPainter& painter, const Oblique& view, double radius, double length, const QColor& light,
                        const QColor& dark);

// A circle around the axis at depth z, and one point of it.
QPolygonF circleAt(const Oblique& view, double radius, double z);
QPointF pointOnCircle(const Oblique& view, double radius, double angle, double z);

// A bolt head on a flange face.
void drawBolt(QPainter& painter, QPointF centre);

} // namespace quintavo::previews
