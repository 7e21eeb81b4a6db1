// SPDX-License-Identifier: GPL-3.0-or-later
#include "fitting_drawings.h"
#include "fitting_parts.h"

#include <QtMath>

namespace quintavo::previews {

namespace {

// The straight fittings lie along x, the first mouth at the left: their length and the heights of their mouths
// show at true size, and the widths recede.
constexpr float straightCollar = 16;
constexpr float length = 64;
constexpr float secondEnd = 2 * straightCollar + length;

// A mouth's outline across the axis: W across (along z) and H up, or a circle.
struct Mouth {
    float across;
    float up;
    bool round;
    float rise = 0; // how far the mouth's axis stands above the first mouth's
};

// The lowest point of the mouth's near side, where the marks below the fitting start.
QVector3D nearBottom(const Mouth& mouth, float x) {
    return {x, mouth.rise - mouth.up / 2, mouth.round ? 0 : -mouth.across / 2};
}

Ring mouthRing(const Mouth& mouth, float x) {
    const QVector3D centre(x, mouth.rise, 0);
    return mouth.round ? circleRing(centre, alongZ, alongY, mouth.across / 2, mouth.up / 2)
                       : rectangleRing(centre, alongZ, alongY, mouth.across / 2, mouth.up / 2);
}

// The body of a square-to-round transition: four flat triangles, one on each side of the rectangle with its apex
// on the circle, and four cones from the rectangle's corners to the quarters of the circle between. The corner
// repeats along its cone, so the two rings match point for point.
void addTransitionBody(Solid& solid, const Ring& rectangle, const Mouth& round, float x) {
    constexpr int quarterSteps = 6;
    Ring corners;
    Ring circle;
    for (int corner = 0; corner < 4; ++corner)
        for (int step = 0; step <= quarterSteps; ++step) {
            const double angle = M_PI / 2 * (corner + double(step) / quarterSteps);
            corners << rectangle[corner];
            circle << QVector3D(x, round.rise + round.up / 2 * qSin(angle), round.across / 2 * qCos(angle));
        }
    solid.addLoft({corners, circle});
    // The folds between the triangles and the cones, which a fabricator marks on the sheet.
    for (qsizetype i = 0; i < circle.size(); i += quarterSteps)
        solid.addSeam({corners[i], circle[i]}, false);
}

Solid straightFitting(const Mouth& first, const Mouth& second) {
    const Ring firstSeam = mouthRing(first, straightCollar);
    const Ring secondSeam = mouthRing(second, straightCollar + length);
    Solid solid(metal);
    solid.addLoft({mouthRing(first, 0), firstSeam});
    solid.addLoft({secondSeam, mouthRing(second, secondEnd)});
    if (first.round == second.round)
        solid.addLoft({firstSeam, secondSeam});
    else
        addTransitionBody(solid, firstSeam, second, straightCollar + length);
    solid.addSeam(firstSeam);
    solid.addSeam(secondSeam);
    return solid;
}

// A round mouth's diameter up its side, clear of its rim: seen aslant, the rim bulges out past the diameter's
// ends, at the left below the lower one and at the right above the upper one.
void markDiameter(QPainter& marks, const Mouth& mouth, float x, QPointF outward, const QString& label) {
    const float radius = mouth.up / 2;
    const bool left = outward.x() < 0;
    drawDimensionMark(marks, modelMark({x, mouth.rise - radius, 0}, {x, mouth.rise + radius, 0}, outward,
                                       0.6 * radius + 8, label, left ? 0.45 * radius + 3 : fittingMarkGap,
                                       left ? fittingMarkGap : 0.6 * radius + 3));
}

// The first mouth's sizes at its left end: H up its near edge and W along its top, or D.
void markFirstMouth(QPainter& marks, const Mouth& mouth, const QString& acrossLabel, const QString& upLabel) {
    if (mouth.round) {
        markDiameter(marks, mouth, 0, towardsLeft, upLabel);
        return;
    }
    const float halfAcross = mouth.across / 2;
    const float halfUp = mouth.up / 2;
    drawDimensionMark(marks, modelMark({0, -halfUp, -halfAcross}, {0, halfUp, -halfAcross}, towardsLeft, 10, upLabel));
    drawDimensionMark(marks, modelMark({0, halfUp, -halfAcross}, {0, halfUp, halfAcross}, -acrossAxis, 8, acrossLabel));
}

// The second mouth's sizes at its open right end: h up its far edge and w along its bottom, or d.
void markSecondMouth(QPainter& marks, const Mouth& mouth, const QString& acrossLabel, const QString& upLabel) {
    if (mouth.round) {
        markDiameter(marks, mouth, secondEnd, towardsRight, upLabel);
        return;
    }
    const float halfAcross = mouth.across / 2;
    const float bottom = mouth.rise - mouth.up / 2;
    drawDimensionMark(marks, modelMark({secondEnd, bottom, halfAcross}, {secondEnd, bottom + mouth.up, halfAcross},
                                       towardsRight, 8, upLabel));
    drawDimensionMark(marks, modelMark({secondEnd, bottom, -halfAcross}, {secondEnd, bottom, halfAcross}, acrossAxis, 8,
                                       acrossLabel));
}

// The collar and the length in one row under the fitting.
void markLengths(QPainter& marks, const Mouth& first, const Mouth& second) {
    const QVector3D seam = nearBottom(first, straightCollar);
    drawDimensionMark(marks, modelMark(nearBottom(first, 0), seam, towardsBottom, 10, "a"));
    drawDimensionMark(marks, modelMark(seam, nearBottom(second, straightCollar + length), towardsBottom, 10, "L"));
}

} // namespace

void rectangularReducer(QPainter& sheet, QPainter& marks) {
    const Mouth first{64, 50, false};
    const Mouth second{40, 28, false};
    straightFitting(first, second).draw(sheet, fittingView);
    markFirstMouth(marks, first, "W", "H");
    markSecondMouth(marks, second, "w", "h");
    markLengths(marks, first, second);
}

void roundReducer(QPainter& sheet, QPainter& marks) {
    const Mouth first{56, 56, true};
    const Mouth second{32, 32, true};
    straightFitting(first, second).draw(sheet, fittingView);
    markFirstMouth(marks, first, {}, "D");
    markSecondMouth(marks, second, {}, "d");
    markLengths(marks, first, second);
}

void squareToRound(QPainter& sheet, QPainter& marks) {
    const Mouth first{64, 44, false};
    const Mouth second{40, 40, true};
    straightFitting(first, second).draw(sheet, fittingView);
    markFirstMouth(marks, first, "W", "H");
    markSecondMouth(marks, second, {}, "d");
    markLengths(marks, first, second);
}

void offset(QPainter& sheet, QPainter& marks) {
    const Mouth first{50, 40, false};
    const Mouth second{50, 40, false, 24};
    straightFitting(first, second).draw(sheet, fittingView);
    markFirstMouth(marks, first, "W", "H");
    markLengths(marks, first, second);

    // e from the first mouth's bottom, carried along under the fitting, to the second's, beyond its open end.
    const QVector3D from = nearBottom(first, straightCollar);
    const QVector3D to = nearBottom(second, secondEnd);
    const double beyond = fittingView.at(to + alongZ * second.across).x() + 8 - fittingView.at(from).x();
    drawDimensionMark(marks, modelMark(from, to, towardsRight, beyond, "e"));
}

} // namespace quintavo::previews
