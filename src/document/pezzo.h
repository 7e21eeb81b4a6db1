// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

// Duct fittings as the estimate holds them: their kinds, the sizes each kind is made from and one fitting's
// values. A fitting takes a row of the estimate like a section, under a kind letter of its own.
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

struct DescrizioneCampo {
    std::string_view nome; // as messages name it, followed by the kind's secondaBocca for a second mouth's size
    double Pezzo::*valore; // nothing for the fields that are not a size
    bool secondaBocca;
    std::string_view lettera; // the one the pictures mark it with
    double massimo;           // mm; 0 for the fields with rules of their own (angle, segments, direction)
};

// A mouth is as large as a section may be; a length (of the fitting, a radius, a branch, a skirt, a collar) as long
// as two round mounting distances, which is more than any fitting needs.
inline constexpr double LatoMassimoPezzo = 3000;
inline constexpr double DiametroMassimoPezzo = 2000;
inline constexpr double LunghezzaMassimaPezzo = 6000;

// Indexed by Campo.
inline constexpr std::array<DescrizioneCampo, 16> CampiPezzo = {{
    {"Larghezza", &Pezzo::W, false, "W", LatoMassimoPezzo},
    {"Altezza", &Pezzo::H, false, "H", LatoMassimoPezzo},
    {"Diametro", &Pezzo::D, false, "D", DiametroMassimoPezzo},
    {"Larghezza", &Pezzo::w, true, "w", LatoMassimoPezzo},
    {"Altezza", &Pezzo::h, true, "h", LatoMassimoPezzo},
    {"Diametro", &Pezzo::d, true, "d", DiametroMassimoPezzo},
    {"Lunghezza", &Pezzo::L, false, "L", LunghezzaMassimaPezzo},
    {"Raggio interno", &Pezzo::Ri, false, "Ri", LunghezzaMassimaPezzo},
    {"Raggio", &Pezzo::Rc, false, "Rc", LunghezzaMassimaPezzo},
    {"Angolo", &Pezzo::angolo, false, "\u03B8", 0},
    {"Segmenti", nullptr, false, "n", 0},
    {"Spostamento", &Pezzo::e, false, "e", LunghezzaMassimaPezzo},
    {"Direzione dello spostamento", nullptr, false, "", 0},
    {"Lunghezza", &Pezzo::m, true, "m", LunghezzaMassimaPezzo},
    {"Bordo", &Pezzo::s, false, "s", LunghezzaMassimaPezzo},
    {"Collare", &Pezzo::a, false, "a", LunghezzaMassimaPezzo},
}};
static_assert(CampiPezzo.size() == static_cast<std::size_t>(Campo::Collare) + 1);

inline const DescrizioneCampo& descrizione(Campo campo) { return CampiPezzo[static_cast<std::size_t>(campo)]; }

// Indexed by Direzione, as the windows and the files say it.
inline constexpr std::array<std::string_view, 3> NomiDirezioni = {"centrata", "in altezza", "in larghezza"};

inline std::string_view nome(Direzione direzione) { return NomiDirezioni[static_cast<std::size_t>(direzione)]; }

// The kinds that start from a round duct are joined as round ducts are, N or F; the others as rectangular ones,
// B or F, a transition as its rectangular end.
bool montaggioCircolare(TipoPezzo tipo);

// The sizes of a fitting as a report lists them, each after its letter, in the order its editor asks for them,
// then the count of a row of many: "W 500, H 300, Ri 100, θ 90°, a 50, quantità 2". Numbers take the given decimal
// separator.
std::string testoMisure(const Pezzo& pezzo, std::string_view separatoreDecimale);

// The kind whose letter is codice, the one a fitting's row holds as its kind; nothing for "R", "C" or any other.
const DescrizioneTipo* tipoDaCodice(std::string_view codice);

} // namespace quintavo
