// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "formats/delimited_text.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The columns of a table of sections, told by the names in its header line.
namespace quintavo {

// PezzoSpeciale holds a fitting's kind and sizes as the reports list them: "Curva rettangolare: W 500, H 300, ...".
enum class ColonnaTronco {
    Tipo,
    Larghezza,
    Altezza,
    Diametro,
    Lunghezza,
    Montaggio,
    Isolamento,
    Descrizione,
    PezzoSpeciale
};
inline constexpr std::size_t NumeroColonneTronco = 9;

// A name or a word in a cell reduced to what tells it apart: lower case, no accents, and no dots, blanks, dashes,
// underscores or text in brackets, so that "Lunghezza (m)", "LUNGHEZZA" and "lung." agree, and so do "Sì" and "si".
std::string chiaveTesto(std::string_view testo);

// The header line of a table: where each column of a section stands, and the headers that name nothing the
// program knows. The columns the program computes itself (number, thickness, weight, insulation areas) are known
// and left out of both.
struct IntestazioneTronchi {
    std::array<std::optional<std::size_t>, NumeroColonneTronco> posizioni{};
    std::vector<std::string> ignorate;

    const std::optional<std::size_t>& posizione(ColonnaTronco colonna) const {
        return posizioni[static_cast<std::size_t>(colonna)];
    }
    int riconosciute() const;
    // A length, and a width and a height or a diameter; or the sizes of a fitting.
    bool bastaPerUnTronco() const;
    // The Italian names of the columns found, "Larghezza, Altezza".
    std::string nomiRiconosciuti() const;
};

IntestazioneTronchi leggiIntestazione(const DelimitedRecord& celle);

} // namespace quintavo
