// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/computo.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Sections as tables of text: rows copied to a spreadsheet, rows pasted from one, and CSV files of sections.
namespace quintavo {

// The note of an accepted row with a negative length.
inline constexpr std::string_view NotaLunghezzaNegativa = "lunghezza negativa: toglie un tratto dal computo";

// One row under the header line, numbered as the user counts it: 1 for the first, blank rows included. An accepted
// row gives its section (kind, dimensions of that kind, length, joint, insulation, description); a refused one gives
// none, and why in `motivo`. An accepted row may carry a note there too (a negative length), and the length as its
// cell gives it when the section keeps it rounded to tenths of a metre (2.75 for 2.8), for the user to see.
struct RigaTabella {
    int riga = 0;
    std::optional<Tronco> tronco;
    std::string motivo;
    std::optional<double> lunghezzaLetta = std::nullopt;
};

struct TabellaTronchi {
    std::vector<RigaTabella> righe;
    std::vector<std::string> colonneIgnorate; // header texts not understood, as written
    std::optional<std::string> errore;        // no header line with the columns a section needs
};

// A table of sections in UTF-8 text, as the clipboard gives it: cells separated by tabs, semicolons or commas, a
// header line naming the columns, possibly some text above it, and the rows up to the first blank line or line
// that holds no section.
TabellaTronchi leggiTabellaTronchi(std::string_view testo);

// The same from the bytes of a CSV file: UTF-8 with or without a byte order mark, or windows-1252.
TabellaTronchi leggiFileTronchi(std::string_view bytes);

// The clipboard text of the given sections (numbered from 1): the grid's captions and a Descrizione column, then a
// line for each section as the grid shows it, tab-separated, each line ending in a line feed, as spreadsheets
// paste it into cells. leggiTabellaTronchi reads it back to the same sections.
std::string copiaTronchi(const Computo& computo, const std::vector<int>& righe);

} // namespace quintavo
