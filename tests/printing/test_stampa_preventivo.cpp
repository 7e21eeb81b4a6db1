// SPDX-License-Identifier: GPL-3.0-or-later
#include "computation/preventivo.h"
#include "computo_di_prova.h"
#include "printing/carta_intestata.h"
#include "printing/page_flow.h"
#include "printing/recording_surface.h"
#include "printing/report_texts.h"
#include "printing/stampa_preventivo.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace quintavo {
namespace {

using Kind = RecordingSurface::Kind;
using Operation = RecordingSurface::Operation;

constexpr double Sinistra = PageFlow::Margin;
constexpr double Destra = A4PrintableWidthTwips - PageFlow::Margin;

Tronco troncoPreventivo(const char* spessore, double peso, double isoInt) {
    Tronco t;
    t.Tipo = "R", t.Larghezza = 500, t.Altezza = 300, t.Lunghezza = 1.5, t.Montaggio = "F", t.Isolamento = "S";
    t.Spessore = spessore, t.Peso = peso, t.IsoInt = isoInt, t.IsoExt = isoInt + 0.3;
    return t;
}

// Two sections and the three extra items of a real quote: grilles, transport and hours of work.
std::unique_ptr<Computo> computoPreventivo() {
    auto c = test::computoDiProva();
    c->Tronchi[1] = troncoPreventivo("8/10", 1250.4, 4.8);
    c->Tronchi[2] = troncoPreventivo("6/10", 12.3, 2.4);
    c->NumTronchi = 2;
    c->Totale = 1262.7, c->Staffaggio = 13, c->TotaleLordo = 1275.7, c->TotaleIsolamento = 7.2;
    c->Preventivo.Numero = "2026/14";
    c->Preventivo.Indirizzo1 = "Via Garibaldi 12";
    c->Preventivo.Indirizzo2 = "10122 Torino (TO)";
    c->Preventivo.Voci = {{"Griglia di mandata 400\u00d7200", "n.", 1200, 385000},
                          {"Trasporto", "a corpo", 100, 2500000},
                          {"Manodopera", "ore", 1600, 320000}};
    return c;
}

Prezzi prezziPreventivo() {
    Prezzi p;
    p.Lamiera6 = 23500, p.Lamiera8 = 21250, p.Staffaggio = 31000, p.Posa = 12000, p.Isolamento = 185000;
    p.Sconto = 50000;
    p.Condizioni = "Consegna: 4 settimane.\n\nEsclusi i ponteggi.";
    return p;
}

DatiAzienda aziendaPreventivo() {
    DatiAzienda a;
    a.Nome = "Lamiere Bianchi S.n.c.";
    a.Indirizzo1 = "Via dell'Industria 8";
    a.Indirizzo2 = "10040 Druento (TO)";
    a.PartitaIva = "01234567890";
    a.CodiceFiscale = "BNCLRD70A01L219X";
    a.Telefono = "011 998 7766";
    a.Email = "preventivi@lamierebianchi.it";
    a.Logo = "logo.png";
    a.ValiditaGiorni = 60;
    a.Pagamento = "Bonifico a 60 giorni data fattura";
    return a;
}

struct Stampato {
    RecordingSurface superficie;
    std::vector<Operation> testi;
};

std::unique_ptr<Stampato> stampa(const Computo& c, const Prezzi& p, const DatiAzienda& a,
                                 std::optional<PictureSize> logo = PictureSize{600, 240}) {
    auto s = std::make_unique<Stampato>();
    if (logo)
        s->superficie.addPicture("logo.png", *logo);
    EXPECT_FALSE(StampaPreventivo(s->superficie, c, p, a));
    s->testi = s->superficie.texts();
    return s;
}

// The first text printed that is exactly this one.
const Operation& testo(const Stampato& s, const std::string& cercato) {
    const auto trovato = std::find_if(s.testi.begin(), s.testi.end(), [&](const auto& o) { return o.text == cercato; });
    static const Operation nessuno{Kind::Text, 0, -1, -1, "", 0, false, "(non stampato)"};
    EXPECT_NE(trovato, s.testi.end()) << cercato;
    return trovato == s.testi.end() ? nessuno : *trovato;
}

bool stampato(const Stampato& s, const std::string& cercato) {
    return std::any_of(s.testi.begin(), s.testi.end(), [&](const auto& o) { return o.text == cercato; });
}

// Where a text ends as the recording surface measures it.
double fine(const Operation& o) { return o.x + double(characterCount(o.text)) * o.fontSize * 10; }

// What was printed at the height of the given text, on its page, left to right.
std::vector<Operation> allaStessaAltezza(const Stampato& s, const Operation& primo) {
    std::vector<Operation> stessa;
    std::copy_if(s.testi.begin(), s.testi.end(), std::back_inserter(stessa),
                 [&](const auto& o) { return o.page == primo.page && o.y == primo.y; });
    std::sort(stessa.begin(), stessa.end(), [](const auto& a, const auto& b) { return a.x < b.x; });
    return stessa;
}

std::vector<std::string> riga(const Stampato& s, const Operation& primo) {
    std::vector<std::string> testi;
    for (const Operation& o : allaStessaAltezza(s, primo))
        testi.push_back(o.text);
    return testi;
}

Operation unico(const Stampato& s, Kind kind) {
    const auto trovati = s.superficie.operationsOf(kind);
    EXPECT_EQ(trovati.size(), 1u) << int(kind);
    return trovati.empty() ? Operation{kind, 0, 0, 0, "", 0, false, ""} : trovati.front();
}

// The logo fills its box as far as its proportions let it, at the top left; the firm's lines stand beside it and
// the rule runs under both.
TEST(CartaIntestata, TheLogoFitsItsBoxAndTheFirmsLinesStandBesideIt) {
    const struct {
        std::optional<PictureSize> logo;
        double larghezza, altezza; // drawn; 0 for no picture
    } casi[] = {
        {PictureSize{600, 240}, LarghezzaLogo, 1040},      // a wide logo takes the box's width
        {PictureSize{300, 300}, AltezzaLogo, AltezzaLogo}, // a square one its height
        {PictureSize{40, 10}, LarghezzaLogo, 650},         // a small one is enlarged
        {std::nullopt, 0, 0},                              // a missing or unreadable picture is left out
    };
    const auto c = computoPreventivo();
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.larghezza);
        const auto s = stampa(*c, prezziPreventivo(), aziendaPreventivo(), caso.logo);
        const auto immagini = s->superficie.operationsOf(Kind::Picture);
        ASSERT_EQ(immagini.size(), caso.logo ? 1u : 0u);
        if (caso.logo) {
            EXPECT_EQ((std::vector<double>{immagini[0].x, immagini[0].y, immagini[0].x2, immagini[0].y2}),
                      (std::vector<double>{Sinistra, PageFlow::Top, Sinistra + caso.larghezza,
                                           PageFlow::Top + caso.altezza}));
        }

