#pragma once

#include "common/errore.h"
#include "document/computo.h"
#include "parameters/costanti.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The estimate file: parameter records 1 to 5, the header record, the company record and one record for each
// section, in the record text format.
namespace quintavo {

inline constexpr std::string_view EstensioneComputo = ".qtv";

std::string scriviFileComputo(const Computo& computo, const Costanti& costanti);

// The characters of the estimate's texts that the file cannot hold: scriviFileComputo writes each as '?'.
std::vector<std::string> caratteriPersiFileComputo(const Computo& computo, const Costanti& costanti);

// Reads and checks the whole file first; only a file read to its last section replaces the estimate and the
// parameter set. Afterwards Indice equals NumTronchi and the external insulation areas, which the file does not
// carry, are derived again from each section's stored fields. NomeFile is left to the caller.
std::optional<Errore> leggiFileComputo(std::string_view bytes, Computo& computo, Costanti& costanti);

// The same from a file on disk; the message names the file and what is wrong with it.
std::optional<Errore> caricaFileComputo(const std::filesystem::path& path, Computo& computo, Costanti& costanti);

} // namespace quintavo
