// SPDX-License-Identifier: GPL-3.0-or-later
#include "computation/elabora.h"
#include "fixtures.h"

#include <cmath>
#include <gtest/gtest.h>

namespace quintavo {
namespace {

using test::circolare;
using test::costantiEsempio;
using test::rettangolare;

// One expected outcome of calcolaTronco: a label that tags every failure message, the input
// section, the expected thickness label, and the expected weight and inner and outer insulation
// areas, each already rounded to the tenth.
struct Atteso {
    const char* nome;
    Tronco tronco;
    const char* spessore;
    double peso, isoInt, isoExt;
};

// Works on a copy, so a case table can be reused with other constants. The ASSERT only returns
// from this helper, so a case that reports a problem is flagged and the loop goes on with the next
// case. EXPECT_DOUBLE_EQ allows only a few ULPs, so each expected number must be exactly the tenth
// the computation rounds to.
void expectComputed(const Atteso& c, const Costanti& costanti) {
    Tronco t = c.tronco;
    ASSERT_EQ(calcolaTronco(t, costanti), std::nullopt) << c.nome;
    EXPECT_EQ(t.Spessore, std::string(c.spessore)) << c.nome;
    EXPECT_DOUBLE_EQ(valore(t.Peso), c.peso) << c.nome;
    EXPECT_DOUBLE_EQ(valore(t.IsoInt), c.isoInt) << c.nome;
    EXPECT_DOUBLE_EQ(valore(t.IsoExt), c.isoExt) << c.nome;
}

TEST(Elabora, WorkedExamples) {
    const Atteso cases[] = {
        {"rect flange insulated", rettangolare(500, 300, 3.0, "F", "S"), "8/10", 50.4, 4.8, 4.9},
        {"rect bayonet insulated", rettangolare(500, 300, 3.0, "B", "S"), "8/10", 34.8, 4.8, 4.9},
        {"rect two seams, height class", rettangolare(300, 1200, 2.0, "B", "N"), "12/10", 63.0, 0, 0},
        {"rect small, halves to even", rettangolare(100, 25, 1.0, "B", "S"), "6/10", 2.2, 0.2, 0.3},
        {"circ nipple insulated", circolare(400, 2.0, "N", "S"), "8/10", 16.0, 2.5, 2.7},
        {"circ flange", circolare(400, 2.0, "F", "N"), "8/10", 16.8, 0, 0},
    };
    for (const auto& c : cases)
        expectComputed(c, costantiEsempio());
}

TEST(Elabora, ClassLimitsProfilesAndSeams) {
    // Starts from the example constants and moves only the class-6 values below, so the last two
    // circular cases and the class limits run against known numbers.
    Costanti c = costantiEsempio();
    c.Niples6 = 200;
    c.SFlangia6 = 6, c.LFlangia6 = 50;
    const Atteso cases[] = {
        // A side equal to a class limit takes that class.
        {"width on a limit", rettangolare(600, 100, 1.0, "B", "N"), "8/10", 10.4, 0, 0},
        // A side equal to Flangia20 takes the 30 mm profile (f = 3 instead of 2).
        {"side on Flangia20", rettangolare(500, 100, 1.5, "F", "N"), "8/10", 19.8, 0, 0},
        {"side below Flangia20", rettangolare(499, 100, 1.5, "F", "N"), "8/10", 17.4, 0, 0},
        // W + H + 40 = 1000 keeps one seam allowance; 1001 takes two.
        {"seam limit", rettangolare(600, 360, 10, "B", "N"), "8/10", 139.2, 0, 0},
        {"past the seam limit", rettangolare(600, 361, 10, "B", "N"), "8/10", 144.2, 0, 0},
        {"width above the last limit", rettangolare(3000, 100, 1.0, "B", "N"), "20/10", 108.2, 0, 0},
        {"height above the last limit", rettangolare(100, 3000, 1.0, "B", "N"), "20/10", 108.2, 0, 0},
        {"swapped sides", rettangolare(1200, 300, 2.0, "B", "N"), "12/10", 63.0, 0, 0},
        {"diameter above the last limit", circolare(2000, 1.0, "N", "N"), "20/10", 107.7, 0, 0},
        {"class 6 flange ring", circolare(2000, 1.0, "F", "N"), "20/10", 111.8, 0, 0},
        {"diameter on a limit", circolare(450, 1.0, "N", "N"), "8/10", 9.0, 0, 0},
    };
    for (const auto& k : cases)
        expectComputed(k, c);
}

TEST(Elabora, HeightWeightIsComparedWithTheRoundedWorkingWeight) {
    Costanti c = costantiEsempio();
    // The 300×500 section 1 m long has a working weight of 4.71 before rounding and 5 after. A
    // threshold of 4.9 sits between the two, so "6/10" is expected only when the rounded value is
    // the one compared.
    c.Peso8 = 4.9; // not greater than R(4.71) = 5
    Tronco t = rettangolare(300, 500, 1.0, "B", "N");
    // The returned problem is ignored here; only the chosen thickness matters.
    calcolaTronco(t, c);
    EXPECT_EQ(t.Spessore, std::string("6/10"));
}

TEST(Elabora, UnknownKindOrJointLeavesWhatItCannotCompute) {
    // An unknown kind leaves every result as it was: the preset weight of 7 survives and no
    // thickness is set.
    Tronco senzaTipo = rettangolare(500, 300, 1, "B", "S");
    senzaTipo.Tipo = "X";
    senzaTipo.Peso = 7;
    calcolaTronco(senzaTipo, costantiEsempio());
    EXPECT_EQ(senzaTipo.Peso, 7.0);
    EXPECT_EQ(senzaTipo.Spessore, std::nullopt);

    // An empty joint still gives a thickness and the inner insulation, but not a weight, so the
    // preset 7 stays.
    Tronco giunto = circolare(400, 2.0, "", "S");
    giunto.Peso = 7;
    calcolaTronco(giunto, costantiEsempio());
    EXPECT_EQ(giunto.Peso, 7.0);
    EXPECT_EQ(giunto.Spessore, std::string("8/10"));
    EXPECT_EQ(giunto.IsoInt, 2.5);
}

// Fills an estimate with the five worked-example sections, with supports at 10%, and computes it
// all once, so each test starts from known weights and totals.
class ElaboraComputo : public ::testing::Test {
protected:
    void SetUp() override {
        const Tronco tronchi[] = {rettangolare(500, 300, 3.0, "F", "S"), circolare(400, 2.0, "N", "S"),
                                  rettangolare(300, 1200, 2.0, "B", "N"), circolare(400, 2.0, "F", "N"),
                                  rettangolare(100, 25, 1.0, "B", "S")};
        // The pre-increment stores the sections in slots 1 to 5, since sections are numbered from
        // 1; slot 0 is never filled.
        for (const Tronco& t : tronchi)
            c->Tronchi[++c->NumTronchi] = t;
        c->Percentuale = 10;
        // The computation starts from section Indice; after a full run it is left on the last
        // section, which the tests below check as 5.
        c->Indice = 1;
        // The returned result is not checked here; the tests read the totals.
        Elabora(*c, costanti);
    }

