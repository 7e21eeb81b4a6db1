// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPainter>
#include <QPointF>
#include <QString>

// What every mark is drawn with: thin blue lines, solid arrowheads and an italic label.
namespace quintavo::previews {

inline const QColor markColour(0, 0, 255);

// Soft blue lines and fills, for the marks drawn after it.
void prepareMarkPainter(QPainter& painter);

// An arrowhead whose tip lies at tip, pointing along the unit vector direction.
void drawArrowhead(QPainter& painter, QPointF tip, QPointF direction);

// The label beyond the point middle in the unit direction outward, its nearest side a small gap away.
void drawLabel(QPainter& painter, const QString& label, QPointF middle, QPointF outward);

// Whole coordinates name pixel corners: move the lines onto pixel centres so that level and upright lines
// come out one pixel wide.
inline QPointF onPixel(QPointF p) { return p + QPointF(0.5, 0.5); }

double dot(QPointF a, QPointF b);
QPointF unit(QPointF v);

} // namespace quintavo::previews
