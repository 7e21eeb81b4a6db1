// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "parameters/costanti.h"

#include <array>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Duct fittings: the sheet area of each from its exact shape, and its weight and insulation in the conventions
// of the straight sections, so that a fitting and a section of the same size agree.
namespace quintavo {

enum class TipoPezzo {
    CurvaRettangolare,
    CurvaCircolare,
    RiduzioneRettangolare,
    RiduzioneCircolare,
    RaccordoQuadroTondo,
    Salto,
    StaccoRettangolare,
    StaccoCircolare,
    BragaRettangolare,
    BragaCircolare,
    TappoRettangolare,
    TappoCircolare,
};

// Where the second mouth of a rectangular reducer or offset stands against the first: on the same axis, or
// moved across the height or across the width. A reducer moved that way keeps one face flat; an offset must
// be moved one way or the other.
enum class Direzione { Centrata, Altezza, Larghezza };

// The sizes a kind of fitting is made from. The second mouth's sizes are a reducer's other end, a
// transition's round end, or the branch of a stacco or of a tee.
enum class Campo {
    Larghezza,     // W
    Altezza,       // H
    Diametro,      // D
    Larghezza2,    // w
    Altezza2,      // h
    Diametro2,     // d
    Lunghezza,     // L
    RaggioInterno, // Ri
    RaggioAsse,    // Rc
    Angolo,
    Segmenti,
    Spostamento, // e
    Direzione,
    LunghezzaStacco, // m
    Bordo,           // s
    Collare,         // a
};

// One fitting, or a row of equal ones. Sizes and lengths in mm, the angle in degrees. Every kind uses only
// the fields its description lists, besides quantita, montaggio and isolamento; the others are ignored.
struct Pezzo {
    TipoPezzo tipo = TipoPezzo::CurvaRettangolare;
    double W = 0, H = 0, D = 0; // the first mouth, or the duct a stacco or a tee belongs to
    double w = 0, h = 0, d = 0; // the second mouth, or the branch
    double L = 0;
    double Ri = 0; // rectangular elbow: inner radius, with W in the plane of the bend
    double Rc = 0; // round elbow: radius of its axis
    double angolo = 90;
    int segmenti = 0; // round elbow: 0 for a smooth one, else the number of pieces it is welded from
    double e = 0;     // offset
    Direzione direzione = Direzione::Centrata;
    double m = 0;  // the branch's length out of the duct
    double s = 0;  // a cap's skirt
    double a = 50; // the collar at each mouth that joins a duct
    int quantita = 1;
    std::string montaggio;  // "B" or "F" rectangular and transitions, "N" or "F" round
    std::string isolamento; // "S" or "N"

