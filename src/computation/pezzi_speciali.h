// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "computation/regole_lamiera.h"
#include "document/computo.h"
#include "document/pezzo.h"
#include "parameters/costanti.h"

#include <array>
#include <cstddef>
#include <initializer_list>
#include <numbers>
#include <optional>
#include <string>
#include <string_view>

// Duct fittings: the sheet area of each from its exact shape, and its weight and insulation in the conventions
// of the straight sections, so that a fitting and a section of the same size agree.
namespace quintavo {

// A value of a fitting that the checks refuse, and what it needs.
struct ProblemaPezzo {
    // One of the fitting's sizes, or one of the values every fitting has.
    enum class Valore { Misura, Montaggio, Isolamento, Quantita };
    Valore valore = Valore::Misura;
    Campo campo = Campo::Larghezza; // the size refused, when valore is Misura
    std::string nome;               // the value as the message names it: "Larghezza dello stacco", "Quantità"
    std::string motivo;             // "non può superare la larghezza del condotto"

    // The Italian message: "Larghezza dello stacco: non può superare la larghezza del condotto".
    std::string messaggio() const { return nome + ": " + motivo; }

    bool operator==(const ProblemaPezzo&) const = default;
};

// Nothing when the values make a fitting, else the first value refused. Sizes are bounded as a section's are, and a
// row's quantity so that it holds no more sheet and joints than the largest section: every figure of a row then fits
// its column of the reports. For a row typed, pasted or imported.
std::optional<ProblemaPezzo> controllaPezzo(const Pezzo& pezzo);

// The rules of the shape alone, without the bounds of a new row: what an estimate file must hold and what the
// computation takes, so that a file saved before the bounds opens and computes as it did.
std::optional<ProblemaPezzo> controllaForma(const Pezzo& pezzo);

// The largest quantity a row of this fitting may have, for a fitting whose other values pass the checks.
int quantitaMassima(const Pezzo& pezzo);

// An end of a fitting: W x H, or round when D is greater than 0. An open mouth is joined to a duct: it
// carries half a joint and a collar. A cap's mouth is not: its skirt slips over the duct's end.
struct Bocca {
    double W = 0, H = 0, D = 0;
    bool aperta = true;

    bool circolare() const { return D > 0; }
    double perimetro() const { return circolare() ? std::numbers::pi * D : 2 * (W + H); } // mm

    bool operator==(const Bocca&) const = default;
};

// The ends of a fitting, at most three, held in place: the computation asks for them often.
class Bocche {
public:
    Bocche(std::initializer_list<Bocca> bocche) {
        for (const Bocca& b : bocche)
            bocche_[numero_++] = b;
    }
    const Bocca* begin() const { return bocche_.data(); }
    const Bocca* end() const { return bocche_.data() + numero_; }
    std::size_t size() const { return numero_; }
    const Bocca& operator[](std::size_t i) const { return bocche_[i]; }

private:
    std::array<Bocca, 3> bocche_{};
    std::size_t numero_ = 0;
};

// The ends of a fitting: the first mouth first; a tee's branch last.
Bocche bocche(const Pezzo& pezzo);

// The mouth of largest perimeter, the first of them on a tie: the one a straight section is compared with.
Bocca boccaMaggiore(const Pezzo& pezzo);

// Length of the fitting's axis in m, collars left out: the arc or the mitred line of an elbow, the slant of an
// offset, a branch's or a skirt's length, L for the others.
double lunghezzaAsse(const Pezzo& pezzo);

// Sheet area of one fitting in mq from its exact shape, the collars of its open mouths included.
double areaLamiera(const Pezzo& pezzo);

// Thickness, weight and insulation of a row of fittings, or why it cannot be computed.
struct RisultatoPezzo {
    std::optional<std::string> problema; // when set, nothing else is
    std::string_view spessore;           // a label of ClassiSpessore
    double peso = 0;                     // kg, the whole row
    double isoInt = 0;                   // mq, the whole row
    double isoExt = 0;                   // mq, the whole row

    bool operator==(const RisultatoPezzo&) const = default;
};

RisultatoPezzo calcolaPezzo(const Pezzo& pezzo, const Costanti& costanti);
// The same with the rules read once for many rows.
RisultatoPezzo calcolaPezzo(const Pezzo& pezzo, const RegoleLamiera& regole);

// The outer insulation of a row of insulated fittings; nothing when it cannot be held.
std::optional<double> isolamentoEsterno(const Pezzo& pezzo);
// The same, near enough, from the inner area a row holds and its largest mouth: for a fitting's row whose shape
// is not known, as in a file whose fittings' records were taken away.
std::optional<double> isolamentoEsterno(double isoInt, const Bocca& maggiore);

// Makes tronco the row of pezzo: the largest mouth's sizes, the axis length to the tenth of a metre, and the fitting
// itself under its kind, its joint and insulation with it. The results are left to the computation.
void impostaPezzo(Tronco& tronco, const Pezzo& pezzo);

} // namespace quintavo