        const double x = caso.logo ? Sinistra + caso.larghezza + 300 : Sinistra;
        const Operation& nome = testo(*s, "Lamiere Bianchi S.n.c.");
        EXPECT_EQ(nome.x, x);
        EXPECT_EQ(nome.y, PageFlow::Top);
        EXPECT_TRUE(nome.bold);
        EXPECT_EQ(nome.fontName, "Arial");
        double y = nome.y;
        for (const std::string riga :
             {"Via dell'Industria 8", "10040 Druento (TO)", "P.IVA 01234567890 \u00b7 C.F. BNCLRD70A01L219X",
              "Tel. 011 998 7766 \u00b7 preventivi@lamierebianchi.it"}) {
            const Operation& o = testo(*s, riga);
            EXPECT_EQ(o.x, x) << riga;
            EXPECT_GT(o.y, y) << riga;
            EXPECT_FALSE(o.bold) << riga;
            y = o.y;
        }
        EXPECT_FALSE(stampato(*s, c->Societa));

        const Operation linea = s->superficie.operationsOf(Kind::Line).front();
        EXPECT_EQ(linea.x, Sinistra);
        EXPECT_EQ(linea.x2, Destra);
        EXPECT_EQ(linea.y, linea.y2);
        EXPECT_GT(linea.y, y + RecordingSurface::lineHeight(9));
        EXPECT_GT(linea.y, PageFlow::Top + caso.altezza);
    }
}

