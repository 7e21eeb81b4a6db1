// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "computation/geometria_piana.h"
#include "computation/regole_lamiera.h"
#include "document/pezzo.h"

#include <cstddef>
#include <string>
#include <vector>

// The flat patterns of the fittings: every part cut from sheet, true size in mm, with what the workshop needs to
// fold it back into its fitting; and the sheet of a straight section. A fitting's parts are the shape its weight
// counts: their net areas, collars in, add up to areaLamiera.
namespace quintavo {

// How far a chord of an outline may stray from the curve it stands for, in mm.
inline constexpr double ErroreCorda = 0.05;

// A stretch of a part's outline, or of one of its openings: vertices primo to ultimo going forward, as lunghezza
// takes them.
struct Bordo {
    std::string nome;
    std::size_t primo = 0, ultimo = 0;
    int foro = -1; // the opening's index in fori, or -1 for the outline
};

// A measure the workshop traces a curve by where a compass does not: the length along a generator of a rolled
// part at an angle of its girth ("Ordinata 15°"), the true length of a line of a triangulation ("Linea 30°"), the
// radii of a cone's sector.
struct Quota {
    std::string nome;
    double valore = 0; // mm
};

// One part, as many times as numero says. Each lies near the origin; a band rolled or folded into a duct lies with
// its girth along x from 0 at its seam, and its length along y.
struct Parte {
    std::string nome;
    int numero = 1;
    Polilinea contorno;              // counter-clockwise; the collars in, the allowances out
    std::vector<Polilinea> fori;     // clockwise, inside the outline
    std::vector<Segmento> pieghe;    // fold lines across the part
    std::vector<Polilinea> sormonti; // counter-clockwise strips outside the outline, each along a seam
    std::vector<Bordo> bordi;        // each joined to a stretch of the same name and length, here or on another part
    std::vector<Bordo> bocche;       // the stretches at the fitting's mouths: the collars' ends, a cap's skirt
    std::vector<Quota> quote;
};

struct Sviluppo {
    std::vector<Parte> parti;  // one fitting's: the row's quantity is not in numero
    std::string nonSviluppato; // why a fitting has no parts: "curva liscia: pezzo stampato"
};

struct OpzioniSviluppo {
    bool raccordoInDueMeta = false; // a transition in two equal halves, seamed on both its short sides
};

// The parts of one fitting. Each seam puts its allowance on one of the two stretches it joins: on the throat and
// heel of a rectangular elbow, on the sides of a reducer, on a W side's skirt at a cap's corner, on the right end of
// a band or of a transition. A fitting the checks refuse has no parts, and the refusal as nonSviluppato.
Sviluppo sviluppo(const Pezzo& pezzo, const OpzioniSviluppo& opzioni = {});

double lunghezza(const Parte& parte, const Bordo& bordo);

// The sheet of one mounting distance of a straight section, as its weight counts it: numero blanks, each larghezza
// across the girth with its seam allowances, lunghezza along the duct. mm
struct Spezzone {
    double larghezza = 0, lunghezza = 0;
    int numero = 0;

    bool operator==(const Spezzone&) const = default;
};

// Two halves of W + H and their allowances.
Spezzone spezzoneRettangolare(double W, double H, const RegoleLamiera& regole);
// One sheet of the girth and 30 mm, longer by the nipple or by the turn-overs of the two flange rings.
Spezzone spezzoneCircolare(double D, bool flangiata, const RegoleLamiera& regole);

} // namespace quintavo
