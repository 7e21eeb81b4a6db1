// SPDX-License-Identifier: GPL-3.0-or-later
#include "computation/preventivo.h"
#include "computo_di_prova.h"
#include "printing/intestazione_pagina.h"
#include "printing/recording_surface.h"
#include "printing/stampa_preventivo.h"
#include "printing/stampa_tronchi.h"
#include "report_rows.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace quintavo {
namespace {

using Kind = RecordingSurface::Kind;
using Operation = RecordingSurface::Operation;

Tronco tronco(const char* spessore, double peso, double isoInt) {
    Tronco t;
    t.Tipo = "R", t.Larghezza = 500, t.Altezza = 300, t.Lunghezza = 1.5, t.Montaggio = "F", t.Isolamento = "S";
    t.Spessore = spessore, t.Peso = peso, t.IsoInt = isoInt, t.IsoExt = isoInt + 0.3;
    return t;
}

std::unique_ptr<Computo> computo() {
    auto c = test::computoDiProva();
    c->Tronchi[1] = tronco("8/10", 1250.4, 4.8);
    c->Tronchi[2] = tronco("6/10", 12.3, 2.4);
    c->NumTronchi = 2;
    c->Totale = 1262.7, c->Staffaggio = 13, c->TotaleLordo = 1275.7, c->TotaleIsolamento = 7.2;
    return c;
}

Prezzi prezzi() {
    Prezzi p;
    p.Lamiera6 = 23500, p.Lamiera8 = 21250, p.Staffaggio = 31000, p.Posa = 12000, p.Isolamento = 185000;
    p.Sconto = 125000;
    p.Condizioni = "Validità dell'offerta: 30 giorni.\n\nPagamento: bonifico a 60 giorni data fattura.";
    return p;
}

TEST(StampaPreventivo, TheSectionsReportsHeaderThenTheQuoteInAlignedColumns) {
    const auto c = computo();
    RecordingSurface preventivo;
    ASSERT_FALSE(StampaPreventivo(preventivo, *c, prezzi()));

    // The page header is the sections report's own, up to the file name.
    RecordingSurface tronchi;
    auto copia = std::make_unique<Computo>(*c);
    ASSERT_FALSE(StampaTronchi(tronchi, *copia, ","));
    const auto intestazione = [](const RecordingSurface& s) {
        std::vector<std::string> righe;
        for (const Operation& o : s.texts()) {
            righe.push_back(o.fontName + "|" + std::to_string(o.fontSize) + "|" + std::to_string(o.x) + "," +
                            std::to_string(o.y) + "|" + o.text);
            if (o.text.starts_with("File:"))
                break;
        }
        return righe;
    };
    EXPECT_EQ(intestazione(preventivo), intestazione(tronchi));

    using Riga = test::RigaStampata;
    EXPECT_EQ(test::rigaTabella(preventivo, 3900), (Riga{{0, "Preventivo"}}));
    EXPECT_EQ(test::rigaTabella(preventivo, 4330),
              (Riga{{0, "Voce"}, {3300, "      Quantità"}, {5500, "        Prezzo"}, {7700, "         Importo"}}));
    EXPECT_TRUE(test::rigaTabella(preventivo, 4560).empty());
    const Riga attese[] = {
        {{0, "Lamiera 6/10"}, {3300, "       12,3 kg"}, {5500, "     € 2,35/kg"}, {7700, "         € 28,91"}},
        {{0, "Lamiera 8/10"}, {3300, "    1.250,4 kg"}, {5500, "    € 2,125/kg"}, {7700, "      € 2.657,10"}},
        {{0, "Staffaggio"}, {3300, "       13,0 kg"}, {5500, "     € 3,10/kg"}, {7700, "         € 40,30"}},
        {{0, "Posa in opera (peso lordo)"},
         {3300, "    1.275,7 kg"},
         {5500, "     € 1,20/kg"},
         {7700, "      € 1.530,84"}},
        {{0, "Isolamento interno"}, {3300, "        7,2 mq"}, {5500, "    € 18,50/mq"}, {7700, "        € 133,20"}},
        {{7700, "----------------"}},
        {{5500, "Subtotale"}, {7700, "      € 4.390,35"}},
        {{5500, "Sconto 12,5%"}, {7700, "       -€ 548,79"}},
        {{5500, "Imponibile"}, {7700, "      € 3.841,56"}},
        {{5500, "IVA 22%"}, {7700, "        € 845,14"}},
        {{7700, "----------------"}},
        {{5500, "Totale"}, {7700, "      € 4.686,70"}},
    };
    for (std::size_t i = 0; i < std::size(attese); ++i)
        EXPECT_EQ(test::rigaTabella(preventivo, yRiga(3 + int(i))), attese[i]) << "row " << 3 + i;

    // The conditions run down from one row below the total, a printed line each, the empty one included.
    const auto testi = preventivo.texts();
    const auto condizioni =
        std::find_if(testi.begin(), testi.end(), [](const Operation& o) { return o.text == "Condizioni:"; });
    ASSERT_NE(condizioni, testi.end());
    EXPECT_EQ(condizioni->x, 0);
    EXPECT_EQ(condizioni->y, yRiga(3 + int(std::size(attese)) + 1));
    std::vector<std::string> seguito;
    for (auto o = condizioni + 1; o != testi.end(); ++o) {
        EXPECT_EQ(o->y, condizioni->y + (o - condizioni) * RecordingSurface::lineHeight(9));
        seguito.push_back(o->text);
    }
    EXPECT_EQ(seguito, (std::vector<std::string>{"Validità dell'offerta: 30 giorni.", "",
                                                 "Pagamento: bonifico a 60 giorni data fattura."}));
    EXPECT_EQ(preventivo.pages(), 1);
    EXPECT_EQ(preventivo.operations().back().kind, Kind::End);
}

TEST(StampaPreventivo, NoConditionsNoHeadingAndAQuoteThatCannotBeMadePrintsNothing) {
    auto c = computo();
    Prezzi senzaCondizioni = prezzi();
    senzaCondizioni.Condizioni.clear();
    RecordingSurface surface;
    ASSERT_FALSE(StampaPreventivo(surface, *c, senzaCondizioni));
    const auto testi = surface.texts();
    EXPECT_EQ(testi.back().text, "      € 4.686,70");

    c->TotaleLordo = 1e300;
    RecordingSurface vuota;
    const auto errore = StampaPreventivo(vuota, *c, prezzi());
    ASSERT_TRUE(errore);
    EXPECT_EQ(errore->messaggio, PreventivoImpossibile);
    EXPECT_TRUE(vuota.operations().empty());
}

TEST(StampaPreventivo, ReturnsTheFailureOfTheSurface) {
    RecordingSurface surface;
    surface.failAtEnd(Errore{"Stampante spenta."});
    const auto errore = StampaPreventivo(surface, *computo(), prezzi());
    ASSERT_TRUE(errore);
    EXPECT_EQ(errore->messaggio, "Stampante spenta.");
}

TEST(RigheACapo, BreaksBetweenWordsAndCountsCharacters) {
    const struct {
        const char* riga;
        int caratteri;
        std::vector<std::string> righe;
    } casi[] = {
        {"", 10, {""}},
        {"Pagamento a vista", 20, {"Pagamento a vista"}},
        {"Pagamento a vista", 11, {"Pagamento a", "vista"}},
        {"Validità 30 giorni", 8, {"Validità", "30", "giorni"}}, // "à" is one character
        {"Precisazioni", 5, {"Preci", "sazio", "ni"}},
        {"a  b", 4, {"a  b"}},
        {"€€€ €", 3, {"€€€", "€"}},
    };
    for (const auto& caso : casi)
        EXPECT_EQ(righeACapo(caso.riga, caso.caratteri), caso.righe) << caso.riga << " in " << caso.caratteri;
}

} // namespace
} // namespace quintavo
