// SPDX-License-Identifier: GPL-3.0-or-later
#include "computation/elabora.h"

#include "common/decimali.h"
#include "common/numbers.h"
#include "computation/pezzi_speciali.h"
#include "computation/regole_lamiera.h"
#include "document/genere.h"

#include <cmath>

namespace quintavo {

namespace {

// Largest supports weight kept: every whole number up to here is exact in a double.
constexpr double MassimoStaffaggio = 9007199254740992.0;

constexpr double PiGreco = 3.1416;
// A round flanged section's sheet runs longer than each mounting distance by the turn-overs of its joint's two rings.
constexpr double RisvoltoGiunto = 2 * RisvoltoFlangia / 1000; // m

// What rettangolare and circolare work out before calcolaTronco writes the row: label, weight and
// areas; cambiaPeso false keeps the row's own weight.
struct Risultati {
    std::string_view spessore;
    double peso = 0, isoInt = 0, isoExt = 0;
    bool cambiaPeso = true;
};

// Inner and outer insulation areas of an insulated section; false when they cannot be held.
bool areeIsolamento(const Tronco& t, bool rettangolare, double& interna, double& esterna) {
    // (W + H) / 500 is the perimeter 2(W + H) over 1000; the outer area adds Isolante to the
    // sides' sum, the round one to the diameter. If decimi gives nothing for either area, neither
    // output is written.
    const double L = valore(t.Lunghezza);
    std::optional<double> i, e;
    if (rettangolare) {
        const double lati = valore(t.Larghezza) + valore(t.Altezza);
        i = decimi(lati / 500 * L), e = decimi((lati + Isolante) / 500 * L);
    } else {
        const double D = valore(t.Diametro);
        i = decimi(D * PiGreco / 1000 * L), e = decimi((D + Isolante) * PiGreco / 1000 * L);
    }
    if (!i || !e)
        return false;
    interna = *i, esterna = *e;
    return true;
}

// The sections' problems, made texts only when one arises.
constexpr const char* AreaTroppoGrande = "l'area dell'isolamento è troppo grande";
constexpr const char* PesoTroppoGrande = "il peso è troppo grande";

const char* rettangolare(const Tronco& t, const RegoleLamiera& regole, Risultati& r) {
    const Costanti& c = regole.costanti();
    const double W = valore(t.Larghezza);
    const double H = valore(t.Altezza);
    const double L = valore(t.Lunghezza);
    // Checked first, since the joint weight divides by it; !(x > 0) also refuses NaN.
    if (!(c.ParametroLunghezza > 0))
        return "la distanza di montaggio dei rettangolari deve essere maggiore di 0";

    const int classe = regole.classeRettangolare(W, H);
    r.spessore = ClassiSpessore[classe].etichetta;
    // The sheet weight is rounded to a whole number on its own before the joint is added; decimi
    // then handles only the sum.
    const double s = roundHalfEven(sviluppoRettangolare(W, H) / 500 * regole.pesoLamiera(classe) * L);
    // Any mounting but 'B' passes true; the joint weight grows with the number of mounting
    // distances in the length.
    const double j = regole.giuntoRettangolare(W, H, lettera(t.Montaggio) != 'B') * L / c.ParametroLunghezza;
    const std::optional<double> peso = decimi(j + s);
    if (!peso)
        return PesoTroppoGrande;
    r.peso = *peso;
    // Without 'S' insulation both areas stay 0, and calcolaTronco writes those zeros to the row.
    if (lettera(t.Isolamento) == 'S' && !areeIsolamento(t, true, r.isoInt, r.isoExt))
        return AreaTroppoGrande;
    return nullptr;
}

const char* circolare(const Tronco& t, const RegoleLamiera& regole, Risultati& r) {
    const Costanti& c = regole.costanti();
    const double D = valore(t.Diametro);
    const double L = valore(t.Lunghezza);
    const double P = c.ParametroLunghezzaC;

    const int classe = regole.classeCircolare(D);
    const ClasseSpessore& cl = ClassiSpessore[classe];
    r.spessore = cl.etichetta;
    const double a = regole.pesoLamiera(classe);
    // Each class names its own members of Costanti through member pointers, so p, spessoreAnello
    // and w follow the thickness class.
    const double p = c.*cl.niples;
    const double spessoreAnello = c.*cl.sFlangia;
    const double w = c.*cl.lFlangia;

    const char montaggio = lettera(t.Montaggio);
    // Only 'N' and 'F' get a weight here; any other mounting keeps the row's weight but still gets
    // label and areas.
    if (montaggio == 'N' || montaggio == 'F') {
        if (!(P > 0))
            return "la distanza di montaggio dei circolari deve essere maggiore di 0";
        // For 'N': length times (perimeter over 1000 plus SormontoNiples) times sheet weight,
        // raised by p / 1000 per mounting distance. For 'F' the bracket is one mounting distance,
        // sheet over P + RisvoltoGiunto plus the ring term with PesoFerro, spread by PiGreco·L /
        // 1000 / P over the L / P distances.
        const double esatto = montaggio == 'N' ? L * (PiGreco * D / 1000 + SormontoNiples) * a * (1 + p / 1000 / P)
                                               : ((D + SormontoFlangia) * (P + RisvoltoGiunto) * a +
                                                  (D + w) * w * spessoreAnello * c.PesoFerro / 500) *
                                                     (PiGreco * L / 1000 / P);
        const std::optional<double> peso = decimi(esatto);
        if (!peso)
            return PesoTroppoGrande;
        r.peso = *peso;
    } else {
        r.cambiaPeso = false;
    }
    if (lettera(t.Isolamento) == 'S' && !areeIsolamento(t, false, r.isoInt, r.isoExt))
        return AreaTroppoGrande;
    return nullptr;
}

void cancellaRisultati(Tronco& tronco) {
    // Clearing all four keeps no earlier result beside an error, Peso included, even for a
    // mounting whose weight circolare would keep.
    tronco.Spessore.reset();
    tronco.Peso.reset();
    tronco.IsoInt.reset();
    tronco.IsoExt.reset();
}

std::optional<std::string> calcolaRigaPezzo(Tronco& tronco, const Pezzo& pezzo, const RegoleLamiera& regole) {
    const RisultatoPezzo r = calcolaPezzo(pezzo, regole);
    // A piece's problem clears the row as a section's does; otherwise weight and both areas are
    // written every time.
    if (r.problema) {
        cancellaRisultati(tronco);
        return r.problema;
    }
    if (tronco.Spessore != r.spessore)
        tronco.Spessore = std::string(r.spessore);
    tronco.Peso = r.peso;
    tronco.IsoInt = r.isoInt;
    tronco.IsoExt = r.isoExt;
    return std::nullopt;
}

} // namespace

// Recomputes only IsoExt. A special piece gets 0 without 'S' insulation, the piece's own outer
// area when the row has one, else an area from IsoInt and the Bocca built from the row's sizes.
void derivaIsoExt(Tronco& tronco) {
    const Genere g = genere(tronco);
    if (g == Genere::PezzoSpeciale) {
        const Bocca maggiore{.W = valore(tronco.Larghezza), .H = valore(tronco.Altezza), .D = valore(tronco.Diametro)};
        if (isolamentoDi(tronco) != "S")
            tronco.IsoExt = 0;
        else if (const Pezzo* pezzo = pezzoDi(tronco))
            tronco.IsoExt = isolamentoEsterno(*pezzo);
        else
            tronco.IsoExt = isolamentoEsterno(valore(tronco.IsoInt), maggiore);
        return;
    }
    if (g == Genere::Sconosciuto)
        return;
    double interna = 0, esterna = 0;
    // Without 'S' insulation esterna stays 0 and is written; with it, an area that cannot be held
    // clears IsoExt.
    if (lettera(tronco.Isolamento) == 'S' && !areeIsolamento(tronco, g == Genere::Rettangolare, interna, esterna))
        tronco.IsoExt.reset();
    else
        tronco.IsoExt = esterna;
}

std::optional<std::string> calcolaTronco(Tronco& tronco, const Costanti& costanti) {
    return calcolaTronco(tronco, RegoleLamiera(costanti));
}

std::optional<std::string> calcolaTronco(Tronco& tronco, const RegoleLamiera& regole) {
    Risultati r;
    const char* problema = nullptr;
    switch (genere(tronco)) {
    case Genere::Rettangolare:
        problema = rettangolare(tronco, regole, r);
        break;
    case Genere::Circolare:
        problema = circolare(tronco, regole, r);
        break;
    // Special pieces and unknown rows return here; only sections go on to the writing below.
    case Genere::PezzoSpeciale:
        if (tronco.PezzoSpeciale)
            return calcolaRigaPezzo(tronco, *tronco.PezzoSpeciale, regole);
        return std::nullopt;
    case Genere::Sconosciuto:
        return std::nullopt;
    }

    if (problema) {
        cancellaRisultati(tronco);
        return std::string(problema);
    }
    // A recomputation mostly finds the label the row has.
    if (tronco.Spessore != r.spessore)
        tronco.Spessore = std::string(r.spessore);
    if (r.cambiaPeso)
        tronco.Peso = r.peso;
    tronco.IsoInt = r.isoInt;
    tronco.IsoExt = r.isoExt;
    return std::nullopt;
}

// Every section's values are whole tenths, and so are the totals: they are added as decimals, or the binary
// fractions added on the way would show (28 sections of 3.3 kg would make 92.3999999999999 kg).
void sommaTotali(Computo& computo) {
    SommaDecimale isoInt, isoExt, peso;
    // Rows 1 to NumTronchi are added; row 0, which Elabora may compute, is not.
    for (int n = 1; n <= computo.NumTronchi; ++n) {
        const Tronco& t = computo.Tronchi[n];
        isoInt.aggiungi(valore(t.IsoInt));
        isoExt.aggiungi(valore(t.IsoExt));
        peso.aggiungi(valore(t.Peso));
    }
    computo.TotaleIsolamento = isoInt.valore();
    computo.TotaleIsoExt = isoExt.valore();
    computo.Totale = peso.valore();
}

std::optional<std::string> staffaggioDaPercentuale(Computo& computo) {
    // A Totale of 92.4 at 5 percent gives 4.62, rounded to a whole 5.
    const double staffaggio = roundHalfEven(computo.Totale / 100 * computo.Percentuale);
    // A supports value that is not finite or goes past that bound is refused: supports become 0
    // and the gross total is the net one.
    if (!std::isfinite(staffaggio) || std::fabs(staffaggio) > MassimoStaffaggio) {
        computo.Staffaggio = 0;
        computo.TotaleLordo = computo.Totale;
        return "lo staffaggio è troppo grande per essere calcolato";
    }
    computo.Staffaggio = staffaggio == 0 ? 0 : staffaggio;
    SommaDecimale lordo;
    lordo.aggiungi(computo.Totale);
    lordo.aggiungi(computo.Staffaggio);
    computo.TotaleLordo = lordo.valore();
    return std::nullopt;
}

RisultatoCalcolo Elabora(Computo& computo, const Costanti& costanti) {
    RisultatoCalcolo risultato;
    const RegoleLamiera regole(costanti);
    // A negative Indice starts the loop at row 0; an Indice past NumTronchi computes no row, yet
    // the totals are still refreshed.
    if (computo.Indice < 0)
        computo.Indice = 0;
    while (computo.Indice <= computo.NumTronchi) {
        if (auto problema = calcolaTronco(computo.Tronchi[computo.Indice], regole))
            risultato.problemi.push_back({computo.Indice, std::move(*problema)});
        ++computo.Indice;
        if (computo.Modalita == ModalitaModifica)
            break;
    }
    // Whatever rows were computed, the mode is cleared and Indice is left on the last row.
    computo.Modalita.clear();
    computo.Indice = computo.NumTronchi;
    sommaTotali(computo);
    if (auto problema = staffaggioDaPercentuale(computo))
        risultato.problemi.push_back({0, std::move(*problema)});
    return risultato;
}

std::string RisultatoCalcolo::messaggio() const {
    std::string testo;
    for (const ProblemaCalcolo& p : problemi) {
        // One line for each problem; a row's line adds that the row was left without results, as
        // cancellaRisultati leaves it.
        if (!testo.empty())
            testo += "\n";
        testo += p.tronco > 0 ? "Tronco n. " + std::to_string(p.tronco) + ": " + p.motivo +
                                    "; il tronco resta senza "
                                    "spessore, peso e isolamento."
                              : "Totali: " + p.motivo + ".";
    }
    return testo;
}

} // namespace quintavo
