// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/computo.h"
#include "parameters/costanti.h"
#include "parameters/prezzi.h"

namespace quintavo {

// The one estimate and the one parameter set of the running program, shared by every window, and the prices in
// force for the estimate's quote.
struct Programma {
    Costanti costanti;
    Computo computo;
    Prezzi prezzi;
};

Programma& programma();

// Puts the program-wide estimate, parameter set and prices back to a blank start (used by tests).
void reimpostaProgramma();

} // namespace quintavo
