// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/computo.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

// The columns of the list of sections, as the main window's grid shows them and a copy for a spreadsheet writes
// them, so that the copy pastes back under the same captions.
namespace quintavo {

enum class ColonnaElenco {
    Numero,
    Larghezza,
    Altezza,
    Lunghezza,
    Montaggio,
    Isolamento,
    Spessore,
    Peso,
    IsoInt,
    Descrizione
};

struct IntestazioneColonna {
    std::string_view didascalia;
    int caratteri; // the grid's width in characters, the caption's included
};

// In the order of ColonnaElenco.
inline constexpr std::array<IntestazioneColonna, 10> ColonneElenco = {{
    {"Tronco n.", 9},
    {"Larghezza", 10},
    {"Altezza", 10},
    {"Lunghezza", 9},
    {"Mont.", 6},
    {"Isol.", 8},
    {"Spessore", 8},
    {"Peso", 11},
    {"Isolam.  mq", 17},
    {"Descrizione", 21},
}};

// A cell: a number, which each view writes in its own form, or a text.
struct CellaElenco {
    bool numerica = false;
    std::optional<double> numero;
    std::string testo;
};

// Row n's cell in a column: its number, its sizes, length, joint, insulation, thickness, weight, inner insulation and
// description. A round section has the word "Diametro" in the width column and its diameter in the height column; a
// fitting its largest mouth where a section has its sizes.
CellaElenco cellaElenco(int n, const Tronco& tronco, ColonnaElenco colonna);

} // namespace quintavo
