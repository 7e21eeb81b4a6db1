// SPDX-License-Identifier: GPL-3.0-or-later
#include "computation/regole_lamiera.h"

#include "common/numbers.h"

#include <cmath>

namespace quintavo {

namespace {

// Counts of tenths are held in 32 bits: a single duct run may well weigh more than 3276.7 kg.
constexpr double MassimoDecimi = 2147483647.0;

} // namespace

int classeRettangolare(double W, double H, const Costanti& c) {
    int classe = NumeroClassi - 1;
    for (int k = 0; k < NumeroClassi - 1; ++k)
        if (c.*ClassiSpessore[k].parametro >= W) {
            classe = k;
            break;
        }
    if (H > c.Parametro6)
        return NumeroClassi - 1;
    const double g = pesoLamiera(classe, c);
    for (int k = 0; k < NumeroClassi; ++k)
        if (c.*ClassiSpessore[k].parametro >= H)
            return c.*ClassiSpessore[k].peso > g ? k : classe;
    return classe;
}

int classeCircolare(double D, const Costanti& c) {
    for (int k = 0; k < NumeroClassi; ++k)
        if (c.*ClassiSpessore[k].parametroC >= D)
            return k;
    return NumeroClassi - 1;
}

double pesoLamiera(int classe, const Costanti& c) { return roundHalfEven(c.*ClassiSpessore[classe].peso); }

double sviluppoRettangolare(double W, double H) {
    const double cuciture = W + H + Sormonto <= LimiteSormonto ? 1 : 2;
    return W + H + Sormonto * cuciture;
}

double giuntoRettangolare(double W, double H, bool flangiata, const Costanti& c) {
    if (!flangiata)
        return (W + H) / 500 * c.PesoBaionetta;
    const double profilo =
        (W >= c.Flangia20 || H >= c.Flangia20) ? roundHalfEven(c.PesoFlangia30) : roundHalfEven(c.PesoFlangia20);
    return (W + H) / 250 * profilo + c.PesoBulloni;
}

std::optional<double> decimi(double valore, int quantita) {
    const double conteggio = roundHalfEven(10 * valore) * quantita;
    if (!std::isfinite(conteggio) || std::fabs(conteggio) > MassimoDecimi)
        return std::nullopt;
    return conteggio / 10;
}

} // namespace quintavo
