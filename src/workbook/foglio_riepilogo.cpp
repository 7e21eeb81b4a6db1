// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbook/foglio_riepilogo.h"

#include "common/decimali.h"
#include "computation/riepilogo.h"
#include "formats/esportazione_csv.h"
#include "workbook/foglio_tronchi.h"

#include <algorithm>
#include <array>

namespace quintavo {

namespace {

constexpr int PrimaRiga = 2;

// The columns after the class: the column of Tronchi each adds up, over which rows, and the summary's own value
// of it, which the cell holds as its result.
struct Colonna {
    std::string_view intestazione;
    int tronchi;
    std::string_view voce; // only the rows of that kind of line; empty: every row
    RigheRiepilogo righe;
    double RigaRiepilogo::*campo;
};

constexpr std::array<Colonna, 5> Colonne = {{
    {"Tronchi (kg)", colonne_tronchi::Peso, VoceTronco, RigheRiepilogo::Tronchi, &RigaRiepilogo::peso},
    {"Pezzi speciali (kg)", colonne_tronchi::Peso, VocePezzo, RigheRiepilogo::Pezzi, &RigaRiepilogo::peso},
    {"Peso (kg)", colonne_tronchi::Peso, "", RigheRiepilogo::Tutte, &RigaRiepilogo::peso},
    {"IsoINT (mq)", colonne_tronchi::IsoInt, "", RigheRiepilogo::Tutte, &RigaRiepilogo::isoInt},
    {"IsoEXT (mq)", colonne_tronchi::IsoExt, "", RigheRiepilogo::Tutte, &RigaRiepilogo::isoExt},
}};

// The columns the estimate's totals are taken from.
constexpr std::size_t ColonnaPeso = 2, ColonnaIsoInt = 3, ColonnaIsoExt = 4;

std::string virgolette(std::string_view t) { return "\"" + std::string(t) + "\""; }

// The three summaries the columns take their values from: every row, the sections', the fittings'.
class Somme {
public:
    explicit Somme(const Computo& computo)
        : tutte_(riepilogoSpessori(computo)), tronchi_(riepilogoSpessori(computo, RigheRiepilogo::Tronchi)),
          pezzi_(riepilogoSpessori(computo, RigheRiepilogo::Pezzi)) {}

    const RiepilogoSpessori& tutte() const { return tutte_; }

    double valore(const Colonna& c, std::string_view spessore) const {
        const auto& righe = di(c.righe).righe;
        const auto riga =
            std::find_if(righe.begin(), righe.end(), [&](const RigaRiepilogo& r) { return r.spessore == spessore; });
        return riga == righe.end() ? 0 : alDecimo((*riga).*c.campo);
    }
    double totale(const Colonna& c) const { return alDecimo(di(c.righe).totale.*c.campo); }

private:
    const RiepilogoSpessori& di(RigheRiepilogo quali) const {
        return quali == RigheRiepilogo::Tronchi ? tronchi_ : quali == RigheRiepilogo::Pezzi ? pezzi_ : tutte_;
    }

    RiepilogoSpessori tutte_, tronchi_, pezzi_;
};

class Scrittura {
public:
    Scrittura(const Computo& computo, Riepilogo& r) : computo_(computo), r_(r), somme_(computo) {}

    void classi() {
        Foglio& f = r_.foglio;
        f.testo(0, 0, "Riepilogo per spessore", Formato::Titolo);
        f.testo(1, 0, "Spessore (mm)", Formato::Intestazione);
        for (std::size_t k = 0; k < Colonne.size(); ++k)
            f.testo(1, int(k) + 1, std::string(Colonne[k].intestazione), Formato::Intestazione);
        int riga = PrimaRiga;
        for (const RigaRiepilogo& classe : somme_.tutte().righe)
            r_.righe.emplace_back(classe.spessore, riga++);
        totale_ = riga;
        // The totals first, since the row of the other thicknesses is what they leave.
        f.testo(totale_, 0, "Totale", Formato::Grassetto);
        for (std::size_t k = 0; k < Colonne.size(); ++k)
            f.formula(totale_, int(k) + 1, "ROUND(" + somma(k, "") + ",1)", somme_.totale(Colonne[k]), Formato::Decimi);
        for (const auto& [spessore, riga] : r_.righe) {
            if (const auto mm = millimetri(spessore))
                f.numero(riga, 0, *mm, Formato::Numero);
            else
                f.testo(riga, 0, spessore);
            for (std::size_t k = 0; k < Colonne.size(); ++k)
                f.formula(riga, int(k) + 1, "ROUND(" + formula(k, spessore, riga) + ",1)",
                          somme_.valore(Colonne[k], spessore), Formato::Decimi);
        }
    }