// Only the firm's fields that are set print, without blank lines or separators left over; without any the company
// text of the parameters stands in the name's place.
TEST(CartaIntestata, OnlyTheFieldsSetAndTheCompanyTextWithoutFirmData) {
    DatiAzienda soloTelefono;
    soloTelefono.Nome = "Bianchi", soloTelefono.Telefono = "011 1", soloTelefono.Email = "b@b.it";
    DatiAzienda soloCodice;
    soloCodice.Nome = "Bianchi", soloCodice.CodiceFiscale = "BNC", soloCodice.Indirizzo2 = "Druento";
    DatiAzienda soloLogo;
    soloLogo.Logo = "logo.png";
    const struct {
        DatiAzienda azienda;
        std::vector<std::string> righe;
        bool logo;
    } casi[] = {
        {DatiAzienda{}, {"Arvenno - Canalizzazioni in lamiera"}, false},
        {soloTelefono, {"Bianchi", "Tel. 011 1 \u00b7 b@b.it"}, false},
        {soloCodice, {"Bianchi", "Druento", "C.F. BNC"}, false},
        {soloLogo, {}, true},
    };
    const auto c = computoPreventivo();
    for (const auto& caso : casi) {
        const auto s = stampa(*c, prezziPreventivo(), caso.azienda);
        const double riga = s->superficie.operationsOf(Kind::Line).front().y;
        std::vector<std::string> sopra;
        for (const Operation& o : s->testi)
            if (o.y < riga)
                sopra.push_back(o.text);
        EXPECT_EQ(sopra, caso.righe) << caso.azienda.Nome;
        EXPECT_EQ(s->superficie.operationsOf(Kind::Picture).size(), caso.logo ? 1u : 0u);
        if (!caso.righe.empty()) {
            const Operation& primo = testo(*s, caso.righe.front());
            EXPECT_EQ(primo.x, caso.logo ? Sinistra + LarghezzaLogo + 300 : Sinistra);
            EXPECT_TRUE(primo.bold);
        }
    }
}

// The quote's number and date at the left, the client with the quote's address at the right from the same height,
// and the subject under both; the estimate's date and the proposed subject when the quote's data has none.
TEST(StampaPreventivo, NumberDateClientAndSubject) {
    const struct {
        std::string numero, data, oggetto;
        std::string titolo, rigaData, oggettoStampato;
    } casi[] = {
        {"2026/14", "20/12/2026", "Canali della cucina", "Preventivo n. 2026/14", "Data: 20/12/2026",
         "Canali della cucina"},
        {"", "", "", "Preventivo", "Data: 01/02/2003", oggettoProposto("Via Roma 1")},
    };
    for (const auto& caso : casi) {
        auto c = computoPreventivo();
        c->Preventivo.Numero = caso.numero, c->Preventivo.Data = caso.data, c->Preventivo.Oggetto = caso.oggetto;
        const auto s = stampa(*c, prezziPreventivo(), aziendaPreventivo());

        const Operation& titolo = testo(*s, caso.titolo);
        EXPECT_EQ(titolo.x, Sinistra);
        EXPECT_TRUE(titolo.bold);
        const Operation& data = testo(*s, caso.rigaData);
        EXPECT_EQ(data.x, Sinistra);
        EXPECT_GT(data.y, titolo.y);

        const Operation& spettabile = testo(*s, "Spett.le");
        EXPECT_EQ(spettabile.y, titolo.y);
        EXPECT_GT(spettabile.x, fine(titolo) + 1000);
        double y = spettabile.y;
        for (const std::string riga : {"Rossi S.r.l.", "Via Garibaldi 12", "10122 Torino (TO)"}) {
            const Operation& o = testo(*s, riga);
            EXPECT_EQ(o.x, spettabile.x) << riga;
            EXPECT_GT(o.y, y) << riga;
            EXPECT_EQ(o.bold, riga == "Rossi S.r.l.") << riga;
            y = o.y;
        }

        const Operation& etichetta = testo(*s, "Oggetto:");
        EXPECT_EQ(etichetta.x, Sinistra);
        EXPECT_GT(etichetta.y, y);
        EXPECT_TRUE(etichetta.bold);
        EXPECT_EQ(riga(*s, etichetta), (std::vector<std::string>{"Oggetto:", caso.oggettoStampato}));
        EXPECT_GT(testo(*s, caso.oggettoStampato).x, fine(etichetta));
        EXPECT_LT(etichetta.y, testo(*s, "Descrizione").y);
    }
}

