// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/genere.h"

#include <utility>

namespace quintavo {

namespace {

constexpr char CodiceRettangolare = 'R';
constexpr char CodiceCircolare = 'C';

} // namespace

// A Tipo that is unset or longer than one letter gives '\0' from lettera and so becomes
// Sconosciuto. Any other single letter is a fitting only if tipoDaCodice knows it.
Genere genere(const Tronco& tronco) {
    const char codice = lettera(tronco.Tipo);
    if (codice == CodiceRettangolare)
        return Genere::Rettangolare;
    if (codice == CodiceCircolare)
        return Genere::Circolare;
    // The check on '\0' also ensures that Tipo holds a value before it is dereferenced.
    return codice != '\0' && tipoDaCodice(*tronco.Tipo) ? Genere::PezzoSpeciale : Genere::Sconosciuto;
}

std::string codiceTronco(Genere genere) {
    // Every kind except Rettangolare gives the letter C, including PezzoSpeciale and Sconosciuto.
    return std::string(1, genere == Genere::Rettangolare ? CodiceRettangolare : CodiceCircolare);
}

const DescrizioneTipo* tipoPezzo(const Tronco& tronco) { return tipoDaCodice(testo(tronco.Tipo)); }

const Pezzo* pezzoDi(const Tronco& tronco) {
    // A Pezzo stored in a row whose letter is not a fitting's is ignored, so both conditions must
    // hold.
    return tronco.PezzoSpeciale && ePezzo(tronco) ? &*tronco.PezzoSpeciale : nullptr;
}

// For a fitting's row, a set Larghezza makes its sizes rectangular. Without one, misureCircolari
// takes the row as circular.
bool misureRettangolari(const Tronco& tronco) { return eRettangolare(tronco) || (ePezzo(tronco) && tronco.Larghezza); }

bool misureCircolari(const Tronco& tronco) { return eCircolare(tronco) || (ePezzo(tronco) && !tronco.Larghezza); }

void assegnaPezzo(Tronco& tronco, Pezzo pezzo) {
    // The letter comes from the fitting's kind. The row's own joint and insulation are cleared, so
    // montaggioDi and isolamentoDi read them from the Pezzo.
    tronco.Tipo = std::string(1, descrizione(pezzo.tipo).codice);
    tronco.Montaggio.reset();
    tronco.Isolamento.reset();
    tronco.PezzoSpeciale = std::move(pezzo);
}

// The row's own Montaggio is used only when pezzoDi finds no fitting.
std::optional<std::string> montaggioDi(const Tronco& tronco) {
    if (const Pezzo* pezzo = pezzoDi(tronco))
        return pezzo->montaggio;
    return tronco.Montaggio;
}

std::optional<std::string> isolamentoDi(const Tronco& tronco) {
    if (const Pezzo* pezzo = pezzoDi(tronco))
        return pezzo->isolamento;
    return tronco.Isolamento;
}

} // namespace quintavo
