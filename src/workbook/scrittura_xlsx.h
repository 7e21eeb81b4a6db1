// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workbook/celle.h"

#include <filesystem>
#include <optional>
#include <string>

namespace quintavo {

// Writes the cells as an .xlsx file, through libxlsxwriter, each formula with the result it holds; the library's
// own temporary files go beside the file. On failure returns why, in Italian, and the file may be incomplete: the
// callers write into a folder of their own and move the file only once it is whole.
std::optional<std::string> scriviXlsx(const std::filesystem::path& file, const CartellaLavoro& cartella);

} // namespace quintavo
