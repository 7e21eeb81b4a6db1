// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/tabella_preventivo.h"

#include "common/decimali.h"
#include "printing/text_wrap.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace quintavo {

namespace {

// The columns after the description, right-aligned at their distance from the right margin.
struct Colonna {
    std::string_view intestazione;
    double dalMargineDestro;
};
constexpr std::array<Colonna, 3> Colonne = {{{"Quantità", 3700}, {"Prezzo unitario", 1900}, {"Importo", 100}}};
// The description starts a little in from the band's edge and stops short of the widest quantity, "1.234.567,8 kg".
constexpr double RientroVoce = 100;
constexpr double FineVoceDalMargineDestro = 5300;

constexpr double PuntiIntestazione = 9;
constexpr double AltezzaFascia = 330;
constexpr double TestoNellaFascia = 75;
constexpr double GrigioFascia = 0.85;
constexpr double SpazioSottoFascia = 400;

constexpr double PuntiVoci = 10;
constexpr double PassoVoci = 240;
constexpr double SpazioTraVoci = 80;
constexpr double SpessoreFine = 10;

constexpr double PuntiTotali = 10;
constexpr double PassoTotali = 280;
constexpr double EtichetteDalMargineDestro = 4300;
constexpr double BoxDalMargineDestro = 4450;
constexpr double SpessoreBox = 15;
constexpr double SpazioPrimaBox = 70;
// Inside the box: its margin, and the total in larger type under a rule with room on either side.
constexpr double MargineBox = 110;
constexpr double SopraRigaTotale = 40;
constexpr double SottoRigaTotale = 90;
constexpr double SpessoreRigaTotale = 8;
constexpr double PuntiTotale = 11;
constexpr double AltezzaTotale = 270;
constexpr double AltezzaBox = 2 * MargineBox + 2 * PassoTotali + SopraRigaTotale + SottoRigaTotale + AltezzaTotale;

double destraDi(const PageFlow& flow, const Colonna& colonna) { return flow.right() - colonna.dalMargineDestro; }

void stampaIntestazione(PageFlow& flow) {
    flow.surface().fillBox(flow.left(), flow.y(), flow.right() - flow.left(), AltezzaFascia, GrigioFascia);
    flow.moveDown(TestoNellaFascia);
    flow.font(PuntiIntestazione, true);
    flow.text(flow.left() + RientroVoce, "Descrizione");
    for (const Colonna& colonna : Colonne)
        flow.textRight(destraDi(flow, colonna), colonna.intestazione);
    flow.moveDown(SpazioSottoFascia - TestoNellaFascia);
}

std::string prezzoUnitario(const RigaPreventivo& voce) {
    return voce.prezzo ? "\u20ac " + italianDecimalText(*voce.prezzo, DecimaliPrezzi, 2, true) : "";
}

// A line of the table: the description on as many lines as it needs, the numbers beside its first line. A row
// stays on one page; one taller than a page goes a line at a time.
void stampaVoce(PageFlow& flow, const RigaPreventivo& voce) {
    flow.font(PuntiVoci);
    const std::array<std::string, Colonne.size()> numeri = {testoQuantita(voce, true) + " " + voce.unita,
                                                            prezzoUnitario(voce), euroText(voce.importo)};
    // A quantity wider than the column's widest still leaves the description clear of it.
    const double x = flow.left() + RientroVoce;
    const double fine =
        std::min(flow.right() - FineVoceDalMargineDestro,
                 destraDi(flow, Colonne.front()) - flow.surface().textWidth(numeri.front()) - RientroVoce);
    const std::vector<std::string> righe =
        wrapText(voce.voce, fine - x, [&](std::string_view t) { return flow.surface().textWidth(t); });
    flow.keepTogether(double(righe.size()) * PassoVoci);
    for (std::size_t i = 0; i < Colonne.size(); ++i)
        flow.textRight(destraDi(flow, Colonne[i]), numeri[i]);
    for (std::size_t i = 0; i < righe.size(); ++i) {
        if (i > 0)
            flow.keepTogether(PassoVoci);
        flow.text(x, righe[i]);
        flow.moveDown(PassoVoci);
    }
    flow.moveDown(SpazioTraVoci);
}

// A label at the left of the totals, its amount under the amounts of the table.
void stampaTotale(PageFlow& flow, const std::string& etichetta, const std::string& importo) {
    flow.text(flow.right() - EtichetteDalMargineDestro, etichetta);
    flow.textRight(destraDi(flow, Colonne.back()), importo);
}

} // namespace

void stampaVociPreventivo(PageFlow& flow, const Preventivo& preventivo) {
    const std::function<void()> intestazionePagina = flow.heading();
    // The heading with the first row at least: never alone at the foot of a page.
    flow.keepTogether(SpazioSottoFascia + PassoVoci);
    stampaIntestazione(flow);
    flow.setHeading([&] {
        if (intestazionePagina)
            intestazionePagina();
        stampaIntestazione(flow);
    });
    for (const RigaPreventivo& voce : preventivo.righe)
        stampaVoce(flow, voce);
    flow.setHeading(intestazionePagina);
    flow.surface().drawLine(flow.left(), flow.y(), flow.right(), flow.y(), SpessoreFine);
}

void stampaTotaliPreventivo(PageFlow& flow, const Preventivo& preventivo, bool conSconto) {
    flow.moveDown(PassoTotali / 2);
    flow.keepTogether((conSconto ? 2 * PassoTotali + SpazioPrimaBox : 0) + AltezzaBox);
    flow.font(PuntiTotali);
    if (conSconto) {
        for (const auto& [voce, importo] :
             {std::pair{preventivo.subtotale.voce, euroText(preventivo.subtotale.centesimi)},
              std::pair{preventivo.sconto.voce, "\u2212 " + euroText(-preventivo.sconto.centesimi)}}) {
            stampaTotale(flow, voce, importo);
            flow.moveDown(PassoTotali);
        }
        flow.moveDown(SpazioPrimaBox);
    }

    const double xBox = flow.right() - BoxDalMargineDestro;
    flow.surface().drawBox(xBox, flow.y(), flow.right() - xBox, AltezzaBox, SpessoreBox);
    flow.moveDown(MargineBox);
    for (const Importo* importo : {&preventivo.imponibile, &preventivo.iva}) {
        stampaTotale(flow, importo->voce, euroText(importo->centesimi));
        flow.moveDown(PassoTotali);
    }
    flow.moveDown(SopraRigaTotale);
    flow.surface().drawLine(xBox, flow.y(), flow.right(), flow.y(), SpessoreRigaTotale);
    flow.moveDown(SottoRigaTotale);
    flow.font(PuntiTotale, true);
    stampaTotale(flow, preventivo.totale.voce, euroText(preventivo.totale.centesimi));
    flow.moveDown(AltezzaTotale + MargineBox);
}

} // namespace quintavo
