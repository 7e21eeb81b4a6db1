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

struct Risultati {
    std::string_view spessore;
    double peso = 0, isoInt = 0, isoExt = 0;
    bool cambiaPeso = true;
};

// Inner and outer insulation areas of an insulated section; false when they cannot be held.
bool areeIsolamento(const Tronco& t, double& interna, double& esterna) {
    const double L = valore(t.Lunghezza);
    std::optional<double> i, e;
    if (eRettangolare(t)) {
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

constexpr std::string_view AreaTroppoGrande = "l'area dell'isolamento è troppo grande";

std::optional<std::string> rettangolare(const Tronco& t, const Costanti& c, Risultati& r) {
    const double W = valore(t.Larghezza);
    const double H = valore(t.Altezza);
    const double L = valore(t.Lunghezza);
    if (!(c.ParametroLunghezza > 0))
        return "la distanza di montaggio dei rettangolari deve essere maggiore di 0";

    const int classe = classeRettangolare(W, H, c);
    r.spessore = ClassiSpessore[classe].etichetta;
    const double s = roundHalfEven(sviluppoRettangolare(W, H) / 500 * pesoLamiera(classe, c) * L);
    const double j = giuntoRettangolare(W, H, t.Montaggio != "B", c) * L / c.ParametroLunghezza;
    const std::optional<double> peso = decimi(j + s);
    if (!peso)
        return "il peso è troppo grande";
    r.peso = *peso;
    if (t.Isolamento == "S" && !areeIsolamento(t, r.isoInt, r.isoExt))
        return std::string(AreaTroppoGrande);
    return std::nullopt;
}

std::optional<std::string> circolare(const Tronco& t, const Costanti& c, Risultati& r) {
    const double D = valore(t.Diametro);
    const double L = valore(t.Lunghezza);
    const double P = c.ParametroLunghezzaC;

    const int classe = classeCircolare(D, c);
    const ClasseSpessore& cl = ClassiSpessore[classe];
    r.spessore = cl.etichetta;
    const double a = pesoLamiera(classe, c);
    const double p = c.*cl.niples;
    const double spessoreAnello = c.*cl.sFlangia;
    const double w = c.*cl.lFlangia;

    if (t.Montaggio == "N" || t.Montaggio == "F") {
        if (!(P > 0))
            return "la distanza di montaggio dei circolari deve essere maggiore di 0";
        const double esatto = t.Montaggio == "N" ? L * (PiGreco * D / 1000 + SormontoNiples) * a * (1 + p / 1000 / P)
                                                 : ((D + SormontoFlangia) * (P + RisvoltoGiunto) * a +
                                                    (D + w) * w * spessoreAnello * c.PesoFerro / 500) *
                                                       (PiGreco * L / 1000 / P);
        const std::optional<double> peso = decimi(esatto);
        if (!peso)
            return "il peso è troppo grande";
        r.peso = *peso;
    } else {
        r.cambiaPeso = false;
    }
    if (t.Isolamento == "S" && !areeIsolamento(t, r.isoInt, r.isoExt))
        return std::string(AreaTroppoGrande);
    return std::nullopt;
}

void cancellaRisultati(Tronco& tronco) {
    tronco.Spessore.reset();
    tronco.Peso.reset();
    tronco.IsoInt.reset();
    tronco.IsoExt.reset();
}

std::optional<std::string> calcolaRigaPezzo(Tronco& tronco, const Pezzo& pezzo, const Costanti& costanti) {
    RisultatoPezzo r = calcolaPezzo(pezzo, costanti);
    if (r.problema) {
        cancellaRisultati(tronco);
        return r.problema;
    }
    tronco.Spessore = std::move(r.spessore);
    tronco.Peso = r.peso;
    tronco.IsoInt = r.isoInt;
    tronco.IsoExt = r.isoExt;
    return std::nullopt;
}

} // namespace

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
    if (tronco.Isolamento == "S" && !areeIsolamento(tronco, interna, esterna))
        tronco.IsoExt.reset();
    else
        tronco.IsoExt = esterna;
}

std::optional<std::string> calcolaTronco(Tronco& tronco, const Costanti& costanti) {
    Risultati r;
    std::optional<std::string> problema;
    switch (genere(tronco)) {
    case Genere::Rettangolare:
        problema = rettangolare(tronco, costanti, r);
        break;
    case Genere::Circolare:
        problema = circolare(tronco, costanti, r);
        break;
    case Genere::PezzoSpeciale:
        if (const Pezzo* pezzo = pezzoDi(tronco))
            return calcolaRigaPezzo(tronco, *pezzo, costanti);
        return std::nullopt;
    case Genere::Sconosciuto:
        return std::nullopt;
    }

    if (problema) {
        cancellaRisultati(tronco);
        return problema;
    }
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
    const double staffaggio = roundHalfEven(computo.Totale / 100 * computo.Percentuale);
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
    if (computo.Indice < 0)
        computo.Indice = 0;
    while (computo.Indice <= computo.NumTronchi) {
        if (auto problema = calcolaTronco(computo.Tronchi[computo.Indice], costanti))
            risultato.problemi.push_back({computo.Indice, std::move(*problema)});
        ++computo.Indice;
        if (computo.Modalita == ModalitaModifica)
            break;
    }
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
