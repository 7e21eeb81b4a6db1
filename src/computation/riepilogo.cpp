// SPDX-License-Identifier: GPL-3.0-or-later
#include "computation/riepilogo.h"

#include "common/decimali.h"
#include "document/genere.h"
#include "parameters/costanti.h"

#include <array>
#include <string_view>

namespace quintavo {

namespace {

// The two rows past the classes sit right after them, so arrays of NumeroClassi + 2 slots hold
// every row, and walking them by index gives the classes in order, then the other labels, then no
// thickness.
constexpr int PosizioneAltri = NumeroClassi;
constexpr int PosizioneSenzaSpessore = NumeroClassi + 1;

// The row a section belongs to: its class, the other labels, or no thickness at all.
int posizione(const Tronco& tronco) {
    // A missing or empty thickness counts as no thickness, and a label that matches no class
    // counts as the other labels, so every section finds exactly one row.
    if (!tronco.Spessore || tronco.Spessore->empty())
        return PosizioneSenzaSpessore;
    const std::string_view spessore = *tronco.Spessore;
    for (int k = 0; k < NumeroClassi; ++k)
        if (spessore == ClassiSpessore[k].etichetta)
            return k;
    return PosizioneAltri;
}

// The label of a summary's row by its position.
std::string_view etichetta(int posizione) {
    // The reverse of posizione: each slot index maps back to the label its row prints.
    if (posizione == PosizioneAltri)
        return AltriSpessori;
    if (posizione == PosizioneSenzaSpessore)
        return SenzaSpessore;
    return ClassiSpessore[posizione].etichetta;
}

// A row as it adds up, its sums kept as decimals, as the estimate's totals are. A fitting's axis is no length of
// duct; a fitting's row whose shape a file left out counts no pieces, as in the list by kind.
struct Somme {
    RigaRiepilogo riga;
    // Counts every row added, even a fitting with no shape that adds no pieces, so that such a row
    // still makes its thickness appear.
    int righe = 0;
    SommaDecimale lunghezza, peso, isoInt, isoExt;

    void aggiungi(const Tronco& tronco) {
        ++righe;
        if (!ePezzo(tronco)) {
            ++riga.tronchi;
            lunghezza.aggiungi(valore(tronco.Lunghezza));
        } else if (const Pezzo* pezzo = pezzoDi(tronco)) {
            riga.pezzi += pezzo->quantita;
        }
        peso.aggiungi(valore(tronco.Peso));
        isoInt.aggiungi(valore(tronco.IsoInt));
        isoExt.aggiungi(valore(tronco.IsoExt));
    }

    // Moves the row out, so each Somme is finished only once.
    RigaRiepilogo fatta() {
        riga.lunghezza = lunghezza.valore();
        riga.peso = peso.valore();
        riga.isoInt = isoInt.valore();
        riga.isoExt = isoExt.valore();
        return std::move(riga);
    }
};

} // namespace

// Sums the weights in slot order from 1 to NumTronchi, as riepilogoSpessori does, so the quote's
// kilograms match the summary's. A slot with neither sections nor fittings is left out.
std::vector<PesiSpessore> pesiPerSpessore(const Computo& computo) {
    struct Pesi {
        int righeTronchi = 0, righePezzi = 0;
        SommaDecimale tronchi, pezzi;
    };
    std::array<Pesi, NumeroClassi + 2> righe;
    for (int n = 1; n <= computo.NumTronchi; ++n) {
        const Tronco& tronco = computo.Tronchi[n];
        Pesi& riga = righe[posizione(tronco)];
        if (ePezzo(tronco)) {
            ++riga.righePezzi;
            riga.pezzi.aggiungi(valore(tronco.Peso));
        } else {
            ++riga.righeTronchi;
            riga.tronchi.aggiungi(valore(tronco.Peso));
        }
    }
    std::vector<PesiSpessore> pesi;
    for (int k = 0; k < NumeroClassi + 2; ++k) {
        const Pesi& riga = righe[k];
        if (riga.righeTronchi + riga.righePezzi > 0)
            pesi.push_back({std::string(etichetta(k)), riga.righeTronchi, riga.righePezzi, riga.tronchi.valore(),
                            riga.pezzi.valore()});
    }
    return pesi;
}

// Only rows with a fitting's shape count. A kind is kept only when its summed quantity is nonzero,
// even if it has weight.
std::vector<RigaPezzi> riepilogoPezzi(const Computo& computo) {
    std::array<RigaPezzi, TipiPezzo.size()> righe;
    std::array<SommaDecimale, TipiPezzo.size()> pesi, aree;
    for (int n = 1; n <= computo.NumTronchi; ++n) {
        const Tronco& t = computo.Tronchi[n];
        const Pezzo* pezzo = pezzoDi(t);
        if (!pezzo)
            continue;
        const auto k = static_cast<std::size_t>(pezzo->tipo);
        righe[k].pezzi += pezzo->quantita;
        pesi[k].aggiungi(valore(t.Peso));
        aree[k].aggiungi(valore(t.IsoInt));
    }
    std::vector<RigaPezzi> usate;
    for (std::size_t k = 0; k < righe.size(); ++k) {
        if (righe[k].pezzi == 0)
            continue;
        righe[k].tipo = TipiPezzo[k].nome;
        righe[k].peso = pesi[k].valore();
        righe[k].isoInt = aree[k].valore();
        usate.push_back(righe[k]);
    }
    return usate;
}

// The filter leaves out fittings or sections before anything is summed, so the total row covers
// exactly the rows shown. A class row is kept when at least one row was added to it.
RiepilogoSpessori riepilogoSpessori(const Computo& computo, RigheRiepilogo quali) {
    std::array<Somme, NumeroClassi + 2> righe;
    for (int k = 0; k < NumeroClassi + 2; ++k)
        righe[k].riga.spessore = etichetta(k);

    Somme totale;
    totale.riga.spessore = "Totale";
    for (int n = 1; n <= computo.NumTronchi; ++n) {
        const Tronco& tronco = computo.Tronchi[n];
        const bool pezzo = ePezzo(tronco);
        if ((quali == RigheRiepilogo::Tronchi && pezzo) || (quali == RigheRiepilogo::Pezzi && !pezzo))
            continue;
        righe[posizione(tronco)].aggiungi(tronco);
        totale.aggiungi(tronco);
    }
    RiepilogoSpessori riepilogo;
    riepilogo.totale = totale.fatta();
    for (Somme& somme : righe)
        if (somme.righe > 0)
            riepilogo.righe.push_back(somme.fatta());
    return riepilogo;
}

} // namespace quintavo
