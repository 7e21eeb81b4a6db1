#pragma once

#include "document/computo.h"
#include "parameters/costanti.h"

namespace quintavo {

// The one estimate and the one parameter set of the running program, shared by every window.
struct Programma {
    Costanti costanti;
    Computo computo;
};

Programma& programma();

// Puts the program-wide estimate and parameter set back to a blank start (used by tests).
void reimpostaProgramma();

} // namespace quintavo
