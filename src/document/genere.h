// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/computo.h"

#include <optional>
#include <string>

// What a row of the estimate is, asked by name. The row keeps its kind as the estimate file's letter (R, C, or a
// fitting kind's); only the file, the tables of sections and these functions read and write the letters.
namespace quintavo {

enum class Genere {
    Rettangolare,
    Circolare,
    PezzoSpeciale, // with its shape, or without it when a file left the fittings' records out
    Sconosciuto,   // a letter the program does not know: only a file written by hand holds one
};

Genere genere(const Tronco& tronco);

// The kind a new section of the estimate is stored under: Rettangolare or Circolare.
std::string codiceTronco(Genere genere);

inline bool eRettangolare(const Tronco& tronco) { return genere(tronco) == Genere::Rettangolare; }
inline bool eCircolare(const Tronco& tronco) { return genere(tronco) == Genere::Circolare; }
inline bool ePezzo(const Tronco& tronco) { return genere(tronco) == Genere::PezzoSpeciale; }

// The kind of a fitting's row, known from its letter even without its shape; nothing for any other row.
const DescrizioneTipo* tipoPezzo(const Tronco& tronco);

// The fitting of a fitting's row; nothing for a section, or for a fitting's row whose shape a file left out.
const Pezzo* pezzoDi(const Tronco& tronco);

// Whether the row's width and height or its diameter are its sizes: a section's of its own kind, a fitting's those of
// its largest mouth. Neither for a row of no known kind.
bool misureRettangolari(const Tronco& tronco);
bool misureCircolari(const Tronco& tronco);

// The row holds the fitting whole under its kind's letter, its joint and insulation with it: the row's own are left
// unset, so that they live in one place.
void assegnaPezzo(Tronco& tronco, Pezzo pezzo);

// The row's joint and insulation: its fitting's, or the row's own for a section and a fitting's row without its shape.
std::optional<std::string> montaggioDi(const Tronco& tronco);
std::optional<std::string> isolamentoDi(const Tronco& tronco);

} // namespace quintavo
