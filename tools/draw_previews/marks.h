// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dimension_mark.h"

// The dimension marks of both sets, each placed beside the duct of its set.
namespace quintavo::previews {

DimensionMark widthMark();
DimensionMark heightMark();
DimensionMark rectangularLengthMark();
DimensionMark diameterMark();
DimensionMark circularLengthMark();

} // namespace quintavo::previews
