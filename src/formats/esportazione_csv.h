// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/computo.h"
#include "parameters/prezzi.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace quintavo {

inline constexpr std::string_view EstensioneCsv = ".csv";

// The estimate as a CSV file that spreadsheets with Italian settings open without asking anything: UTF-8 with a
// byte order mark, semicolons between fields, CR LF line ends, a decimal comma and no digit grouping, every text
// in double quotes with its own double quotes doubled. On top the client, the site and the date; then one line
// for each section with its description last, the totals and the thickness summary, each block under its own
// headings; last the quote with the given prices.
std::string esportaCsv(const Computo& computo, const Prezzi& prezzi);

// A fitting's sizes as the CSV's table of fittings lists them: a column for each size of any kind, in the order of
// Campo, then the quantity. The workbook's rows carry the same.
inline constexpr std::array<std::string_view, CampiPezzo.size() + 1> ColonneMisurePezzo = {
    "W (mm)",          "H (mm)",   "D (mm)", "w (mm)",    "h (mm)", "d (mm)", "L (mm)", "Ri (mm)",      "Rc (mm)",
    "Angolo (\u00B0)", "Segmenti", "e (mm)", "Direzione", "m (mm)", "s (mm)", "a (mm)", "Quantit\u00E0"};

// One fitting's values under those headings: a number, a text (the direction), or nothing where its kind has no
// such size.
using ValoreMisura = std::variant<std::monostate, double, std::string>;
std::array<ValoreMisura, ColonneMisurePezzo.size()> misureDelPezzo(const Pezzo& pezzo);

// A thickness label "8/10" as the number of millimetres it names, 0.8, as the CSV writes it: a spreadsheet would
// read the label itself as a date. Nothing for any other label.
std::optional<double> millimetri(std::string_view etichetta);

} // namespace quintavo
