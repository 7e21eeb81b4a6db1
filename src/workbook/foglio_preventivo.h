// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/computo.h"
#include "parameters/prezzi.h"
#include "workbook/celle.h"
#include "workbook/foglio_riepilogo.h"

#include <string_view>

// The sheet of the quote: its lines with quantities taken by formulas from the summary, the prices in cells of their
// own under the lines, and the amounts and totals by formulas, so that a price changed in the sheet changes the
// total. Every amount is rounded to the cent as the quote rounds it, and the cells hold the quote's own results.
namespace quintavo {

inline constexpr std::string_view FoglioPreventivo = "Preventivo";

Foglio foglioPreventivo(const Computo& computo, const Prezzi& prezzi, const Riepilogo& riepilogo);

} // namespace quintavo
