// SPDX-License-Identifier: GPL-3.0-or-later
#include "computation/riepilogo.h"

#include "parameters/costanti.h"

#include <array>

namespace quintavo {

namespace {

constexpr int PosizioneAltri = NumeroClassi;
constexpr int PosizioneSenzaSpessore = NumeroClassi + 1;

// The row a section belongs to: its class, the other labels, or no thickness at all.
int posizione(const Tronco& tronco) {
    const std::string spessore = testo(tronco.Spessore);
    if (spessore.empty())
        return PosizioneSenzaSpessore;
    for (int k = 0; k < NumeroClassi; ++k)
        if (spessore == ClassiSpessore[k].etichetta)
            return k;
    return PosizioneAltri;
}

void aggiungi(RigaRiepilogo& riga, const Tronco& tronco) {
    ++riga.tronchi;
    riga.lunghezza += valore(tronco.Lunghezza);
    riga.peso += valore(tronco.Peso);
    riga.isoInt += valore(tronco.IsoInt);
    riga.isoExt += valore(tronco.IsoExt);
}

} // namespace

RiepilogoSpessori riepilogoSpessori(const Computo& computo) {
    std::array<RigaRiepilogo, NumeroClassi + 2> righe;
    for (int k = 0; k < NumeroClassi; ++k)
        righe[k].spessore = ClassiSpessore[k].etichetta;
    righe[PosizioneAltri].spessore = AltriSpessori;
    righe[PosizioneSenzaSpessore].spessore = SenzaSpessore;

    RiepilogoSpessori riepilogo;
    riepilogo.totale.spessore = "Totale";
    for (int n = 1; n <= computo.NumTronchi; ++n) {
        const Tronco& tronco = computo.Tronchi[n];
        aggiungi(righe[posizione(tronco)], tronco);
        aggiungi(riepilogo.totale, tronco);
    }
    for (RigaRiepilogo& riga : righe)
        if (riga.tronchi > 0)
            riepilogo.righe.push_back(std::move(riga));
    return riepilogo;
}

} // namespace quintavo
