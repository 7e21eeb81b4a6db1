// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPainter>

// Each kind of fitting on a white picture of the editors' size, and the letters of its sizes on a layer of their
// own.
namespace quintavo::previews {

void rectangularElbow(QPainter& sheet, QPainter& marks);
void roundElbow(QPainter& sheet, QPainter& marks);
void rectangularReducer(QPainter& sheet, QPainter& marks);
void roundReducer(QPainter& sheet, QPainter& marks);
void squareToRound(QPainter& sheet, QPainter& marks);
void offset(QPainter& sheet, QPainter& marks);
void rectangularBranch(QPainter& sheet, QPainter& marks);
void roundBranch(QPainter& sheet, QPainter& marks);
void rectangularTee(QPainter& sheet, QPainter& marks);
void roundTee(QPainter& sheet, QPainter& marks);
void rectangularCap(QPainter& sheet, QPainter& marks);
void roundCap(QPainter& sheet, QPainter& marks);

} // namespace quintavo::previews
