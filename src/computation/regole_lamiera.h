// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/numbers.h"
#include "parameters/costanti.h"

#include <array>
#include <cmath>
#include <optional>

// The rules a straight section and each mouth of a fitting share, so that a fitting and a section of the same size
// agree: the thickness class of the size, the sheet weight it takes, the flange profile, the seam allowances, the
// joints and the tenth rounding of a weight or an area.
namespace quintavo {

inline constexpr double Sormonto = 40;            // mm, rectangular, for each seam
inline constexpr double LimiteSormonto = 1000;    // mm of width, height and one allowance: one seam up to here
inline constexpr double SormontoNiples = 0.03;    // m of girth, round with nipples
inline constexpr double SormontoFlangia = 9.5493; // mm of diameter, round and flanged: 30 mm of girth
// A round flanged duct's sheet is turned over each ring of its joints: 10 mm for each.
inline constexpr double RisvoltoFlangia = 10; // mm
inline constexpr double Isolante = 2 * 12;    // mm the outer insulation adds to width and height, or the diameter

// The rules that take the parameter set, read from it once for the many rows of a computation.
class RegoleLamiera {
public:
    explicit RegoleLamiera(const Costanti& costanti);

    const Costanti& costanti() const { return costanti_; }

    // The class of a rectangular duct W x H, an index of ClassiSpessore: its width's, or its height's when that
    // class's sheet weighs strictly more than the width's whole-rounded sheet weight; 20/10 beyond the last limit
    // either way.
    int classeRettangolare(double W, double H) const;

    // The class of a round duct: the first whose limit holds the diameter, 20/10 beyond the last.
    int classeCircolare(double D) const;

    // A class's sheet weight as the formulas take it, in whole kg/mq.
    double pesoLamiera(int classe) const { return pesoIntero_[classe]; }

    // The weight of the joint a rectangular duct has at each mounting distance: a bayonet, or two flange frames of
    // the whole-rounded profile (the 30 mm one from a side of Flangia20) with their bolts.
    double giuntoRettangolare(double W, double H, bool flangiata) const;

private:
    const Costanti& costanti_;
    std::array<double, NumeroClassi> limiti_{}, limitiCircolari_{}, peso_{}, pesoIntero_{};
    double profilo20_ = 0, profilo30_ = 0;
};

// The developed width of a rectangular duct's sheet in mm: width and height with one seam allowance, two past the
// limit.
double sviluppoRettangolare(double W, double H);

// A weight or area to the tenth, halves to the even tenth, times quantita: one piece is rounded, then counted. Nothing
// when the count of tenths does not fit its field: 32 bits, since a single duct run may well weigh more than
// 3276.7 kg.
inline std::optional<double> decimi(double valore, int quantita = 1) {
    constexpr double MassimoDecimi = 2147483647.0;
    const double conteggio = roundHalfEven(10 * valore) * quantita;
    if (!std::isfinite(conteggio) || std::fabs(conteggio) > MassimoDecimi)
        return std::nullopt;
    return conteggio / 10;
}

} // namespace quintavo
