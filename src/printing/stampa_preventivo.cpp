// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/stampa_preventivo.h"

#include "computation/preventivo.h"
#include "printing/carta_intestata.h"
#include "printing/measuring_surface.h"
#include "printing/page_flow.h"
#include "printing/tabella_preventivo.h"
#include "printing/text_wrap.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace quintavo {

namespace {

// The client's block stands at the right, over the totals box.
constexpr double ClienteDalMargineDestro = 4450;
constexpr double SpazioTraColonne = 300;
constexpr double SpazioDopoDestinatario = 350;
constexpr double SpazioDopoOggetto = 400;
constexpr double SpazioPrimaCondizioni = 450;
constexpr double SpazioPrimaAccettazione = 600;
constexpr double SpazioPerFirmare = 1000;
constexpr double SpessoreFirma = 10;

// Sizes of type and the steps between their lines.
struct Carattere {
    double punti, passo;
    bool grassetto = false;
};
constexpr Carattere Titolo{14, 400, true};
constexpr Carattere Testo{10, 250};
constexpr Carattere TestoGrassetto{10, 250, true};
constexpr Carattere Cliente{11, 280, true};
constexpr Carattere Piccolo{9, 230};

struct Documento {
    const Computo& computo;
    const Prezzi& prezzi;
    const DatiAzienda& azienda;
    const Preventivo& preventivo;
};

std::string titolo(const DatiPreventivo& dati) {
    return dati.Numero.empty() ? "Preventivo" : "Preventivo n. " + dati.Numero;
}

// A text broken to fit between x and the right margin, or the right edge given, a line after another.
void stampaACapo(PageFlow& flow, double x, const Carattere& carattere, const std::string& testo,
                 std::optional<double> destra = std::nullopt) {
    flow.font(carattere.punti, carattere.grassetto);
    for (const std::string& riga : wrapText(testo, destra.value_or(flow.right()) - x,
                                            [&](std::string_view t) { return flow.surface().textWidth(t); })) {
        flow.keepTogether(carattere.passo);
        flow.text(x, riga);
        flow.moveDown(carattere.passo);
    }
}

// The quote's number and date at the left, the client at the right, then the subject across the page.
void stampaDestinatario(PageFlow& flow, const Computo& computo) {
    const DatiPreventivo& dati = computo.Preventivo;
    const double alto = flow.y();
    const double x = flow.right() - ClienteDalMargineDestro;
    stampaACapo(flow, flow.left(), Titolo, titolo(dati), x - SpazioTraColonne);
    const std::string data = dati.Data.empty() ? computo.Data : dati.Data;
    if (!data.empty())
        stampaACapo(flow, flow.left(), Testo, "Data: " + data, x - SpazioTraColonne);
    const double sinistra = flow.y();

    flow.moveTo(alto);
    if (!computo.Cliente.empty() || !dati.Indirizzo1.empty() || !dati.Indirizzo2.empty())
        stampaACapo(flow, x, Piccolo, "Spett.le");
    for (const auto& [carattere, riga] :
         {std::pair{Cliente, &computo.Cliente}, std::pair{Testo, &dati.Indirizzo1}, std::pair{Testo, &dati.Indirizzo2}})
        if (!riga->empty())
            stampaACapo(flow, x, carattere, *riga);
    flow.moveTo(std::max(flow.y(), sinistra) + SpazioDopoDestinatario);

    // The subject hangs from its label.
    const std::string oggetto = dati.Oggetto.empty() ? oggettoProposto(computo.Cantiere) : dati.Oggetto;
    const double y = flow.y();
    flow.font(TestoGrassetto.punti, true);
    const std::string etichetta = "Oggetto:";
    flow.text(flow.left(), etichetta);
    const double xOggetto = flow.left() + flow.surface().textWidth(etichetta + " ");
    flow.moveTo(y);
    stampaACapo(flow, xOggetto, Testo, oggetto);
    flow.moveDown(SpazioDopoOggetto);
}

// The price list's conditions, then the firm's validity and payment terms.
void stampaCondizioni(PageFlow& flow, const Prezzi& prezzi, const DatiAzienda& azienda) {
    std::vector<std::string> righe = righeCondizioni(prezzi);
    if (azienda.ValiditaGiorni > 0)
        righe.push_back("Validità dell'offerta: " + std::to_string(azienda.ValiditaGiorni) +
                        (azienda.ValiditaGiorni == 1 ? " giorno" : " giorni"));
    if (!azienda.Pagamento.empty())
        righe.push_back("Pagamento: " + azienda.Pagamento);
    if (righe.empty())
        return;
    flow.moveDown(SpazioPrimaCondizioni);
    // The heading with its first line.
    flow.keepTogether(TestoGrassetto.passo + Piccolo.passo);
    stampaACapo(flow, flow.left(), TestoGrassetto, "Condizioni");
    for (const std::string& riga : righe)
        stampaACapo(flow, flow.left(), Piccolo, riga);
}

void stampaAccettazione(PageFlow& flow) {
    flow.moveDown(SpazioPrimaAccettazione);
    flow.keepTogether(Testo.passo + SpazioPerFirmare);
    const double x = flow.right() - ClienteDalMargineDestro;
    stampaACapo(flow, x, Testo, "Per accettazione");
    flow.moveDown(SpazioPerFirmare);
    flow.surface().drawLine(x, flow.y(), flow.right(), flow.y(), SpessoreFirma);
}

// Under the table: the totals, the conditions and the room to sign.
void stampaChiusura(PageFlow& flow, const Documento& documento) {
    stampaTotaliPreventivo(flow, documento.preventivo, documento.prezzi.Sconto != 0);
    stampaCondizioni(flow, documento.prezzi, documento.azienda);
    stampaAccettazione(flow);
}

// How tall the closing is, measured from the top of a page of its own.
double altezzaChiusura(PageSurface& pagina, const Documento& documento) {
    MeasuringSurface misura(pagina);
    PageFlow prova(misura, 0);
    stampaChiusura(prova, documento);
    return prova.y() - PageFlow::Top;
}

// The whole document on the surface; how many pages it took.
int stampaDocumento(PageSurface& pagina, const Documento& documento, int pagine) {
    const double chiusura = altezzaChiusura(pagina, documento);
    PageFlow flow(pagina, pagine);
    stampaCartaIntestata(flow, documento.azienda, documento.computo.Societa);
    stampaDestinatario(flow, documento.computo);
    flow.setHeading([&] {
        stampaACapo(flow, flow.left(), Piccolo, titolo(documento.computo.Preventivo) + " (segue)");
        flow.moveDown(SpazioDopoOggetto);
    });
    stampaVociPreventivo(flow, documento.preventivo);
    // The client signs for the totals: "Per accettazione" goes on their page.
    flow.keepTogether(chiusura);
    stampaChiusura(flow, documento);
    flow.finish();
    return flow.page();
}

} // namespace

std::optional<Errore> StampaPreventivo(PageSurface& pagina, const Computo& computo, const Prezzi& prezzi,
                                       const DatiAzienda& azienda) {
    const auto preventivo = calcolaPreventivo(computo, prezzi);
    if (!preventivo)
        return Errore{std::string(PreventivoImpossibile)};
    const Documento documento{computo, prezzi, azienda, *preventivo};
    // A dry run first, to number the pages "of M".
    MeasuringSurface misura(pagina);
    const int pagine = stampaDocumento(misura, documento, 0);
    stampaDocumento(pagina, documento, pagine);
    return pagina.endDocument();
}

} // namespace quintavo
