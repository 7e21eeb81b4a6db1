// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "computation/sviluppi.h"
#include "document/computo.h"

#include <string>
#include <string_view>
#include <vector>

// The flat patterns of an estimate's fittings as DXF files for the cutting table, one for each row of a fitting.
namespace quintavo {

// The layers, as cutting tables and their programs expect them.
inline constexpr std::string_view LivelloTaglio = "TAGLIO";     // each part's net outline, collars in
inline constexpr std::string_view LivelloForo = "FORO";         // openings cut inside a part
inline constexpr std::string_view LivelloPiega = "PIEGA";       // fold lines
inline constexpr std::string_view LivelloSormonto = "SORMONTO"; // seam allowances, outside the outline
inline constexpr std::string_view LivelloTesti = "TESTI";       // row, part, thickness, how many

// What the texts say of the row a fitting comes from.
struct RigaDaTagliare {
    int riga = 0;
    std::string_view spessore; // "8/10"; empty when the row is not computed
    int quantita = 1;          // fittings in the row
};

// One row's fitting: each part drawn once, side by side from left to right, with under it the row, its name, the
// thickness and how many to cut (its number in a fitting times the row's quantity). mm
std::string dxfSviluppo(const Sviluppo& sviluppo, const RigaDaTagliare& riga);

struct FileDxf {
    std::string nome; // "riga-3-curva-rettangolare.dxf"
    std::string bytes;
};

// A file for each row of a fitting that has parts to cut; a pressed fitting has none.
std::vector<FileDxf> fileDxfSviluppi(const Computo& computo);

} // namespace quintavo
