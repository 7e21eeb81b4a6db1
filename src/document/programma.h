// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/computo.h"
#include "parameters/costanti.h"
#include "parameters/prezzi.h"

namespace quintavo {

// An estimate with the parameter set it is computed with and the prices in force for its quote.
struct Programma {
    Costanti costanti;
    Computo computo;
    Prezzi prezzi;
};

} // namespace quintavo
