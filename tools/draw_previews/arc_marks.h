// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPainter>
#include <QPointF>
#include <QPolygonF>
#include <QString>

// The marks of an elbow, drawn about the centre of its bend, and the words a picture may add.
namespace quintavo::previews {

// Angles in degrees, counter-clockwise from the right, as the picture is seen.

// A radius: a line from the centre, marked by a small cross, to the arc, with an arrowhead on the arc. The
// label stands beside the line at labelAt (0 at the centre, 1 on the arc), on the side labelTurn (+90 or -90)
// turns towards.
struct RadiusMark {
    QPointF centre;
    double radius;
    double angle;
    QString label;
    double labelAt;
    double labelTurn;
};

// An angle: thin lines from the centre along both sides, and an arc between them with an arrowhead at each end;
// the label stands beyond the arc at labelAngle.
struct AngleMark {
    QPointF centre;
    double radius;
    double from;
    double to;
    QString label;
    double labelAngle;
};

void drawRadiusMark(QPainter& painter, const RadiusMark& mark);
void drawAngleMark(QPainter& painter, const AngleMark& mark);

// A thin dash-dot line along an axis.
void drawCentreLine(QPainter& painter, const QPolygonF& axis);

// Words in the labels' letters, centred on centre.
void drawNote(QPainter& painter, QPointF centre, const QString& text);

} // namespace quintavo::previews
