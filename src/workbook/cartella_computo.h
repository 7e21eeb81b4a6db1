// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/computo.h"
#include "parameters/prezzi.h"
#include "workbook/celle.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// The estimate as an Excel workbook whose formulas stay live: Tronchi, every row with its values; Riepilogo, the
// kilograms and square metres of each thickness class added up from those rows; Preventivo, the quote, whose
// quantities, amounts and totals are worked out from the summary and from prices in cells of their own.
namespace quintavo {

inline constexpr std::string_view EstensioneXlsx = ".xlsx";

CartellaLavoro cartellaDelComputo(const Computo& computo, const Prezzi& prezzi);

// Writes the workbook of the estimate to the file, with the prices given; on failure returns why, in Italian.
// Two runs on the same estimate write the same bytes: the workbook's creation time is the quote's date.
std::optional<std::string> scriviCartellaLavoro(const std::filesystem::path& file, const Computo& computo,
                                                const Prezzi& prezzi);

} // namespace quintavo
