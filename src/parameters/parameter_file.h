// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/errore.h"
#include "common/record_format.h"
#include "parameters/costanti.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quintavo {

inline constexpr std::string_view NomeFileCostanti = "COSTANTI.INI";
inline constexpr std::string_view NomeFileRipristino = "RIPRISTINA COSTANTI.INI";

// The defaults for new sections ("Ricorrenti"); in the estimate they live in slot 0 of the section table.
struct Ricorrenti {
    double Larghezza = 0, Altezza = 0, Diametro = 0, Lunghezza = 0;
    bool operator==(const Ricorrenti&) const = default;
};

// Everything a parameter file holds: records 1 to 4, the defaults and the percentage (record 5), the company
// text (record 6).
struct FileParametri {
    Costanti costanti;
    Ricorrenti ricorrenti;
    double Percentuale = 0;
    std::string Societa;
    bool operator==(const FileParametri&) const = default;
};

// Records 1 to 5, which estimate files begin with as well.
void scriviRecordParametri(RecordWriter& out, const Costanti& costanti, const Ricorrenti& ricorrenti,
                           double percentuale);
bool leggiRecordParametri(RecordReader& in, Costanti& costanti, Ricorrenti& ricorrenti, double& percentuale);

std::string scriviFileParametri(const FileParametri& parametri);

// The characters of the company text that the file cannot hold: scriviFileParametri writes each as '?'.
std::vector<std::string> caratteriPersiFileParametri(const FileParametri& parametri);

// Reads all six records; out is changed only when the whole file could be read.
std::optional<Errore> leggiFileParametri(std::string_view bytes, FileParametri& out);

// Reads a parameter file from disk; the message names the file and what is wrong with it.
std::optional<Errore> caricaFileParametri(const std::filesystem::path& path, FileParametri& out);

} // namespace quintavo