// Every line of the quote with its quantity and unit, unit price and amount, the numbers right-aligned under their
// headings on the grey band; one page, so no page numbers.
TEST(StampaPreventivo, TheTableOfTheQuotesLines) {
    const auto s = stampa(*computoPreventivo(), prezziPreventivo(), aziendaPreventivo());
    const std::vector<std::vector<std::string>> attese = {
        {"Descrizione", "Quantità", "Prezzo unitario", "Importo"},
        {"Lamiera 6/10", "12,3 kg", "€ 2,35", "€ 28,91"},
        {"Lamiera 8/10", "1.250,4 kg", "€ 2,125", "€ 2.657,10"},
        {"Staffaggio", "13,0 kg", "€ 3,10", "€ 40,30"},
        {"Posa in opera (peso lordo)", "1.275,7 kg", "€ 1,20", "€ 1.530,84"},
        {"Isolamento interno", "7,2 mq", "€ 18,50", "€ 133,20"},
        {"Griglia di mandata 400×200", "12 n.", "€ 38,50", "€ 462,00"},
        {"Trasporto", "1 a corpo", "€ 250,00", "€ 250,00"},
        {"Manodopera", "16 ore", "€ 32,00", "€ 512,00"},
    };
    const Operation& intestazione = testo(*s, "Descrizione");
    std::vector<double> fini;
    double y = intestazione.y - 1;
    for (const auto& attesa : attese) {
        const Operation& voce = testo(*s, attesa.front());
        EXPECT_EQ(riga(*s, voce), attesa);
        EXPECT_EQ(voce.x, intestazione.x) << attesa.front();
        EXPECT_GT(voce.y, y) << attesa.front();
        y = voce.y;
        // The ends of the numbers, the same on every row as on the heading's.
        const std::vector<Operation> campi = allaStessaAltezza(*s, voce);
        std::vector<double> questa;
        for (auto campo = campi.begin() + 1; campo != campi.end(); ++campo) {
            questa.push_back(fine(*campo));
            EXPECT_EQ(campo->bold, &attesa == &attese.front()) << campo->text;
        }
        if (fini.empty())
            fini = questa;
        EXPECT_EQ(questa, fini) << attesa.front();
    }
    EXPECT_EQ(fini.back(), Destra - 100);

    const Operation fascia = s->superficie.operationsOf(Kind::Fill).front();
    EXPECT_EQ((std::vector<double>{fascia.x, fascia.x2}), (std::vector<double>{Sinistra, Destra}));
    EXPECT_LT(fascia.y, intestazione.y);
    EXPECT_GT(fascia.y2, intestazione.y + RecordingSurface::lineHeight(intestazione.fontSize) / 2);
    EXPECT_LT(fascia.y2, testo(*s, "Lamiera 6/10").y);
    EXPECT_LT(fascia.grey, 1);
    EXPECT_GT(fascia.grey, 0.5);

    EXPECT_EQ(s->superficie.pages(), 1);
    EXPECT_TRUE(std::none_of(s->testi.begin(), s->testi.end(), [](auto& o) { return o.text.starts_with("Pagina"); }));
}