    std::unique_ptr<Computo> c = test::nuovoComputo();
    Costanti costanti = costantiEsempio();
};

TEST_F(ElaboraComputo, ComputesEverySectionAndTheTotals) {
    EXPECT_DOUBLE_EQ(c->Totale, 50.4 + 16.0 + 63.0 + 16.8 + 2.2);
    EXPECT_DOUBLE_EQ(c->TotaleIsolamento, 4.8 + 2.5 + 0.2);
    EXPECT_DOUBLE_EQ(c->TotaleIsoExt, 4.9 + 2.7 + 0.3);
    // The net total is 148.4 kg, so 10% is 14.84, which rounds to 15.
    EXPECT_EQ(c->Staffaggio, 15); // R(14.84)
    EXPECT_DOUBLE_EQ(c->TotaleLordo, c->Totale + 15);
    EXPECT_EQ(c->Indice, 5);
    EXPECT_EQ(c->Modalita, "");
}

TEST_F(ElaboraComputo, ModifyComputesOneSectionButEveryTotal) {
    // In modify mode only the section at Indice is recomputed: section 2 at 4 m gives 31.9, while
    // section 4 keeps its stored 16.8 even though its length changed. The totals are still added
    // up again from the weight every section holds.
    c->Tronchi[2].Lunghezza = 4.0;
    c->Tronchi[4].Lunghezza = 4.0; // changed but not the one being modified
    c->Indice = 2;
    c->Modalita = ModalitaModifica;
    Elabora(*c, costanti);
    EXPECT_DOUBLE_EQ(valore(c->Tronchi[2].Peso), 31.9);
    EXPECT_DOUBLE_EQ(valore(c->Tronchi[4].Peso), 16.8);
    EXPECT_DOUBLE_EQ(c->Totale, 50.4 + 31.9 + 63.0 + 16.8 + 2.2);
    EXPECT_EQ(c->Indice, 5);
    EXPECT_EQ(c->Modalita, "");
}

TEST_F(ElaboraComputo, NoSectionsGivesZeroTotals) {
    // With no sections every total is zero and Indice ends at 0.
    c->NumTronchi = 0;
    c->Indice = 1;
    Elabora(*c, costanti);
    EXPECT_EQ(c->Totale, 0);
    EXPECT_EQ(c->TotaleIsolamento, 0);
    EXPECT_EQ(c->TotaleIsoExt, 0);
    EXPECT_EQ(c->Staffaggio, 0);
    EXPECT_EQ(c->TotaleLordo, 0);
    EXPECT_EQ(c->Indice, 0);
}

TEST(Supports, FromThePercentageHalvesToEven) {
    auto c = test::nuovoComputo();
    const struct {
        double totale, percentuale, staffaggio;
    } cases[] = {{250, 1, 2}, {350, 1, 4}, {1234.5, 10, 123}, {1000, 0, 0}, {1000, 10, 100}, {-250, 1, -2}};
    for (auto k : cases) {
        c->Totale = k.totale;
        c->Percentuale = k.percentuale;
        EXPECT_EQ(staffaggioDaPercentuale(*c), std::nullopt);
        EXPECT_EQ(c->Staffaggio, k.staffaggio) << k.totale << " " << k.percentuale;
        EXPECT_DOUBLE_EQ(c->TotaleLordo, k.totale + k.staffaggio);
    }
}

TEST(Elabora, ResultsBeyondSixteenBitsAreKept) {
    Tronco t = rettangolare(2000, 2000, 100, "F", "S");
    ASSERT_EQ(calcolaTronco(t, costantiEsempio()), std::nullopt);
    // 3276.7 kg and 40000 kg (10% of 400000) both lie past what a signed 16-bit count of tenths or
    // of units could hold, so these results must be kept in full.
    EXPECT_GT(valore(t.Peso), 3276.7);
    EXPECT_GT(valore(t.IsoExt), 0);

    auto c = test::nuovoComputo();
    c->Totale = 400000;
    c->Percentuale = 10;
    EXPECT_EQ(staffaggioDaPercentuale(*c), std::nullopt);
    EXPECT_EQ(c->Staffaggio, 40000);
}

TEST(Elabora, SectionsThatCannotBeComputedAreLeftEmptyAndNamed) {
    Costanti zeroMontaggio = costantiEsempio();
    // Each of the two constant sets below makes every section fail: one changes the two length
    // parameters to 0 and -1, the other sets a working weight of 1e300.
    zeroMontaggio.ParametroLunghezza = 0;
    zeroMontaggio.ParametroLunghezzaC = -1;
    Costanti enorme = costantiEsempio();
    enorme.Peso8 = 1e300;

    auto c = test::nuovoComputo();
    c->Tronchi[1] = rettangolare(500, 300, 3, "B", "S");
    c->Tronchi[2] = circolare(400, 2, "N", "S");
    c->Tronchi[3] = rettangolare(500, 300, 3, "B", "S");
    c->NumTronchi = 3;
    for (const Costanti* costanti : {&zeroMontaggio, &enorme}) {
        // Reset on every pass, because the run before moved Indice to the last section.
        c->Indice = 1;
        const RisultatoCalcolo r = Elabora(*c, *costanti);
        // Each of the three sections is reported, and the second problem names section 2. Sections
        // that fail keep no weight and no thickness, and they add nothing to the total.
        ASSERT_EQ(r.problemi.size(), 3u);
        EXPECT_EQ(r.problemi[1].tronco, 2);
        for (int n = 1; n <= 3; ++n) {
            EXPECT_EQ(c->Tronchi[n].Peso, std::nullopt);
            EXPECT_EQ(c->Tronchi[n].Spessore, std::nullopt);
        }
        EXPECT_EQ(c->Totale, 0);
        EXPECT_NE(r.messaggio().find("Tronco n. 2"), std::string::npos) << r.messaggio();
    }

    // Two weights of 1e308 add up to more than a double can hold. The supports must then come back
    // as a reported problem, and Staffaggio must stay finite.
    c->Tronchi[1].Peso = 1e308;
    c->Tronchi[2].Peso = 1e308;
    c->Percentuale = 1;
    sommaTotali(*c);
    EXPECT_TRUE(staffaggioDaPercentuale(*c).has_value());
    EXPECT_TRUE(std::isfinite(c->Staffaggio));
}

} // namespace
} // namespace quintavo
