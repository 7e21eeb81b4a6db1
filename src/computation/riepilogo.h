// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/computo.h"

#include <string>
#include <string_view>
#include <vector>

namespace quintavo {

// What the rows of one thickness class add up to: the sections are counted with their metres, the fittings by
// their pieces (a row of many counts them all); weight and areas are of both.
struct RigaRiepilogo {
    std::string spessore; // the class label, or one of the two labels below
    int tronchi = 0;
    int pezzi = 0;
    double lunghezza = 0; // m, of the sections
    double peso = 0;      // kg
    double isoInt = 0;    // mq
    double isoExt = 0;    // mq

    bool operator==(const RigaRiepilogo&) const = default;
};

// Sections whose thickness is none of the six classes (only an estimate file written by hand holds them), and
// sections the computation could not give a thickness to. Each row appears only when such sections exist, so
// that every section counts in exactly one row.
inline constexpr std::string_view AltriSpessori = "altri";
inline constexpr std::string_view SenzaSpessore = "nessuno";

// The thickness summary: one row for each class in use, in the order of the classes from 6/10 to 20/10, then
// the two rows above when needed. The total row, labelled "Totale", sums every section in slot order, exactly
// as the estimate's totals are summed, so after a computation its weight and areas equal Totale,
// TotaleIsolamento and TotaleIsoExt.
struct RiepilogoSpessori {
    std::vector<RigaRiepilogo> righe;
    RigaRiepilogo totale;
};

// Which rows a summary adds up: all of them, only the sections, or only the fittings.
enum class RigheRiepilogo { Tutte, Tronchi, Pezzi };

RiepilogoSpessori riepilogoSpessori(const Computo& computo, RigheRiepilogo quali = RigheRiepilogo::Tutte);

// What the quote takes of the thickness summary: for each of its rows, in its order, the sections' weight and the
// fittings' weight, each summed as riepilogoSpessori sums it, with how many rows of each there are. One pass over the
// rows, without the lengths and the areas.
struct PesiSpessore {
    std::string spessore;
    int righeTronchi = 0;
    int righePezzi = 0;
    double tronchi = 0; // kg
    double pezzi = 0;   // kg
};
std::vector<PesiSpessore> pesiPerSpessore(const Computo& computo);

// What the fittings of one kind add up to: how many pieces (a row of many counts them all), their weight and their
// inner insulation.
struct RigaPezzi {
    std::string tipo; // the kind's name
    int pezzi = 0;
    double peso = 0;   // kg
    double isoInt = 0; // mq

    bool operator==(const RigaPezzi&) const = default;
};

// One row for each kind of fitting in the estimate, in the order of the kinds; empty without fittings.
std::vector<RigaPezzi> riepilogoPezzi(const Computo& computo);

} // namespace quintavo
