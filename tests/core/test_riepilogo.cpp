// SPDX-License-Identifier: GPL-3.0-or-later
#include "computation/elabora.h"
#include "computation/riepilogo.h"
#include "fixtures.h"

#include <gtest/gtest.h>
#include <ostream>
#include <vector>

namespace quintavo {

void PrintTo(const RigaRiepilogo& r, std::ostream* os) {
    *os << r.spessore << ": " << r.tronchi << " tronchi, " << r.lunghezza << " m, " << r.peso << " kg, " << r.isoInt
        << " / " << r.isoExt << " mq";
}

namespace {

using test::circolare;
using test::rettangolare;

void aggiungi(Computo& c, const Tronco& t) { c.Tronchi[++c.NumTronchi] = t; }

void expectRiga(const RigaRiepilogo& attesa, const RigaRiepilogo& riga) {
    EXPECT_EQ(riga.spessore, attesa.spessore);
    EXPECT_EQ(riga.tronchi, attesa.tronchi) << attesa.spessore;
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
    expectRighe({{"6/10", 1, 1.0, 2.2, 0.2, 0.3},
                 {"8/10", 4, 10.0, 118.0, 12.1, 12.5},
                 {"12/10", 1, 2.0, 63.0, 0, 0},
                 {"20/10", 1, 1.0, 108.2, 0, 0}},
                r.righe);
    expectRiga({"Totale", 7, 14.0, 291.4, 12.3, 12.8}, r.totale);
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
    expectRighe({{"8/10", 1, 3.0, 50.4, 4.8, 4.9}, {"altri", 1, 1.0, 5.5, 0, 0}, {"nessuno", 2, 4.0, 0, 0, 0}},
                r.righe);
    expectRiga({"Totale", 4, 8.0, 55.9, 4.8, 4.9}, r.totale);
    EXPECT_EQ(r.totale.peso, c->Totale);
    EXPECT_EQ(r.totale.isoInt, c->TotaleIsolamento);
    EXPECT_EQ(r.totale.isoExt, c->TotaleIsoExt);

    // An empty thickness text, as an estimate file may hold, is no thickness either.
    c->Tronchi[3].Spessore = "";
    EXPECT_EQ(riepilogoSpessori(*c).righe.back(), (RigaRiepilogo{"nessuno", 3, 5.0, 5.5, 0, 0}));
}

TEST(RiepilogoSpessori, EmptyEstimateHasOnlyAZeroTotal) {
    const auto c = test::nuovoComputo();
    const RiepilogoSpessori r = riepilogoSpessori(*c);
    EXPECT_TRUE(r.righe.empty());
    EXPECT_EQ(r.totale, (RigaRiepilogo{"Totale", 0, 0, 0, 0, 0}));
}

} // namespace
} // namespace quintavo
