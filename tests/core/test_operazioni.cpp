// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/programma.h"
#include "fixtures.h"
#include "operations/operazioni.h"

#include <gtest/gtest.h>
#include <memory>

namespace quintavo {
namespace {

using test::circolare;
using test::rettangolare;

// Drives the estimate the way the windows do: begin an edit, let the "editor" store a section and set Esito,
// then run the closing steps and the computation.
class Operazioni : public ::testing::Test {
protected:
    // Move-assigning a fresh Programma into the pointed-to object, instead of resetting the
    // pointer, keeps the object's address, so the references bound to its members stay valid for
    // each test.
    void SetUp() override {
        *programma_ = std::move(*std::make_unique<Programma>());
        FileParametri parametri;
        parametri.costanti = test::costantiEsempio();
        parametri.ricorrenti = {500, 300, 250, 1.5};
        parametri.Percentuale = 1;
        parametri.Societa = "Arvenno";
        // This starts every test from an estimate built with these parameters; the first test
        // checks that the company, the recurring sizes and the date come through.
        nuovoComputo(*programma_, parametri, {}, "13/12/2026");
    }

    // The helper plays the whole add: begin with the row's letter, store the row as the editor
    // would on OK, then close and compute. A fatal assertion here returns only from this helper,
    // and the calling test goes on.
    void aggiungi(const Tronco& t) {
        // The row must carry its letter, since *t.Tipo reads the optional unchecked.
        ASSERT_TRUE(iniziaAggiunta(c, *t.Tipo));
        confermaTronco(c, t);
        ASSERT_TRUE(fineModifica(c, costanti));
    }

