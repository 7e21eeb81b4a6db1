// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/colonne_elenco.h"

#include "document/genere.h"

#include <utility>

namespace quintavo {

namespace {

CellaElenco numero(const std::optional<double>& valore) {
    CellaElenco cella;
    // The value may be empty; each view decides how to show a missing number.
    cella.numerica = true;
    cella.numero = valore;
    return cella;
}

CellaElenco parola(std::string testo) {
    CellaElenco cella;
    cella.testo = std::move(testo);
    return cella;
}

} // namespace

CellaElenco cellaElenco(int n, const Tronco& t, ColonnaElenco colonna) {
    // A row that is neither rectangular nor round counts as rectangular only when it has a width.
    const bool rettangolare = eRettangolare(t) || (!eCircolare(t) && t.Larghezza.has_value());
    using enum ColonnaElenco;
    switch (colonna) {
    case Numero:
        // The row number becomes an optional double like the other numeric cells.
        return numero(n);
    case Larghezza:
        // A round row shows the word here and its diameter in the height column.
        return rettangolare ? numero(t.Larghezza) : parola("Diametro");
    case Altezza:
        return numero(rettangolare ? t.Altezza : t.Diametro);
    case Lunghezza:
        return numero(t.Lunghezza);
    case Montaggio:
        return parola(testo(montaggioDi(t)));
    case Isolamento:
        return parola(testo(isolamentoDi(t)));
    case Spessore:
        return parola(testo(t.Spessore));
    case Peso:
        return numero(t.Peso);
    case IsoInt:
        return numero(t.IsoInt);
    case Descrizione:
        return parola(testo(t.Descrizione));
    }
    // Reached only by a value outside the listed enumerators.
    return {};
}

} // namespace quintavo