// A description too long for its column takes more lines there, clear of the row's quantity however wide, and the
// next row comes below its last.
TEST(StampaPreventivo, ALongDescriptionTakesMoreLines) {
    const std::string descrizione = "Serranda di taratura 300×200 con comando manuale e indicatore di posizione";
    const struct {
        std::string unita;
        std::int64_t quantita;
        std::string testoQuantita;
    } casi[] = {{"n.", 200, "2 n."}, {"a corpo", QuantitaMassimaVoci, "1.000.000 a corpo"}};
    for (const auto& caso : casi) {
        auto c = computoPreventivo();
        c->Preventivo.Voci.insert(c->Preventivo.Voci.begin(), {descrizione, caso.unita, caso.quantita, 895000});
        const auto s = stampa(*c, prezziPreventivo(), aziendaPreventivo());
        const Operation& quantita = testo(*s, caso.testoQuantita);
        const std::vector<Operation> prima = allaStessaAltezza(*s, quantita);
        ASSERT_EQ(prima.size(), 4u);
        EXPECT_EQ(prima[0].x, testo(*s, "Descrizione").x);

        // The description's lines one under another at its column, each ending before the quantity starts.
        std::string letta;
        double y = prima[0].y;
        for (const Operation& o : s->testi) {
            if (o.x != prima[0].x || o.y < prima[0].y || o.text == "Griglia di mandata 400×200" || o.y > y + 240)
                continue;
            EXPECT_EQ(o.y, y) << o.text;
            EXPECT_LT(fine(o), quantita.x) << o.text;
            letta += (letta.empty() ? "" : " ") + o.text;
            y = o.y + 240;
        }
        EXPECT_EQ(letta, descrizione);
        EXPECT_GT(y, prima[0].y + 240);
        EXPECT_GE(testo(*s, "Griglia di mandata 400×200").y, y);
    }
}

// Under the table the subtotal and the discount as invoices write it, when there is a discount; then the box of
// the taxable amount, IVA and the total, the amounts under those of the table.
TEST(StampaPreventivo, DiscountAndTheTotalsBox) {
    const struct {
        std::int64_t sconto;
        std::vector<std::vector<std::string>> sopra; // the lines over the box
        std::vector<std::vector<std::string>> box;
    } casi[] = {
        {50000,
         {{"Subtotale", "€ 5.614,35"}, {"Sconto 5%", "\u2212 € 280,72"}},
         {{"Imponibile", "€ 5.333,63"}, {"IVA 22%", "€ 1.173,40"}, {"Totale", "€ 6.507,03"}}},
        {0, {}, {{"Imponibile", "€ 5.614,35"}, {"IVA 22%", "€ 1.235,16"}, {"Totale", "€ 6.849,51"}}},
    };
    for (const auto& caso : casi) {
        Prezzi p = prezziPreventivo();
        p.Sconto = caso.sconto;
        const auto s = stampa(*computoPreventivo(), p, aziendaPreventivo());
        const double importi = fine(testo(*s, "Importo"));
        const Operation box = unico(*s, Kind::Box);
        const double x = testo(*s, "Imponibile").x;

        double y = testo(*s, "Manodopera").y;
        for (const auto& attesa : caso.sopra) {
            const Operation& etichetta = testo(*s, attesa.front());
            EXPECT_EQ(riga(*s, etichetta), attesa);
            EXPECT_EQ(etichetta.x, x);
            EXPECT_GT(etichetta.y, y);
            EXPECT_LT(etichetta.y + RecordingSurface::lineHeight(etichetta.fontSize), box.y);
            EXPECT_EQ(fine(testo(*s, attesa.back())), importi);
            y = etichetta.y;
        }
        EXPECT_EQ(stampato(*s, "Subtotale"), !caso.sopra.empty());

        for (const auto& attesa : caso.box) {
            const Operation& etichetta = testo(*s, attesa.front());
            const Operation& importo = testo(*s, attesa.back());
            EXPECT_EQ(riga(*s, etichetta), attesa);
            EXPECT_EQ(etichetta.x, x);
            EXPECT_GT(etichetta.y, y);
            EXPECT_EQ(fine(importo), importi);
            // Inside the box.
            EXPECT_GT(etichetta.x, box.x);
            EXPECT_GT(etichetta.y, box.y);
            EXPECT_LT(etichetta.y + RecordingSurface::lineHeight(etichetta.fontSize), box.y2);
            EXPECT_LT(fine(importo), box.x2);
            EXPECT_EQ(etichetta.bold, attesa.front() == "Totale");
            EXPECT_EQ(importo.bold, attesa.front() == "Totale");
            y = etichetta.y;
        }
        EXPECT_EQ(box.x2, Destra);
        EXPECT_GT(testo(*s, "Totale").fontSize, testo(*s, "Imponibile").fontSize);
        // A rule across the box between IVA and the total.
        const auto linee = s->superficie.operationsOf(Kind::Line);
        EXPECT_TRUE(std::any_of(linee.begin(), linee.end(), [&](const Operation& l) {
            return l.x == box.x && l.x2 == box.x2 && l.y > testo(*s, "IVA 22%").y && l.y < testo(*s, "Totale").y;
        }));
    }
}

