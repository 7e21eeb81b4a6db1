// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/errore.h"
#include "document/computo.h"
#include "parameters/costanti.h"
#include "parameters/prezzi.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The estimate file: parameter records 1 to 5, the header record, the company record and one record for each
// section, in the record text format; the program's own files end with the prices record.
namespace quintavo {

inline constexpr std::string_view EstensioneComputo = ".qtv";

// What the program saves: the records, then the prices in force in a record of their own after the last
// section, so that an estimate reopened later gives the quote it was saved with whatever PREZZI.INI holds by then.
// The unsaved-changes check compares these bytes, so a change of prices counts as a change of the estimate.
std::string scriviFileComputo(const Computo& computo, const Costanti& costanti, const Prezzi& prezzi);

// The same bytes, written once, with the characters of the estimate's texts, the conditions of its prices included,
// that the file cannot hold: the save writes each as '?', after asking about them.
struct FileComputoScritto {
    std::string bytes;
    std::vector<std::string> persi;
};
FileComputoScritto scriviFileComputoConPersi(const Computo& computo, const Costanti& costanti, const Prezzi& prezzi);

// Reads and checks the whole file first; only a file read to its last section replaces the estimate, the
// parameter set and the prices. Afterwards Indice equals NumTronchi and the external insulation areas, which the
// file does not carry, are derived again from each section's stored fields; the stored totals are taken to the
// tenth, as the computation sums them, so a later save writes them so. NomeFile is left to the caller.
// prezzi gets the file's prices, or nothing when the file has no such record (the files written before the
// program made quotes, and files from elsewhere). A damaged prices record fails the read like any other damaged
// record.
std::optional<Errore> leggiFileComputo(std::string_view bytes, Computo& computo, Costanti& costanti,
                                       std::optional<Prezzi>& prezzi);

// The same from a file on disk; the message names the file and what is wrong with it.
std::optional<Errore> caricaFileComputo(const std::filesystem::path& path, Computo& computo, Costanti& costanti,
                                        std::optional<Prezzi>& prezzi);

} // namespace quintavo
