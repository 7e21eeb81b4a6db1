// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/computo.h"
#include "parameters/prezzi.h"

#include <optional>
#include <string>
#include <string_view>

namespace quintavo {

inline constexpr std::string_view EstensioneCsv = ".csv";

// The estimate as a CSV file that spreadsheets with Italian settings open without asking anything: UTF-8 with a
// byte order mark, semicolons between fields, CR LF line ends, a decimal comma and no digit grouping, every text
// in double quotes with its own double quotes doubled. On top the client, the site and the date; then one line
// for each section with its description last, the totals and the thickness summary, each block under its own
// headings; last the quote with the given prices.
std::string esportaCsv(const Computo& computo, const Prezzi& prezzi);

// A thickness label "8/10" as the number of millimetres it names, 0.8, as the CSV writes it: a spreadsheet would
// read the label itself as a date. Nothing for any other label.
std::optional<double> millimetri(std::string_view etichetta);

} // namespace quintavo
