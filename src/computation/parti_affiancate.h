// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "computation/sviluppi.h"

#include <vector>

// A fitting's parts as a drawing shows them: side by side from left to right, each once.
namespace quintavo {

struct ParteAffiancata {
    const Parte* parte = nullptr;
    Punto spostamento; // what moves the part to its place, its lowest and leftmost points on y = 0 and x = sinistra
    double sinistra = 0;
    double larghezza = 0, altezza = 0;           // mm, allowances included
    double larghezzaNetta = 0, altezzaNetta = 0; // of the net outline alone
};

// The parts side by side, distacco mm apart, the first from x = 0.
std::vector<ParteAffiancata> affianca(const Sviluppo& sviluppo, double distacco);

} // namespace quintavo
