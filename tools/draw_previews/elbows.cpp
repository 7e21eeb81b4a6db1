// SPDX-License-Identifier: GPL-3.0-or-later
#include "arc_marks.h"
#include "fitting_drawings.h"
#include "fitting_parts.h"

#include <functional>
#include <QtMath>

namespace quintavo::previews {

namespace {

// Both elbows come in from the left along the bottom and turn upwards about a centre at the model's origin, so
// that the bend lies in the picture and its radius and angle show at their true size.
constexpr double firstAngle = -90;
constexpr double bend = 90;
constexpr int smoothSteps = 30;
constexpr double elbowCollar = 14;

// A cross-section with its centre at centre; on a mitre it is stretched along the radial direction.
using Section = std::function<Ring(const QVector3D& centre, const QVector3D& radial, double stretch)>;

struct Elbow {
    double axisRadius;
    int pieces; // 0 for a smooth elbow
    Section section;
};

QVector3D radialAt(double degrees) {
    const double radians = qDegreesToRadians(degrees);
    return {float(qCos(radians)), float(qSin(radians)), 0};
}

QVector3D tangentAt(double degrees) { return QVector3D::crossProduct(alongZ, radialAt(degrees)); }

// Where the cross-sections stand along the bend: the angle, and how far a mitre stretches the section.
struct Station {
    double angle;
    double stretch;
};

// A mitred elbow has a half piece at each end and whole pieces between, each turning bend / (pieces - 1). A
// mitre's section lies farther out than the axis circle, which the straight pieces touch at their middles.
std::vector<Station> stations(const Elbow& elbow) {
    std::vector<Station> result;
    if (elbow.pieces == 0) {
        for (int i = 0; i <= smoothSteps; ++i)
            result.push_back({firstAngle + bend * i / smoothSteps, 1});
        return result;
    }
    const double turn = bend / (elbow.pieces - 1);
    result.push_back({firstAngle, 1});
    for (int i = 0; i < elbow.pieces - 1; ++i)
        result.push_back({firstAngle + turn * (i + 0.5), 1 / qCos(qDegreesToRadians(turn / 2))});
    result.push_back({firstAngle + bend, 1});
    return result;
}

// The axis, or the middle of a section, from mouth to mouth.
std::vector<QVector3D> axisPoints(const Elbow& elbow) {
    std::vector<QVector3D> points;
    for (const Station& station : stations(elbow))
        points.push_back(radialAt(station.angle) * (elbow.axisRadius * station.stretch));
    points.insert(points.begin(), points.front() - tangentAt(firstAngle) * elbowCollar);
    points.push_back(points.back() + tangentAt(firstAngle + bend) * elbowCollar);
    return points;
}

Solid elbowSolid(const Elbow& elbow) {
    std::vector<Ring> rings;
    for (const Station& station : stations(elbow)) {
        const QVector3D radial = radialAt(station.angle);
        rings.push_back(elbow.section(radial * (elbow.axisRadius * station.stretch), radial, station.stretch));
    }
    Solid solid(metal);
    solid.addSeam(rings.front());
    solid.addSeam(rings.back());
    rings.insert(rings.begin(), moved(rings.front(), -tangentAt(firstAngle) * elbowCollar));
    rings.push_back(moved(rings.back(), tangentAt(firstAngle + bend) * elbowCollar));
    solid.addLoft(rings);
    return solid;
}

// The angle between the mouths and a radius, about the centre of the bend in the plane at depth z.
void drawBendMarks(QPainter& marks, float z, double radius, double labelAt, const QString& radiusLabel) {
    const QPointF centre = fittingView.at({0, 0, z});
    drawAngleMark(marks, {.centre = centre,
                          .radius = 15,
                          .from = firstAngle,
                          .to = firstAngle + bend,
                          .label = QStringLiteral("θ"),
                          .labelAngle = -50});
    // At the middle of the last whole piece of a mitred elbow, where its axis touches the circle.
    drawRadiusMark(marks, {.centre = centre,
                           .radius = radius,
                           .angle = -22.5,
                           .label = radiusLabel,
                           .labelAt = labelAt,
                           .labelTurn = -90});
}

// The collar up the inner side of the second mouth, from the end of the bend.
void markCollar(QPainter& marks, const QVector3D& bendEnd, double gap) {
    drawDimensionMark(marks, modelMark(bendEnd, bendEnd + alongY * elbowCollar, towardsLeft, gap + 6, "a", gap, gap));
}

} // namespace

void rectangularElbow(QPainter& sheet, QPainter& marks) {
    constexpr float innerRadius = 44;
    constexpr float width = 30; // W, in the plane of the bend
    constexpr float height = 32;
    const Elbow elbow{innerRadius + width / 2, 0, [](const QVector3D& centre, const QVector3D& radial, double stretch) {
                          return rectangleRing(centre, radial, alongZ, width / 2 * stretch, height / 2);
                      }};
    elbowSolid(elbow).draw(sheet, fittingView);

    const float nearSide = -height / 2;
    const QVector3D mouthTop(-elbowCollar, -innerRadius, nearSide);
    drawDimensionMark(marks, modelMark(mouthTop, mouthTop - alongY * width, towardsLeft, 10, "W"));
    drawDimensionMark(marks, modelMark(mouthTop, mouthTop + alongZ * height, -acrossAxis, 8, "H"));
    markCollar(marks, {innerRadius, 0, nearSide}, fittingMarkGap);
    drawBendMarks(marks, nearSide, innerRadius, 0.8, QStringLiteral("Ri"));
}

void roundElbow(QPainter& sheet, QPainter& marks) {
    constexpr float axisRadius = 60;
    constexpr float radius = 18;
    const Elbow elbow{axisRadius, 5, [](const QVector3D& centre, const QVector3D& radial, double stretch) {
                          return circleRing(centre, radial, alongZ, radius * stretch, radius);
                      }};
    elbowSolid(elbow).draw(sheet, fittingView);

    QPolygonF axis;
    for (const QVector3D& point : axisPoints(elbow))
        axis << fittingView.at(point);
    drawCentreLine(marks, axis);

    // Seen aslant, the rim of the first mouth bulges out past the lower end of its diameter, and the second
    // collar's outline lies a little out of its inner side.
    const QVector3D mouthBottom(-elbowCollar, -axisRadius - radius, 0);
    drawDimensionMark(marks, modelMark(mouthBottom, mouthBottom + alongY * (2 * radius), towardsLeft, 0.6 * radius + 8,
                                       "D", 0.45 * radius + 3));
    markCollar(marks, {axisRadius - radius, 0, 0}, 0.2 * radius + 3);
    drawBendMarks(marks, 0, axisRadius, 0.55, QStringLiteral("Rc"));
    // Clear of the heel, at the lower right.
    drawNote(marks, fittingView.at({axisRadius + radius - 2, -axisRadius - radius + 2, 0}), QStringLiteral("n pezzi"));
}

} // namespace quintavo::previews