    void totali() {
        Foglio& f = r_.foglio;
        int riga = totale_ + 2;
        f.testo(riga++, 0, "Totali del computo", Formato::Titolo);
        const auto voce = [&](const char* etichetta) {
            f.testo(riga, 0, etichetta);
            return riga++;
        };
        // A total of the estimate as the summary's total row has it.
        const auto dalTotale = [&](int riga, std::size_t k) {
            f.formula(riga, 1, riferimento(totale_, int(k) + 1), somme_.totale(Colonne[k]), Formato::Decimi);
        };
        const int netto = voce("Totale netto (kg)");
        dalTotale(netto, ColonnaPeso);
        f.numero(voce("Percentuale staffaggio (%)"), 1, computo_.Percentuale, Formato::Numero);
        // The supports are the program's own whole kilograms, rounded as it rounds them or typed.
        r_.staffaggio = voce("Staffaggio (kg)");
        f.numero(r_.staffaggio, 1, computo_.Staffaggio, Formato::Decimi);
        r_.lordo = voce("Totale lordo (kg)");
        f.formula(r_.lordo, 1, "ROUND(" + riferimento(netto, 1) + "+" + riferimento(r_.staffaggio, 1) + ",1)",
                  alDecimo(somme_.totale(Colonne[ColonnaPeso]) + computo_.Staffaggio), Formato::Decimi);
        r_.isoInt = voce("Isolamento interno (mq)");
        dalTotale(r_.isoInt, ColonnaIsoInt);
        r_.isoExt = voce("Isolamento esterno (mq)");
        dalTotale(r_.isoExt, ColonnaIsoExt);
    }

private:
    std::string intervallo(int colonna) const {
        return quintavo::colonna(FoglioTronchi, colonna, 1, computo_.NumTronchi);
    }

    // The sum of column k over the rows of its kind of line; with a criterion, over those of that thickness too.
    std::string somma(std::size_t k, const std::string& criterio) const {
        const Colonna& c = Colonne[k];
        const std::string valori = intervallo(c.tronchi);
        if (c.voce.empty())
            return criterio.empty()
                       ? "SUM(" + valori + ")"
                       : "SUMIF(" + intervallo(colonne_tronchi::Spessore) + "," + criterio + "," + valori + ")";
        std::string formula = "SUMIFS(" + valori + "," + intervallo(colonne_tronchi::Voce) + "," + virgolette(c.voce);
        if (!criterio.empty())
            formula += "," + intervallo(colonne_tronchi::Spessore) + "," + criterio;
        return formula + ")";
    }

    std::string formula(std::size_t k, const std::string& spessore, int riga) const {
        if (spessore == SenzaSpessore) {
            // The rows with no thickness at all; SUMIF's criterion for an empty cell differs between programs.
            std::string prodotto = "(" + intervallo(colonne_tronchi::Spessore) + "=\"\")";
            if (!Colonne[k].voce.empty())
                prodotto += "*(" + intervallo(colonne_tronchi::Voce) + "=" + virgolette(Colonne[k].voce) + ")";
            return "SUMPRODUCT(" + prodotto + "*" + intervallo(Colonne[k].tronchi) + ")";
        }
        if (spessore == AltriSpessori) {
            // What the classes and the rows with no thickness leave of the total.
            std::string resto = riferimento(totale_, int(k) + 1);
            const int classi = int(std::count_if(r_.righe.begin(), r_.righe.end(), [](const auto& r) {
                return r.first != AltriSpessori && r.first != SenzaSpessore;
            }));
            if (classi > 0)
                resto += "-SUM(" + riferimento(PrimaRiga, int(k) + 1) + ":" +
                         riferimento(PrimaRiga + classi - 1, int(k) + 1) + ")";
            if (riga + 1 < totale_)
                resto += "-" + riferimento(riga + 1, int(k) + 1);
            return resto;
        }
        return somma(k, riferimento(riga, 0, true));
    }

    const Computo& computo_;
    Riepilogo& r_;
    Somme somme_;
    int totale_ = 0;
};

} // namespace

int Riepilogo::riga(std::string_view spessore) const {
    const auto trovata = std::find_if(righe.begin(), righe.end(), [&](const auto& r) { return r.first == spessore; });
    return trovata == righe.end() ? -1 : trovata->second;
}

double alDecimo(double valore) { return double(scaledDecimal(valore, 1).value_or(0)) / 10; }

Riepilogo foglioRiepilogo(const Computo& computo) {
    Riepilogo r;
    r.foglio.nome = FoglioRiepilogo;
    r.foglio.larghezze = {28, 14, 20, 12, 13, 13};
    r.foglio.righeFisse = 2;
    Scrittura scrittura(computo, r);
    scrittura.classi();
    scrittura.totali();
    return r;
}

} // namespace quintavo
