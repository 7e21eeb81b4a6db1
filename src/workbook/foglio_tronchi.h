// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/computo.h"
#include "workbook/celle.h"

#include <string_view>

// The sheet of the estimate's rows, which the summary adds up.
namespace quintavo {

inline constexpr std::string_view FoglioTronchi = "Tronchi";

// What the summary's formulas read: the row's kind of line, its thickness, its weight and its areas. Row n of the
// estimate is the sheet's row n, under the headings.
namespace colonne_tronchi {
inline constexpr int Voce = 2, Spessore = 10, Peso = 11, IsoInt = 12, IsoExt = 13;
}

// A section's "Voce" is Tronco, a fitting's Pezzo speciale: the quote prices their sheet on lines of their own.
inline constexpr std::string_view VoceTronco = "Tronco";
inline constexpr std::string_view VocePezzo = "Pezzo speciale";

// Every row with its values, numbers as numbers; a thickness class as its millimetres, as the CSV writes it, and
// any other label as text, so that only a class's own rows add up to it. After the description a fitting's sizes
// and quantity, in the columns of the CSV's table of fittings.
Foglio foglioTronchi(const Computo& computo);

} // namespace quintavo
