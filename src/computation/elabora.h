// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "computation/regole_lamiera.h"
#include "document/computo.h"
#include "parameters/costanti.h"

#include <string>
#include <vector>

namespace quintavo {

// A section, or the supports weight (tronco 0), that could not be computed, and why.
struct ProblemaCalcolo {
    int tronco = 0;
    std::string motivo;
};

struct RisultatoCalcolo {
    std::vector<ProblemaCalcolo> problemi;

    bool ok() const { return problemi.empty(); }
    // One Italian text listing every problem, for a message box.
    std::string messaggio() const;
};

// Computes thickness, weight and insulation areas from slot Indice on (only that slot when Modalita is
// "Modifica"), then every total. Leaves Modalita empty and Indice equal to NumTronchi.
//
// A section that cannot be computed (a mounting distance of 0 or less, or a result too large to hold) is left
// without thickness, weight and areas, and named in the result.
RisultatoCalcolo Elabora(Computo& computo, const Costanti& costanti);

// Computes one section; on failure clears its results and returns why.
std::optional<std::string> calcolaTronco(Tronco& tronco, const Costanti& costanti);
// The same with the rules read once for many rows.
std::optional<std::string> calcolaTronco(Tronco& tronco, const RegoleLamiera& regole);

// The external insulation area from a section's stored fields, as the computation gives it; estimate files do
// not carry it. Left unset when it cannot be held.
void derivaIsoExt(Tronco& tronco);

// Supports weight and gross weight from Totale and Percentuale. When the supports weight cannot be held, it is
// set to 0 and the reason returned.
std::optional<std::string> staffaggioDaPercentuale(Computo& computo);

// Sums Peso, IsoInt and IsoExt over sections 1 to NumTronchi into the totals.
void sommaTotali(Computo& computo);

} // namespace quintavo
