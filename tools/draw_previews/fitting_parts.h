// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dimension_mark.h"
#include "duct_parts.h"
#include "layout.h"
#include "solid.h"

#include <QPainter>
#include <QString>
#include <QVector3D>

// What the fitting drawings share: the directions of the model and of the picture, and marks between points of
// the model.
namespace quintavo::previews {

// x to the right, y up, z away from the viewer.
inline const QVector3D alongX(1, 0, 0);
inline const QVector3D alongY(0, 1, 0);
inline const QVector3D alongZ(0, 0, 1);

// Directions in the picture, whose y grows downwards, for the marks to stand out.
inline const QPointF towardsTop(0, -1);
inline const QPointF towardsBottom(0, 1);
inline const QPointF towardsLeft(-1, 0);
inline const QPointF towardsRight(1, 0);

inline const Material metal{shade::lightMetal, shade::darkMetal};
// The duct a stacco is cut into is not part of the fitting: it is drawn paler.
inline const Material paleMetal{shade::lightJoint, shade::darkJoint};

// The model's origin lands in the middle of the larger sheet a fitting is drawn on; its picture is then cut out
// around what was drawn.
inline const Projection fittingView{{{pictureWidth, pictureHeight}}};

// Extension lines start this far out of the sheet: a fitting has no joint to keep clear of.
inline constexpr double fittingMarkGap = 3;

// A dimension between two points of the model, its line distance out of the first. The gaps keep the extension
// lines clear of a round mouth seen aslant.
DimensionMark modelMark(const QVector3D& from, const QVector3D& to, QPointF outward, double distance,
                        const QString& label, double fromGap = fittingMarkGap, double toGap = fittingMarkGap);

} // namespace quintavo::previews
