// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

// Workbooks opened by LibreOffice without a window, every sheet given back as the rows of its cells.
namespace quintavo::test {

using Tabella = std::vector<std::vector<std::string>>;
using Fogli = std::map<std::string, Tabella>; // by sheet name

// Whether LibreOffice works the formulas out again on opening, or shows the results the file holds.
enum class Ricalcolo { Sempre, Mai };

// Each workbook's sheets, in the order of the files; numbers as their plain values with a decimal point. The
// profile LibreOffice needs, and the CSV files, go into the folder, which is the caller's own.
std::vector<Fogli> apriConLibreOffice(const std::filesystem::path& cartella,
                                      const std::vector<std::filesystem::path>& libri, Ricalcolo ricalcolo);

// A cell's number in hundredths, when it is a whole number of them.
long long centesimi(const std::string& cella);

// The first row whose first cell is the text; nothing when none is.
const std::vector<std::string>* rigaDi(const Tabella& tabella, const std::string& voce);

} // namespace quintavo::test
