// SPDX-License-Identifier: GPL-3.0-or-later
#include "fitting_drawings.h"
#include "fitting_parts.h"

#include <QtMath>

namespace quintavo::previews {

namespace {

// The duct lies along x with the branch standing on the middle of its top, w across the duct and h along it.
constexpr float teeCollar = 14;
constexpr float teeLength = 110;       // L
constexpr float ductBeyondBranch = 50; // of the paler duct a stacco stands on, on either side

struct Branch {
    bool round;
    bool tee; // the duct is part of the fitting, with a collar at each end, or only what a stacco stands on
};

struct Sizes {
    float ductAcross; // W, or D
    float ductUp;     // H, or D
    float across;     // w, or d
    float along;      // h, or d
    float height;     // m
};

Sizes sizesOf(const Branch& branch) { return branch.round ? Sizes{44, 44, 28, 28, 16} : Sizes{50, 36, 30, 40, 18}; }

float ductLength(const Branch& branch) {
    return branch.tee ? 2 * teeCollar + teeLength : 2 * ductBeyondBranch + sizesOf(branch).along;
}

Ring ductRing(const Branch& branch, float x) {
    const Sizes s = sizesOf(branch);
    const QVector3D centre(x, 0, 0);
    return branch.round ? circleRing(centre, alongZ, alongY, s.ductAcross / 2, s.ductUp / 2)
                        : rectangleRing(centre, alongZ, alongY, s.ductAcross / 2, s.ductUp / 2);
}

Solid duct(const Branch& branch) {
    const float end = ductLength(branch);
    if (!branch.tee) {
        Solid solid(paleMetal);
        solid.addLoft({ductRing(branch, 0), ductRing(branch, end)});
        return solid;
    }
    Solid solid(metal);
    const Ring firstSeam = ductRing(branch, teeCollar);
    const Ring secondSeam = ductRing(branch, end - teeCollar);
    solid.addLoft({ductRing(branch, 0), firstSeam, secondSeam, ductRing(branch, end)});
    solid.addSeam(firstSeam);
    solid.addSeam(secondSeam);
    return solid;
}

// The branch's outline across its axis, at height y.
Ring branchRing(const Branch& branch, float y) {
    const Sizes s = sizesOf(branch);
    const QVector3D centre(ductLength(branch) / 2, y, 0);
    return branch.round ? circleRing(centre, alongX, alongZ, s.along / 2, s.across / 2)
                        : rectangleRing(centre, alongX, alongZ, s.along / 2, s.across / 2);
}

// Where the branch meets the duct: on a round duct, the saddle where the two cylinders cross.
Ring footRing(const Branch& branch) {
    Ring foot = branchRing(branch, 0);
    const float radius = sizesOf(branch).ductUp / 2;
    for (QVector3D& p : foot)
        p.setY(branch.round ? qSqrt(radius * radius - p.z() * p.z()) : radius);
    return foot;
}

Solid branchSolid(const Branch& branch) {
    const Sizes s = sizesOf(branch);
    const float seamHeight = s.ductUp / 2 + s.height;
    const Ring seam = branchRing(branch, seamHeight);
    Solid solid(metal);
    solid.addLoft({footRing(branch), seam, branchRing(branch, seamHeight + teeCollar)});
    solid.addSeam(seam);
    return solid;
}

void markDuct(QPainter& marks, const Branch& branch) {
    const Sizes s = sizesOf(branch);
    const float halfAcross = s.ductAcross / 2;
    const float halfUp = s.ductUp / 2;
    const float nearSide = branch.round ? 0 : -halfAcross;
    const QVector3D lowest(0, -halfUp, nearSide);
    if (branch.round) {
        // Clear of the rim of the duct's end, which bulges out past the lower end of the diameter.
        drawDimensionMark(marks, modelMark(lowest, lowest + alongY * s.ductUp, towardsLeft, 0.6 * halfUp + 8, "D",
                                           0.45 * halfUp + 3));
    } else {
        drawDimensionMark(marks, modelMark(lowest, lowest + alongY * s.ductUp, towardsLeft, 10, "H"));
        drawDimensionMark(marks, modelMark({0, halfUp, -halfAcross}, {0, halfUp, halfAcross}, -acrossAxis, 8, "W"));
    }
    if (!branch.tee)
        return;
    const QVector3D seam = lowest + alongX * teeCollar;
    drawDimensionMark(marks, modelMark(lowest, seam, towardsBottom, 10, "a"));
    drawDimensionMark(marks, modelMark(seam, seam + alongX * teeLength, towardsBottom, 10, "L"));
}

void markBranch(QPainter& marks, const Branch& branch) {
    const Sizes s = sizesOf(branch);
    const float middle = ductLength(branch) / 2;
    const float left = middle - s.along / 2;
    const float right = middle + s.along / 2;
    const float halfAcross = s.across / 2;
    const float foot = s.ductUp / 2;
    const float seam = foot + s.height;
    const float end = seam + teeCollar;
    if (branch.round) {
        // Over the open end; seen aslant, its rim bulges out past the left end of the diameter.
        drawDimensionMark(marks, modelMark({left, end, 0}, {right, end, 0}, towardsTop, 0.4 * halfAcross + 8, "d",
                                           0.4 * halfAcross + 3));
    } else {
        drawDimensionMark(marks, modelMark({left, end, halfAcross}, {right, end, halfAcross}, towardsTop, 8, "h"));
        drawDimensionMark(marks, modelMark({left, end, -halfAcross}, {left, end, halfAcross}, -acrossAxis, 8, "w"));
    }

    // m, and on a stacco its collar, up the right of the branch from its far side.
    const float side = branch.round ? 0 : halfAcross;
    const double distance = branch.round ? 8 : 6;
    drawDimensionMark(marks, modelMark({right, foot, side}, {right, seam, side}, towardsRight, distance, "m"));
    if (!branch.tee)
        drawDimensionMark(marks, modelMark({right, seam, side}, {right, end, side}, towardsRight, distance, "a"));
}

void drawBranch(QPainter& sheet, QPainter& marks, const Branch& branch) {
    duct(branch).draw(sheet, fittingView);
    branchSolid(branch).draw(sheet, fittingView);
    markDuct(marks, branch);
    markBranch(marks, branch);
}

} // namespace

void rectangularBranch(QPainter& sheet, QPainter& marks) { drawBranch(sheet, marks, {false, false}); }
void roundBranch(QPainter& sheet, QPainter& marks) { drawBranch(sheet, marks, {true, false}); }
void rectangularTee(QPainter& sheet, QPainter& marks) { drawBranch(sheet, marks, {false, true}); }
void roundTee(QPainter& sheet, QPainter& marks) { drawBranch(sheet, marks, {true, true}); }

} // namespace quintavo::previews