// The price list's conditions, a line each, then the firm's validity and payment terms; then "Per accettazione"
// with room to sign on a line under it.
TEST(StampaPreventivo, ConditionsValidityPaymentAndRoomToSign) {
    const struct {
        std::string condizioni;
        int giorni;
        std::string pagamento;
        std::vector<std::string> righe; // from "Condizioni" on, those printed before "Per accettazione"
    } casi[] = {
        {"Consegna: 4 settimane.\n\nEsclusi i ponteggi.",
         60,
         "Bonifico a 60 giorni",
         {"Condizioni", "Consegna: 4 settimane.", "", "Esclusi i ponteggi.", "Validità dell'offerta: 60 giorni",
          "Pagamento: Bonifico a 60 giorni"}},
        {"", 1, "", {"Condizioni", "Validità dell'offerta: 1 giorno"}},
        {"", 0, "", {}},
    };
    for (const auto& caso : casi) {
        Prezzi p = prezziPreventivo();
        p.Condizioni = caso.condizioni;
        DatiAzienda a = aziendaPreventivo();
        a.ValiditaGiorni = caso.giorni, a.Pagamento = caso.pagamento;
        const auto s = stampa(*computoPreventivo(), p, a);

        const auto totale = std::find_if(s->testi.begin(), s->testi.end(), [](auto& o) { return o.text == "Totale"; });
        const auto accettazione =
            std::find_if(s->testi.begin(), s->testi.end(), [](auto& o) { return o.text == "Per accettazione"; });
        ASSERT_NE(totale, s->testi.end());
        ASSERT_NE(accettazione, s->testi.end());
        std::vector<std::string> righe;
        double y = totale->y;
        for (auto o = totale + 2; o != accettazione; ++o) {
            righe.push_back(o->text);
            EXPECT_EQ(o->x, Sinistra) << o->text;
            EXPECT_GT(o->y, y) << o->text;
            EXPECT_EQ(o->bold, o->text == "Condizioni") << o->text;
            y = o->y;
        }
        EXPECT_EQ(righe, caso.righe);

        // The signature's line under "Per accettazione", with room between them, and nothing printed below.
        EXPECT_GT(accettazione->y, y);
        const Operation firma = s->superficie.operationsOf(Kind::Line).back();
        EXPECT_EQ(firma.x, accettazione->x);
        EXPECT_EQ(firma.x2, Destra);
        EXPECT_GE(firma.y - accettazione->y, 900);
        EXPECT_EQ(accettazione + 1, s->testi.end());
    }
}