    // One estimate for the whole case, started again in place: c and costanti stay valid.
    std::unique_ptr<Programma> programma_ = std::make_unique<Programma>();
    // Members are initialised in declaration order, so programma_ must stay declared above these
    // references, or they would bind through an empty pointer.
    Computo& c = programma_->computo;
    Costanti& costanti = programma_->costanti;
};

TEST_F(Operazioni, NewEstimateStartsEmptyWithTheGivenParameters) {
    EXPECT_EQ(c.NumTronchi, 0);
    EXPECT_EQ(c.Indice, 0);
    EXPECT_EQ(c.NomeFile, "Senza Nome.qtv");
    EXPECT_EQ(c.Data, "13/12/2026");
    EXPECT_EQ(c.Societa, "Arvenno");
    EXPECT_EQ(ricorrentiDi(c), (Ricorrenti{500, 300, 250, 1.5}));

    aggiungi(rettangolare(500, 300, 3, "F", "S"));
    c.Cliente = "Rossi";
    costanti.Peso8 = 99;
    FileParametri daCapo;
    daCapo.costanti = test::costantiEsempio();
    // Starting again drops the rows, the client and the totals, and takes the constants of the new
    // parameters.
    nuovoComputo(*programma_, daCapo, {}, "14/12/2026");
    EXPECT_EQ(c.NumTronchi, 0);
    EXPECT_EQ(c.Cliente, "");
    EXPECT_EQ(c.Totale, 0);
    EXPECT_EQ(c.TotaleIsoExt, 0);
    // 6.28 comes from daCapo's example constants and replaces the 99 set above.
    EXPECT_EQ(costanti.Peso8, 6.28);
}

TEST_F(Operazioni, AddingComputesTheNewLastSection) {
    aggiungi(rettangolare(500, 300, 3, "F", "S"));
    EXPECT_EQ(c.NumTronchi, 1);
    EXPECT_EQ(c.Indice, 1);
    EXPECT_EQ(c.Modalita, "");
    EXPECT_EQ(c.Esito, "");
    EXPECT_EQ(c.Tronchi[1].Peso, 50.4);
    aggiungi(circolare(400, 2, "N", "S"));
    EXPECT_EQ(c.NumTronchi, 2);
    // 66.4 is the first section's 50.4 plus 16.0 for the round section 400 mm wide and 2 long.
    EXPECT_DOUBLE_EQ(c.Totale, 66.4);
    EXPECT_EQ(c.Staffaggio, 1);
}

TEST_F(Operazioni, CancelledAddReusesTheSameSlot) {
    aggiungi(rettangolare(500, 300, 3, "F", "S"));
    // Both an explicit cancel and an empty Esito count as not confirmed. fineModifica then returns
    // nothing and rolls Indice and NumTronchi back, so the next add reuses slot 2.
    for (const char* esito : {"Annulla", ""}) {
        ASSERT_TRUE(iniziaAggiunta(c, "C"));
        EXPECT_EQ(c.Indice, 2);
        c.Esito = esito;
        EXPECT_FALSE(fineModifica(c, costanti).has_value());
        EXPECT_EQ(c.NumTronchi, 1);
        EXPECT_EQ(c.Indice, 1);
        EXPECT_EQ(c.Modalita, "");
    }
    aggiungi(circolare(400, 2, "N", "S"));
    EXPECT_EQ(c.Tronchi[2].Tipo, std::string("C"));
}

TEST_F(Operazioni, CancelledModifyLeavesTheSectionAndAllowsAFullRecompute) {
    aggiungi(rettangolare(500, 300, 3, "F", "S"));
    aggiungi(rettangolare(500, 300, 3, "B", "S"));
    const Tronco prima = c.Tronchi[1];
    ASSERT_TRUE(iniziaModifica(c, 1));
    c.Tronchi[1].Larghezza = 900; // typed, then cancelled: the editor only stores on OK
    // Restoring prima stands in for the editor discarding the typed width.
    c.Tronchi[1] = prima;
    c.Esito = EsitoAnnulla;
    EXPECT_FALSE(fineModifica(c, costanti).has_value());
    EXPECT_EQ(c.Tronchi[1], prima);
    EXPECT_EQ(c.Indice, 2);

    // The parameters dialog recomputes from section 1: every section must change.
    costanti.Peso8 = 8.4;
    // Elabora recomputes from Indice onward, so setting it to 1 covers every section.
    c.Indice = 1;
    Elabora(c, costanti);
    EXPECT_NE(c.Tronchi[1].Peso, 50.4);
    EXPECT_NE(c.Tronchi[2].Peso, 34.8);
}

TEST_F(Operazioni, ModifyRecomputesOnlyThatSection) {
    for (int i = 0; i < 5; ++i)
        aggiungi(rettangolare(500, 300, 3, "B", "S"));
    // The five sections were weighed at 34.8 each with the old constant.
    costanti.Peso8 = 8.4; // changed since: only the modified section feels it
    ASSERT_TRUE(iniziaModifica(c, 2));
    EXPECT_EQ(c.Modalita, "Modifica");
    c.Esito = EsitoOK;
    fineModifica(c, costanti);
    EXPECT_EQ(c.Tronchi[1].Peso, 34.8);
    EXPECT_NE(c.Tronchi[2].Peso, 34.8);
    EXPECT_EQ(c.Tronchi[3].Peso, 34.8);
    // Only section 2 is reweighed, so the total is four old weights plus its new one.
    EXPECT_DOUBLE_EQ(c.Totale, 4 * 34.8 + valore(c.Tronchi[2].Peso));
    EXPECT_EQ(c.NumTronchi, 5);
    EXPECT_EQ(c.Indice, 5);
}

TEST_F(Operazioni, DeleteMovesEveryFieldDownAndRecomputesTheTotals) {
    aggiungi(rettangolare(500, 300, 3, "F", "S"));
    aggiungi(circolare(400, 2, "N", "S"));
    aggiungi(rettangolare(100, 25, 1, "B", "S"));
    const Tronco secondo = c.Tronchi[2], terzo = c.Tronchi[3];
    eliminaTronco(c, 1);
    EXPECT_EQ(c.NumTronchi, 2);
    EXPECT_EQ(c.Indice, 2);
    EXPECT_EQ(c.Tronchi[1], secondo);
    EXPECT_EQ(c.Tronchi[2], terzo);
    // After the first section goes, the totals are rebuilt from what remains: 16.0 for the round
    // section and 2.2 for the small rectangular one.
    EXPECT_DOUBLE_EQ(c.Totale, 16.0 + 2.2);
    EXPECT_DOUBLE_EQ(c.TotaleIsolamento, 2.5 + 0.2);
    EXPECT_DOUBLE_EQ(c.TotaleIsoExt, 2.7 + 0.3);
    EXPECT_EQ(c.Staffaggio, 0);

    eliminaTronco(c, 2);
    eliminaTronco(c, 1);
    EXPECT_EQ(c.NumTronchi, 0);
    EXPECT_EQ(c.Totale, 0);
    EXPECT_EQ(c.TotaleLordo, 0);
}

TEST_F(Operazioni, CommandsWithNothingToActOnDoNothing) {
    EXPECT_FALSE(iniziaModifica(c, 1));
    EXPECT_FALSE(iniziaModifica(c, 0));
    // Index 0, an index past NumTronchi and a negative index all leave the estimate untouched.
    eliminaTronco(c, 0);
    eliminaTronco(c, 1);
    EXPECT_EQ(c.NumTronchi, 0);
    EXPECT_EQ(c.Modalita, "");
    aggiungi(rettangolare(500, 300, 3, "F", "S"));
    EXPECT_FALSE(iniziaModifica(c, 2));
    eliminaTronco(c, -1);
    EXPECT_EQ(c.NumTronchi, 1);
}

TEST_F(Operazioni, AFullEstimateRefusesAnotherSection) {
    for (int i = 0; i < MassimoTronchi; ++i)
        aggiungi(circolare(250, 1, "N", "N"));
    // MassimoTronchi is 666; at that count iniziaAggiunta refuses and leaves Indice and Modalita
    // as they were.
    EXPECT_EQ(c.NumTronchi, 666);
    EXPECT_FALSE(iniziaAggiunta(c, "R"));
    EXPECT_EQ(c.Indice, 666);
    EXPECT_EQ(c.Modalita, "");
}

} // namespace
} // namespace quintavo
