// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/misure_tronco.h"

#include "common/numbers.h"

#include <algorithm>
#include <cmath>

namespace quintavo {

namespace {

// A limit with the decimal comma, as the user reads and types it.
std::string testoLimite(double valore) {
    std::string testo = numberText(valore);
    // numberText writes its decimals with a point, and every point is swapped for a comma, so a
    // limit of 0.1 reads "0,1".
    std::replace(testo.begin(), testo.end(), '.', ',');
    return testo;
}

} // namespace

std::string intervalloMisura(const MisuraTronco& misura) {
    const std::string unita(misura.unita);
    std::string testo = std::string(misura.nome) + ": da " + testoLimite(misura.minimo) + " a " +
                        testoLimite(misura.massimo) + " " + unita;
    // Only a kind that accepts negative values gets the mirrored range. The limits are negated and
    // swapped so the lower one comes first, so Lunghezza reads "da -50 a -0,1 m".
    if (misura.ancheNegativa)
        testo += ", o da " + testoLimite(-misura.massimo) + " a " + testoLimite(-misura.minimo) + " " + unita +
                 " per togliere un tratto dal computo";
    return testo;
}

std::variant<double, std::string> misuraAmmessa(const MisuraTronco& misura, double letto) {
    // Rounds to whole stored units before the check. For Lunghezza, 12.34 becomes 123.4, then 123,
    // then 12.3.
    const double unita = roundHalfEven(letto * misura.unitaPerMisura);
    const double valore = unita / misura.unitaPerMisura;
    const double ampiezza = std::fabs(valore);
    // The range is checked on the magnitude, so a negative length is held to the same limits. A
    // zero is refused by the minimum even where negatives are allowed.
    if (std::isfinite(valore) && (valore > 0 || misura.ancheNegativa) && ampiezza >= misura.minimo &&
        ampiezza <= misura.massimo)
        return valore;
    return intervalloMisura(misura);
}

} // namespace quintavo