// A long list of extra items runs onto a second page, the table's heading again on top of it under the quote's
// number; each page numbered at its foot, below everything else; the totals and what follows on the last.
TEST(StampaPreventivo, ALongQuoteRunsOntoNumberedPages) {
    auto c = computoPreventivo();
    for (int i = 1; i <= 40; ++i)
        c->Preventivo.Voci.push_back({"Bocchetta " + std::to_string(i), "n.", 100, 125000});
    const auto s = stampa(*c, prezziPreventivo(), aziendaPreventivo());
    ASSERT_EQ(s->superficie.pages(), 2);
    EXPECT_EQ(s->superficie.operationsOf(Kind::NewPage).size(), 1u);

    for (int pagina : {1, 2}) {
        SCOPED_TRACE(pagina);
        const std::string numero = "Pagina " + std::to_string(pagina) + " di 2";
        const Operation& piede = testo(*s, numero);
        EXPECT_EQ(piede.page, pagina);
        EXPECT_NEAR(piede.x + (fine(piede) - piede.x) / 2, (Sinistra + Destra) / 2, 1e-9);
        EXPECT_LE(piede.y + RecordingSurface::lineHeight(piede.fontSize), A4PrintableHeightTwips);
        for (const Operation& o : s->testi) {
            if (o.page == pagina && o.text != numero) {
                EXPECT_LT(o.y + RecordingSurface::lineHeight(o.fontSize), piede.y) << o.text;
            }
        }
        const auto intestazioni = std::count_if(s->testi.begin(), s->testi.end(), [&](const Operation& o) {
            return o.page == pagina && o.text == "Descrizione";
        });
        EXPECT_EQ(intestazioni, 1);
    }

    // Page 2 starts with the quote's number, then the heading; the items follow on in order, none lost.
    const auto seconda = std::find_if(s->testi.begin(), s->testi.end(), [](const Operation& o) { return o.page == 2; });
    ASSERT_NE(seconda, s->testi.end());
    EXPECT_EQ(seconda->text, "Preventivo n. 2026/14 (segue)");
    EXPECT_EQ(seconda->y, PageFlow::Top);
    EXPECT_EQ((seconda + 1)->text, "Descrizione");
    std::vector<std::string> voci;
    int paginaPrecedente = 1;
    double y = 0;
    for (const Operation& o : s->testi)
        if (o.text.starts_with("Bocchetta ")) {
            voci.push_back(o.text);
            EXPECT_TRUE(o.page > paginaPrecedente || o.y > y) << o.text;
            paginaPrecedente = o.page, y = o.y;
        }
    ASSERT_EQ(voci.size(), 40u);
    for (int i = 1; i <= 40; ++i)
        EXPECT_EQ(voci[i - 1], "Bocchetta " + std::to_string(i));
    EXPECT_EQ(testo(*s, "Bocchetta 1").page, 1);
    EXPECT_EQ(testo(*s, "Bocchetta 40").page, 2);
    for (const std::string ultima : {"Totale", "Condizioni", "Per accettazione"})
        EXPECT_EQ(testo(*s, ultima).page, 2) << ultima;
    // The heading on page 2 is in its own type again, and the rows after it in theirs.
    EXPECT_TRUE((seconda + 1)->bold);
    EXPECT_FALSE((seconda + 5)->bold);
}

// Whatever the number of extra items, "Per accettazione" is on the page of the totals, with the conditions: a client
// signs for the totals he reads. Enough items to leave the totals alone at the foot of page 1 take them on to page 2
// with the rest.
TEST(StampaPreventivo, TheRoomToSignStaysOnThePageOfTheTotals) {
    int voltePagina2 = 0;
    for (int voci = 0; voci <= 40; ++voci) {
        auto c = computoPreventivo();
        for (int i = 1; i <= voci; ++i)
            c->Preventivo.Voci.push_back({"Bocchetta " + std::to_string(i), "n.", 100, 125000});
        const auto s = stampa(*c, prezziPreventivo(), aziendaPreventivo());
        const Operation& totale = testo(*s, "Totale");
        const Operation& accettazione = testo(*s, "Per accettazione");
        EXPECT_EQ(accettazione.page, totale.page) << voci;
        EXPECT_EQ(testo(*s, "Condizioni").page, totale.page) << voci;
        EXPECT_LE(s->superficie.operationsOf(Kind::Line).back().y, A4PrintableHeightTwips) << voci;
        voltePagina2 += totale.page == 2;
    }
    EXPECT_GT(voltePagina2, 0);
}

TEST(StampaPreventivo, AQuoteThatCannotBeMadePrintsNothingAndFailuresComeBack) {
    auto c = computoPreventivo();
    c->TotaleLordo = 1e300;
    RecordingSurface vuota;
    const auto impossibile = StampaPreventivo(vuota, *c, prezziPreventivo(), aziendaPreventivo());
    ASSERT_TRUE(impossibile);
    EXPECT_EQ(impossibile->messaggio, PreventivoImpossibile);
    EXPECT_TRUE(vuota.operations().empty());

    RecordingSurface spenta;
    spenta.failAtEnd(Errore{"Stampante spenta."});
    const auto errore = StampaPreventivo(spenta, *computoPreventivo(), prezziPreventivo(), aziendaPreventivo());
    ASSERT_TRUE(errore);
    EXPECT_EQ(errore->messaggio, "Stampante spenta.");
    // The report that may follow finds regular type.
    EXPECT_EQ(spenta.operations().back().kind, Kind::End);
    EXPECT_FALSE(spenta.operations().back().bold);
}

} // namespace
} // namespace quintavo
