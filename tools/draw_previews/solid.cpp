// SPDX-License-Identifier: GPL-3.0-or-later
#include "solid.h"

#include "duct_parts.h"

#include <algorithm>
#include <QtMath>

namespace quintavo::previews {

namespace {

constexpr int circlePoints = 48;
constexpr int shadeSteps = 16; // few shades, so that a picture with its marks keeps within a palette

// Neighbouring faces of a curved sheet turn less than this; a fold or a mitre turns more.
const double foldCosine = qCos(qDegreesToRadians(15.0));

// A point of a line lies on its faces, and within this of the neighbouring faces of a curved sheet.
constexpr float nearness = 1;

QVector3D sight() {
    constexpr double s = Projection::depthScale;
    return QVector3D(-3 * s, -2 * s, 1).normalized();
}

bool facesViewer(const QVector3D& normal) { return QVector3D::dotProduct(normal, sight()) < 0; }

QVector3D centreOf(const Ring& ring) {
    QVector3D sum;
    for (const QVector3D& p : ring)
        sum += p;
    return sum / ring.size();
}

// Newell's normal: right for a quad with a repeated point too.
QVector3D normalOf(const Ring& polygon) {
    QVector3D normal;
    for (qsizetype i = 0; i < polygon.size(); ++i) {
        const QVector3D& a = polygon[i];
        const QVector3D& b = polygon[(i + 1) % polygon.size()];
        normal += QVector3D((a.y() - b.y()) * (a.z() + b.z()), (a.z() - b.z()) * (a.x() + b.x()),
                            (a.x() - b.x()) * (a.y() + b.y()));
    }
    return normal.normalized();
}

QColor steppedBlend(const QColor& from, const QColor& to, double share) {
    return blend(from, to, qRound(qBound(0.0, share, 1.0) * shadeSteps) / double(shadeSteps));
}

// As on the sections: light from the upper left, so tops are light, right sides dark and fronts between.
double lightOn(const QVector3D& normal) { return 0.5 + 0.5 * (normal.y() - normal.x()); }

bool samePoint(const QVector3D& a, const QVector3D& b) { return (a - b).lengthSquared() < 1e-6f; }

// The pixels of a thin line, one for each pixel centre along its longer direction, and how far along the line
// each lies: stepping by whole pixels from an end would skip a row wherever rounding lands just short of it.
std::vector<std::pair<QPoint, float>> linePixels(QPointF from, QPointF to) {
    const bool steep = qAbs(to.y() - from.y()) > qAbs(to.x() - from.x());
    const auto major = [steep](QPointF p) { return steep ? p.y() : p.x(); };
    const double span = major(to) - major(from);
    std::vector<std::pair<QPoint, float>> pixels;
    for (int i = qFloor(qMin(major(from), major(to))); i <= qFloor(qMax(major(from), major(to))); ++i) {
        const double t = span == 0 ? 0 : qBound(0.0, (i + 0.5 - major(from)) / span, 1.0);
        const QPointF at = from + (to - from) * t;
        pixels.push_back({steep ? QPoint(qFloor(at.x()), i) : QPoint(i, qFloor(at.y())), float(t)});
    }
    return pixels;
}

} // namespace

void Solid::addLoft(const std::vector<Ring>& rings) {
    for (std::size_t r = 0; r + 1 < rings.size(); ++r) {
        const Ring& near = rings[r];
        const Ring& far = rings[r + 1];
        const QVector3D axis = (centreOf(near) + centreOf(far)) / 2;
        for (qsizetype i = 0; i < near.size(); ++i) {
            const qsizetype j = (i + 1) % near.size();
            const Ring quad{near[i], near[j], far[j], far[i]};
            addFace(quad, centreOf(quad) - axis);
        }
    }
}

void Solid::addFace(const Ring& polygon, const QVector3D& outward) {
    QVector3D normal = normalOf(polygon);
    if (QVector3D::dotProduct(normal, outward) < 0)
        normal = -normal;
    faces_.push_back({polygon, normal});
}

void Solid::addSeam(const Ring& ring, bool closed) {
    const qsizetype edges = closed ? ring.size() : ring.size() - 1;
    for (qsizetype i = 0; i < edges; ++i)
        seams_.insert(edgeKey(ring[i], ring[(i + 1) % ring.size()]));
}

Solid::Edge Solid::edgeKey(const QVector3D& a, const QVector3D& b) {
    const Point first{a.x(), a.y(), a.z()};
    const Point second{b.x(), b.y(), b.z()};
    return first < second ? Edge{first, second} : Edge{second, first};
}

// A seam, a rim, an outline between a face the viewer sees and one he does not, or a fold.
bool Solid::isLine(const Edge& edge, const std::vector<const Face*>& sharing) const {
    if (seams_.contains(edge) || sharing.size() == 1)
        return true;
    const Face& face = *sharing.front();
    return std::any_of(sharing.begin() + 1, sharing.end(), [&](const Face* other) {
        return facesViewer(other->normal) != facesViewer(face.normal) ||
               QVector3D::dotProduct(other->normal, face.normal) < foldCosine;
    });
}

// The lines are drawn after all the faces, each point only where the face painted over it does not stand in
// front of it: a line drawn with its face would lose pixels to the next face of a curved sheet where the sheet
// turns away from the viewer, which the painting order cannot tell apart.
void Solid::draw(QPainter& painter, const Projection& projection) const {
    std::vector<const Face*> order;
    for (const Face& face : faces_)
        order.push_back(&face);
    const auto depth = [](const Face* face) { return QVector3D::dotProduct(centreOf(face->points), sight()); };
    std::stable_sort(order.begin(), order.end(), [&](const Face* a, const Face* b) { return depth(a) > depth(b); });

    // Which face each pixel shows, numbered from 1 in the order they are painted.
    QImage shown(painter.device()->width(), painter.device()->height(), QImage::Format_RGB32);
    shown.fill(0);
    QPainter shownPainter(&shown);
    preparePainter(shownPainter);
    shownPainter.setPen(Qt::NoPen);

    painter.save();
    preparePainter(painter);
    painter.setPen(Qt::NoPen);
    for (std::size_t i = 0; i < order.size(); ++i) {
        const Face& face = *order[i];
        QPolygonF outline;
        for (const QVector3D& p : face.points)
            outline << projection.at(p);
        painter.setBrush(facesViewer(face.normal)
                             ? steppedBlend(material_.dark, material_.light, lightOn(face.normal))
                             : steppedBlend(shade::innerSide, shade::innerBottom, lightOn(-face.normal)));
        painter.drawPolygon(outline);
        shownPainter.setBrush(QColor::fromRgb(QRgb(0xff000000 | (i + 1))));
        shownPainter.drawPolygon(outline);
    }
    shownPainter.end();

    std::map<Edge, std::vector<const Face*>> sharing;
    std::map<Edge, std::pair<QVector3D, QVector3D>> ends;
    for (const Face& face : faces_)
        for (qsizetype i = 0; i < face.points.size(); ++i) {
            const QVector3D& a = face.points[i];
            const QVector3D& b = face.points[(i + 1) % face.points.size()];
            if (samePoint(a, b))
                continue;
            const Edge key = edgeKey(a, b);
            sharing[key].push_back(&face);
            ends.emplace(key, std::make_pair(a, b));
        }

    const auto hidden = [&](const QVector3D& point, QPoint pixel, const std::vector<const Face*>& own) {
        const QRgb number = shown.pixel(pixel) & 0xffffff;
        if (number == 0)
            return false;
        const Face* over = order[number - 1];
        if (std::find(own.begin(), own.end(), over) != own.end())
            return false;
        const float towardsViewer = facesViewer(over->normal) ? 1 : -1;
        return towardsViewer * QVector3D::dotProduct(over->normal, point - over->points.front()) < -nearness;
    };

    QPolygon visible;
    for (const auto& [key, own] : sharing) {
        if (!isLine(key, own))
            continue;
        const auto& [a, b] = ends.at(key);
        for (const auto& [pixel, t] : linePixels(projection.at(a), projection.at(b)))
            if (shown.rect().contains(pixel) && !hidden(a + (b - a) * t, pixel, own))
                visible << pixel;
    }
    // A cosmetic pen puts each point on exactly its pixel; a one pixel wide pen would centre a square on the
    // pixel's corner.
    painter.setPen(QPen(shade::outline, 0));
    painter.drawPoints(visible);
    painter.restore();
}

Ring rectangleRing(const QVector3D& centre, const QVector3D& across, const QVector3D& up, double halfAcross,
                   double halfUp) {
    const QVector3D a = across * halfAcross;
    const QVector3D u = up * halfUp;
    return {centre + a + u, centre - a + u, centre - a - u, centre + a - u};
}

Ring circleRing(const QVector3D& centre, const QVector3D& across, const QVector3D& up, double radiusAcross,
                double radiusUp) {
    Ring ring;
    for (int i = 0; i < circlePoints; ++i) {
        const double angle = 2 * M_PI * i / circlePoints;
        ring << centre + across * (radiusAcross * qCos(angle)) + up * (radiusUp * qSin(angle));
    }
    return ring;
}

Ring moved(const Ring& ring, const QVector3D& by) {
    Ring result;
    for (const QVector3D& p : ring)
        result << p + by;
    return result;
}

} // namespace quintavo::previews
