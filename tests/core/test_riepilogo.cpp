// SPDX-License-Identifier: GPL-3.0-or-later
#include "computation/elabora.h"
#include "computation/pezzi_speciali.h"
#include "computation/riepilogo.h"
#include "fixtures.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <ostream>
#include <vector>

namespace quintavo {

void PrintTo(const RigaRiepilogo& r, std::ostream* os) {
    *os << r.spessore << ": " << r.tronchi << " tronchi, " << r.pezzi << " pezzi, " << r.lunghezza << " m, " << r.peso
        << " kg, " << r.isoInt << " / " << r.isoExt << " mq";
}

namespace {

using test::circolare;
using test::rettangolare;

void aggiungi(Computo& c, const Tronco& t) { c.Tronchi[++c.NumTronchi] = t; }

void expectRiga(const RigaRiepilogo& attesa, const RigaRiepilogo& riga) {
    EXPECT_EQ(riga.spessore, attesa.spessore);
    EXPECT_EQ(riga.tronchi, attesa.tronchi) << attesa.spessore;
    EXPECT_EQ(riga.pezzi, attesa.pezzi) << attesa.spessore;
    EXPECT_DOUBLE_EQ(riga.lunghezza, attesa.lunghezza) << attesa.spessore;
    EXPECT_DOUBLE_EQ(riga.peso, attesa.peso) << attesa.spessore;
    EXPECT_DOUBLE_EQ(riga.isoInt, attesa.isoInt) << attesa.spessore;
    EXPECT_DOUBLE_EQ(riga.isoExt, attesa.isoExt) << attesa.spessore;
}

void expectRighe(const std::vector<RigaRiepilogo>& attese, const std::vector<RigaRiepilogo>& righe) {
    ASSERT_EQ(righe.size(), attese.size());
    for (std::size_t i = 0; i < righe.size(); ++i)
        expectRiga(attese[i], righe[i]);
}

// The quote's weights, summed in one pass, are the summary's of the sections and of the fittings, row by row.
void expectPesiDelRiepilogo(const Computo& c) {
    const std::vector<RigaRiepilogo> tutte = riepilogoSpessori(c).righe;
    const std::vector<RigaRiepilogo> tronchi = riepilogoSpessori(c, RigheRiepilogo::Tronchi).righe;
    const std::vector<RigaRiepilogo> pezzi = riepilogoSpessori(c, RigheRiepilogo::Pezzi).righe;
    const std::vector<PesiSpessore> pesi = pesiPerSpessore(c);
    ASSERT_EQ(pesi.size(), tutte.size());
    const auto riga = [](const std::vector<RigaRiepilogo>& righe, const std::string& spessore) {
        const auto trovata = std::ranges::find(righe, spessore, &RigaRiepilogo::spessore);
        return trovata == righe.end() ? RigaRiepilogo{} : *trovata;
    };
    for (std::size_t i = 0; i < pesi.size(); ++i) {
        const std::string& spessore = tutte[i].spessore;
        EXPECT_EQ(pesi[i].spessore, spessore);
        EXPECT_EQ(pesi[i].tronchi, riga(tronchi, spessore).peso) << spessore;
        EXPECT_EQ(pesi[i].pezzi, riga(pezzi, spessore).peso) << spessore;
        EXPECT_EQ(pesi[i].righeTronchi > 0, riga(tronchi, spessore).spessore == spessore) << spessore;
        EXPECT_EQ(pesi[i].righePezzi > 0, riga(pezzi, spessore).spessore == spessore) << spessore;
    }
}

// The worked examples of the computation, in an order that is not the order of their classes.
TEST(RiepilogoSpessori, MixedEstimateGivesOneRowPerClassInUseAndTheEstimatesTotals) {
    auto c = test::nuovoComputo();
    aggiungi(*c, rettangolare(3000, 100, 1.0, "B", "N")); // 20/10, 108.2 kg
    aggiungi(*c, rettangolare(500, 300, 3.0, "F", "S"));  // 8/10, 50.4 kg, 4.8 / 4.9 mq
    aggiungi(*c, rettangolare(100, 25, 1.0, "B", "S"));   // 6/10, 2.2 kg, 0.2 / 0.3 mq
    aggiungi(*c, circolare(400, 2.0, "N", "S"));          // 8/10, 16 kg, 2.5 / 2.7 mq
    aggiungi(*c, rettangolare(300, 1200, 2.0, "B", "N")); // 12/10, 63 kg
    aggiungi(*c, rettangolare(500, 300, 3.0, "B", "S"));  // 8/10, 34.8 kg, 4.8 / 4.9 mq
    aggiungi(*c, circolare(400, 2.0, "F", "N"));          // 8/10, 16.8 kg
    // A leftover above the last section is no section.
    c->Tronchi[c->NumTronchi + 1] = rettangolare(100, 25, 1.0, "B", "S");
    c->Tronchi[c->NumTronchi + 1].Spessore = "6/10";
    c->Tronchi[c->NumTronchi + 1].Peso = 99;
    c->Indice = 1;
    ASSERT_TRUE(Elabora(*c, test::costantiEsempio()).ok());

    const RiepilogoSpessori r = riepilogoSpessori(*c);
    expectRighe({{"6/10", 1, 0, 1.0, 2.2, 0.2, 0.3},
                 {"8/10", 4, 0, 10.0, 118.0, 12.1, 12.5},
                 {"12/10", 1, 0, 2.0, 63.0, 0, 0},
                 {"20/10", 1, 0, 1.0, 108.2, 0, 0}},
                r.righe);
    expectRiga({"Totale", 7, 0, 14.0, 291.4, 12.3, 12.8}, r.totale);
    // Summed as the totals are: equal to the last bit.
    EXPECT_EQ(r.totale.peso, c->Totale);
    EXPECT_EQ(r.totale.isoInt, c->TotaleIsolamento);
    EXPECT_EQ(r.totale.isoExt, c->TotaleIsoExt);
}

// Sections the computation could not give a thickness to, and a thickness written by hand into a file, have rows
// of their own after the classes, so the total still covers every section.
TEST(RiepilogoSpessori, SectionsWithoutAClassHaveTheirOwnRowsAfterTheClasses) {
    auto c = test::nuovoComputo();
    Costanti costanti = test::costantiEsempio();
    costanti.ParametroLunghezzaC = 0; // no circular section with a joint can be computed
    aggiungi(*c, circolare(250, 2.5, "N", "S"));
    aggiungi(*c, rettangolare(500, 300, 3.0, "F", "S"));
    aggiungi(*c, rettangolare(100, 25, 1.0, "B", "N"));
    aggiungi(*c, circolare(400, 1.5, "F", "N"));
    c->Indice = 1;
    ASSERT_EQ(Elabora(*c, costanti).problemi.size(), 2u);
    c->Tronchi[3].Spessore = "7/10";
    c->Tronchi[3].Peso = 5.5;
    sommaTotali(*c);

    const RiepilogoSpessori r = riepilogoSpessori(*c);
    expectRighe({{"8/10", 1, 0, 3.0, 50.4, 4.8, 4.9}, {"altri", 1, 0, 1.0, 5.5, 0, 0}, {"nessuno", 2, 0, 4.0, 0, 0, 0}},
                r.righe);
    expectRiga({"Totale", 4, 0, 8.0, 55.9, 4.8, 4.9}, r.totale);
    expectPesiDelRiepilogo(*c);
    EXPECT_EQ(r.totale.peso, c->Totale);
    EXPECT_EQ(r.totale.isoInt, c->TotaleIsolamento);
    EXPECT_EQ(r.totale.isoExt, c->TotaleIsoExt);

    // An empty thickness text, as an estimate file may hold, is no thickness either.
    c->Tronchi[3].Spessore = "";
    EXPECT_EQ(riepilogoSpessori(*c).righe.back(), (RigaRiepilogo{"nessuno", 3, 0, 5.0, 5.5, 0, 0}));
}

// A row of eight elbows is eight pieces and no metres of duct: the sections' count and length are the sections'
// own, the fittings are counted by their quantity; weight and areas are of both.
TEST(RiepilogoSpessori, FittingsCountAsPiecesAndAddNoLength) {
    auto c = test::nuovoComputo();
    const auto pezzo = [](Pezzo p) {
        Tronco t;
        impostaPezzo(t, p);
        return t;
    };
    aggiungi(*c, rettangolare(500, 300, 3.0, "F", "S")); // 8/10, 50.4 kg
    aggiungi(*c, pezzo({.tipo = TipoPezzo::CurvaRettangolare,
                        .W = 500,
                        .H = 300,
                        .Ri = 100,
                        .quantita = 8,
                        .montaggio = "B",
                        .isolamento = "N"}));    // 8/10, axis 0.5 m
    aggiungi(*c, circolare(400, 2.0, "N", "S")); // 8/10, 16 kg
    aggiungi(*c, pezzo({.tipo = TipoPezzo::TappoRettangolare,
                        .W = 300,
                        .H = 200,
                        .s = 50,
                        .quantita = 3,
                        .montaggio = "B",
                        .isolamento = "N"})); // 6/10
    // A fitting's row whose shape a file left out counts no pieces, as in the list by kind.
    Tronco senzaForma = pezzo({.tipo = TipoPezzo::TappoRettangolare,
                               .W = 300,
                               .H = 200,
                               .s = 50,
                               .quantita = 5,
                               .montaggio = "B",
                               .isolamento = "N"});
    senzaForma.PezzoSpeciale.reset();
    aggiungi(*c, senzaForma);
    c->Indice = 1;
    ASSERT_TRUE(Elabora(*c, test::costantiEsempio()).ok());
    const double curve = valore(c->Tronchi[2].Peso), tappo = valore(c->Tronchi[4].Peso);
    ASSERT_DOUBLE_EQ(tappo, 3 * 0.6);
    c->Tronchi[5].Spessore = "6/10", c->Tronchi[5].Peso = 3.0;
    sommaTotali(*c);

    const RiepilogoSpessori r = riepilogoSpessori(*c);
    expectRighe({{"6/10", 0, 3, 0, tappo + 3.0, 0, 0}, {"8/10", 2, 8, 5.0, 50.4 + curve + 16, 7.3, 7.6}}, r.righe);
    expectRiga({"Totale", 2, 11, 5.0, c->Totale, 7.3, 7.6}, r.totale);
    expectPesiDelRiepilogo(*c);
    const std::vector<RigaPezzi> tipi = riepilogoPezzi(*c);
    ASSERT_EQ(tipi.size(), 2u);
    EXPECT_EQ(tipi[0].pezzi + tipi[1].pezzi, r.totale.pezzi);
}

TEST(RiepilogoSpessori, EmptyEstimateHasOnlyAZeroTotal) {
    const auto c = test::nuovoComputo();
    const RiepilogoSpessori r = riepilogoSpessori(*c);
    EXPECT_TRUE(r.righe.empty());
    EXPECT_EQ(r.totale, (RigaRiepilogo{"Totale", 0, 0, 0, 0, 0, 0}));
}

} // namespace
} // namespace quintavo
