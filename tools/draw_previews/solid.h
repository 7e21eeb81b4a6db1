// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "layout.h"

#include <map>
#include <QColor>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QVector3D>
#include <set>
#include <utility>
#include <vector>

// The fittings' sheet as flat faces in space, painted from the farthest to the nearest.
namespace quintavo::previews {

// The oblique view of the fitting pictures. Depth recedes at a fifth of the sections' rate: a fitting's length
// runs across the picture, and its depth has only to show which way the sides face.
struct Projection {
    Oblique view; // where the model's origin lands

    static constexpr double depthScale = 0.2;

    QPointF at(const QVector3D& p) const { return view.at(p.x(), p.y(), p.z() * depthScale); }
};

// The two colours a sheet is shaded between: the fitting's metal, or the paler duct a fitting stands on.
struct Material {
    QColor light;
    QColor dark;
};

// Points around a duct's cross-section, in order.
using Ring = QList<QVector3D>;

class Solid {
public:
    explicit Solid(const Material& material) : material_(material) {}

    // The sheet from each ring to the next, all the way round; the rings hold equally many points, and a point
    // may repeat where the sheet narrows to a corner.
    void addLoft(const std::vector<Ring>& rings);

    // A flat face, with the direction its outer side looks.
    void addFace(const Ring& polygon, const QVector3D& outward);

    // Lines drawn where the sheet does not fold: a collar's seam, a transition's folds.
    void addSeam(const Ring& ring, bool closed = true);

    // The faces that look at the viewer in the metal's shades, the others (seen through a mouth) in the
    // shades of the inside, from the farthest to the nearest; then in black the folds, seams, rims and outlines,
    // wherever no nearer face hides them.
    void draw(QPainter& painter, const Projection& projection) const;

private:
    struct Face {
        Ring points;
        QVector3D normal; // outward, unit
    };
    using Point = std::tuple<float, float, float>;
    using Edge = std::pair<Point, Point>;

    static Edge edgeKey(const QVector3D& a, const QVector3D& b);
    bool isLine(const Edge& edge, const std::vector<const Face*>& sharing) const;

    Material material_;
    std::vector<Face> faces_;
    std::set<Edge> seams_;
};

// A rectangle and a circle across an axis: the points of each in order round the axis, counter-clockwise
// seen from where the axis points. across and up are the unit directions of the half sizes.
Ring rectangleRing(const QVector3D& centre, const QVector3D& across, const QVector3D& up, double halfAcross,
                   double halfUp);
Ring circleRing(const QVector3D& centre, const QVector3D& across, const QVector3D& up, double radiusAcross,
                double radiusUp);

// The same ring moved.
Ring moved(const Ring& ring, const QVector3D& by);

} // namespace quintavo::previews
