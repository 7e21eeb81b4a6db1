// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/computo.h"
#include "workbook/celle.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The sheet of the kilograms and square metres of each thickness class, worked out by formulas from the rows, and
// of the estimate's totals, from which the quote takes its quantities.
namespace quintavo {

inline constexpr std::string_view FoglioRiepilogo = "Riepilogo";

// The columns of a class's kilograms: the sections' and the fittings'.
inline constexpr int ColonnaKgTronchi = 1, ColonnaKgPezzi = 2;

struct Riepilogo {
    Foglio foglio;
    std::vector<std::pair<std::string, int>> righe; // the row of each thickness label of the summary
    // The rows of the totals in column B.
    int staffaggio = 0, lordo = 0, isoInt = 0, isoExt = 0;

    int riga(std::string_view spessore) const;
};

Riepilogo foglioRiepilogo(const Computo& computo);

// A weight or an area to the tenth, halves away from zero, as the formulas' ROUND(...,1) gives it.
double alDecimo(double valore);

} // namespace quintavo