    bool operator==(const Pezzo&) const = default;
};

// A short list of fields that a table of constants can hold.
class ElencoCampi {
public:
    constexpr ElencoCampi(std::initializer_list<Campo> campi) {
        for (Campo c : campi)
            campi_[numero_++] = c;
    }
    constexpr const Campo* begin() const { return campi_.data(); }
    constexpr const Campo* end() const { return campi_.data() + numero_; }

private:
    std::array<Campo, 8> campi_{};
    std::size_t numero_ = 0;
};

struct DescrizioneTipo {
    TipoPezzo tipo;
    std::string_view nome;         // as a fabricator says it
    char codice;                   // in the estimate file, where R and C stand for the straight sections
    std::string_view secondaBocca; // what messages add to the second mouth's sizes: "Larghezza dello stacco"
    ElencoCampi campi;             // in the order an editor asks for them
};

// Every kind, in the order of TipoPezzo.
inline constexpr std::array<DescrizioneTipo, 12> TipiPezzo = {{
    {TipoPezzo::CurvaRettangolare,
     "Curva rettangolare",
     'A',
     "",
     {Campo::Larghezza, Campo::Altezza, Campo::RaggioInterno, Campo::Angolo, Campo::Collare}},
    {TipoPezzo::CurvaCircolare,
     "Curva circolare",
     'B',
     "",
     {Campo::Diametro, Campo::RaggioAsse, Campo::Angolo, Campo::Segmenti, Campo::Collare}},
    {TipoPezzo::RiduzioneRettangolare,
     "Riduzione rettangolare",
     'D',
     " della seconda bocca",
     {Campo::Larghezza, Campo::Altezza, Campo::Larghezza2, Campo::Altezza2, Campo::Lunghezza, Campo::Direzione,
      Campo::Collare}},
    {TipoPezzo::RiduzioneCircolare,
     "Riduzione circolare",
     'E',
     " della seconda bocca",
     {Campo::Diametro, Campo::Diametro2, Campo::Lunghezza, Campo::Collare}},
    {TipoPezzo::RaccordoQuadroTondo,
     "Raccordo quadro-tondo",
     'F',
     " del tondo",
     {Campo::Larghezza, Campo::Altezza, Campo::Diametro2, Campo::Lunghezza, Campo::Collare}},
    {TipoPezzo::Salto,
     "Salto",
     'G',
     "",
     {Campo::Larghezza, Campo::Altezza, Campo::Lunghezza, Campo::Spostamento, Campo::Direzione, Campo::Collare}},
    {TipoPezzo::StaccoRettangolare,
     "Stacco rettangolare",
     'H',
     " dello stacco",
     {Campo::Larghezza, Campo::Altezza, Campo::Larghezza2, Campo::Altezza2, Campo::LunghezzaStacco, Campo::Collare}},
    {TipoPezzo::StaccoCircolare,
     "Stacco circolare",
     'I',
     " dello stacco",
     {Campo::Diametro, Campo::Diametro2, Campo::LunghezzaStacco, Campo::Collare}},
    {TipoPezzo::BragaRettangolare,
     "Braga rettangolare",
     'J',
     " della derivazione",
     {Campo::Larghezza, Campo::Altezza, Campo::Lunghezza, Campo::Larghezza2, Campo::Altezza2, Campo::LunghezzaStacco,
      Campo::Collare}},
    {TipoPezzo::BragaCircolare,
     "Braga circolare",
     'K',
     " della derivazione",
     {Campo::Diametro, Campo::Lunghezza, Campo::Diametro2, Campo::LunghezzaStacco, Campo::Collare}},
    {TipoPezzo::TappoRettangolare, "Tappo rettangolare", 'L', "", {Campo::Larghezza, Campo::Altezza, Campo::Bordo}},
    {TipoPezzo::TappoCircolare, "Tappo circolare", 'M', "", {Campo::Diametro, Campo::Bordo}},
}};

inline const DescrizioneTipo& descrizione(TipoPezzo tipo) { return TipiPezzo[static_cast<std::size_t>(tipo)]; }

// Nothing when the values make a fitting, else an Italian message that names the field and what it needs.
std::optional<std::string> controllaPezzo(const Pezzo& pezzo);

// An end of a fitting: W x H, or round when D is greater than 0. An open mouth is joined to a duct: it
// carries half a joint and a collar. A cap's mouth is not: its skirt slips over the duct's end.
struct Bocca {
    double W = 0, H = 0, D = 0;
    bool aperta = true;

    bool circolare() const { return D > 0; }
    double perimetro() const; // mm

    bool operator==(const Bocca&) const = default;
};

// The ends of a fitting: the first mouth first; a tee's branch last.
std::vector<Bocca> bocche(const Pezzo& pezzo);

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
    std::string spessore;
    double peso = 0;   // kg, the whole row
    double isoInt = 0; // mq, the whole row
    double isoExt = 0; // mq, the whole row

    bool operator==(const RisultatoPezzo&) const = default;
};

RisultatoPezzo calcolaPezzo(const Pezzo& pezzo, const Costanti& costanti);

} // namespace quintavo
