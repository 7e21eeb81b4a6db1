// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/programma.h"
#include "fixtures.h"
#include "formats/file_computo.h"
#include "operations/operazioni.h"
#include "operations/storia.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace quintavo {
namespace {

using test::circolare;
using test::rettangolare;

// Eight computed sections, four of them with a description, and totals as a file might bring them: not the sum of
// the sections, so that only an exact undo gives them back.
class StoriaComputo : public ::testing::Test {
protected:
    // Runs again at the start of each pass of the loops below; every step asserts, so a failed
    // computation stops the test rather than leaving a partial estimate.
    void SetUp() override {
        *programma_ = std::move(*std::make_unique<Programma>());
        FileParametri parametri;
        parametri.costanti = test::costantiEsempio();
        parametri.Percentuale = 1;
        nuovoComputo(*programma_, parametri, {}, "13/12/2026");
        Computo& c = programma().computo;
        // Rows with n % 3 nonzero (1, 2, 4, 5, 7, 8) are rectangles 300 to 1000 wide; rows 3 and 6
        // are round, Ø300 and Ø600.
        for (int n = 1; n <= 8; ++n) {
            ASSERT_TRUE(iniziaAggiunta(c, n % 3 ? "R" : "C"));
            Tronco t = n % 3 ? rettangolare(200 + 100 * n, 300, 1.5, n % 2 ? "B" : "F", "S")
                             : circolare(100 * n, 2.5, "N", "N");
            // Only the odd rows 1, 3, 5 and 7 get a description, so the tests can tell rows apart
            // by it.
            if (n % 2)
                t.Descrizione = "Tratto " + std::to_string(n);
            confermaTronco(c, t);
            ASSERT_TRUE(fineModifica(c, programma().costanti));
        }
        c.Totale += 0.05;
        c.Cliente = "Rossi";
    }

    Programma& programma() const { return *programma_; }
    // The bytes a save would write: comparing them catches any change to rows, totals, header,
    // parameters or prices alike.
    std::string byte() const { return fileDaSalvare(programma()).bytes; }

    // One estimate for the whole case, started again in place: references to it stay valid.
    std::unique_ptr<Programma> programma_ = std::make_unique<Programma>();
};

// One named change for the loop below; the name goes into every failure message.
struct Azione {
    const char* nome;
    std::function<void(Programma&)> esegui;
};

// Each change, undone, gives back the estimate a save would write byte for byte; done again, the changed one.
TEST_F(StoriaComputo, EveryChangeUndoneAndDoneAgainGivesTheSameFile) {
    const Azione azioni[] = {
        {"aggiunta",
         [](Programma& p) {
             iniziaAggiunta(p.computo, "R");
             confermaTronco(p.computo, rettangolare(700, 500, 4, "F", "N"));
             fineModifica(p.computo, p.costanti);
         }},
        {"modifica",
         [](Programma& p) {
             iniziaModifica(p.computo, 4);
             Tronco t = p.computo.Tronchi[4];
             t.Larghezza = 1250;
             t.Descrizione = "Sala";
             confermaTronco(p.computo, t);
             fineModifica(p.computo, p.costanti);
         }},
        {"eliminazione", [](Programma& p) { eliminaTronchi(p.computo, {5}); }},
        {"eliminazione di molte",
         [](Programma& p) {
             // The list is unordered and repeats row 2, so the change must cope with both.
             eliminaTronchi(p.computo, {8, 2, 3, 2});
         }},
        {"inserimento",
         [](Programma& p) {
             iniziaInserimento(p.computo, 3, "C");
             confermaTronco(p.computo, circolare(315, 2, "F", "S"));
             fineModifica(p.computo, p.costanti);
         }},
        {"duplicazione",
         [](Programma& p) {
             duplicaTronchi(p.computo, {2, 3, 4});
         }},
        {"spostamento in su",
         [](Programma& p) {
             spostaTronchi(p.computo, {4, 6}, -1);
         }},
        {"spostamento in giù",
         [](Programma& p) {
             spostaTronchi(p.computo, {1, 2}, +1);
         }},
        {"incolla",
         [](Programma& p) { inserisciTronchi(p.computo, p.costanti, 2, {rettangolare(400, 200, 3, "B", "S")}); }},
        {"cliente", [](Programma& p) { impostaIntestazione(p.computo, "Bianchi", "Via Po 3"); }},
        {"percentuale", [](Programma& p) { cambiaPercentuale(p.computo, 12.5); }},
        {"parametri",
         [](Programma& p) {
             FileParametri parametri = parametriDi(p.costanti, p.computo);
             parametri.costanti.Peso8 = 9.42;
             parametri.ricorrenti.Larghezza = 800;
             accettaParametri(p, parametri);
         }},
        {"prezzi",
         [](Programma& p) {
             Prezzi prezzi = p.prezzi;
             prezzi.Lamiera8 = 23500;
             prezzi.Condizioni = "Consegna in cantiere";
             accettaPrezzi(p, prezzi);
         }},
        {"dati del preventivo",
         [](Programma& p) {
             DatiPreventivo dati;
             dati.Numero = "2026/7", dati.Sfrido = 5 * UnitaPrezzi;
             dati.Voci = {{"Trasporto", "a corpo", 100, 2500000}};
             accettaDatiPreventivo(p.computo, dati);
         }},
    };
    // Each action starts from the same freshly built estimate, so no action builds on the one
    // before it.
    for (const Azione& azione : azioni) {
        SetUp();
        // A full copy of the estimate before the change: differenza compares it with the changed
        // one to build the Modifica.
        const auto prima = std::make_unique<Programma>(programma());
        const std::string bytePrima = byte();
        azione.esegui(programma());
        const std::string byteDopo = byte();
        // An action that left the file unchanged would make the undo check pass trivially.
        ASSERT_NE(byteDopo, bytePrima) << azione.nome;
        const Modifica modifica = differenza(*prima, programma());
        EXPECT_FALSE(modifica.vuota()) << azione.nome;
        // Two rounds check that one Modifica can be undone and redone repeatedly with the same
        // result.
        for (int giro = 0; giro < 2; ++giro) {
            annullaModifica(programma(), modifica);
            EXPECT_EQ(byte(), bytePrima) << azione.nome;
            // After an undo the current row is back on the last section.
            EXPECT_EQ(programma().computo.Indice, programma().computo.NumTronchi) << azione.nome;
            ripetiModifica(programma(), modifica);
            EXPECT_EQ(byte(), byteDopo) << azione.nome;
        }
    }
}

// A change of one row of a long estimate keeps that row only; no change is an empty one.
TEST_F(StoriaComputo, AChangeKeepsOnlyTheRowsItReplaced) {
    const auto prima = std::make_unique<Programma>(programma());
    EXPECT_TRUE(differenza(*prima, programma()).vuota());
    eliminaTronchi(programma().computo, {5});
    const Modifica modifica = differenza(*prima, programma());
    // Deleting row 5 of 8 moves rows 6 to 8 up, yet only the deleted row is kept, with nothing
    // after it.
    EXPECT_EQ(modifica.riga, 5);
    EXPECT_EQ(modifica.righePrima, std::vector<Tronco>{prima->computo.Tronchi[5]});
    EXPECT_TRUE(modifica.righeDopo.empty());
}

class OperazioniSuRighe : public StoriaComputo {
protected:
    // Index 0 holds row 1, since the sections are numbered from 1 in Tronchi.
    std::vector<std::optional<std::string>> descrizioni() const {
        std::vector<std::optional<std::string>> d;
        const Computo& c = programma().computo;
        for (int n = 1; n <= c.NumTronchi; ++n)
            d.push_back(c.Tronchi[n].Descrizione);
        return d;
    }
};

// An inserted section goes before the chosen row, at the first, a middle and the last one; only it is computed.
TEST_F(OperazioniSuRighe, InsertPutsTheSectionBeforeTheChosenRow) {
    // The first, a middle and the last row.
    for (int riga : {1, 4, 8}) {
        SetUp();
        Computo& c = programma().computo;
        const auto prima = std::make_unique<Computo>(c);
        c.Tronchi[riga].Peso = 999; // a mark: a recomputation of the rows would overwrite it
        ASSERT_TRUE(iniziaInserimento(c, riga, "R"));
        Tronco nuovo = rettangolare(650, 450, 2, "F", "S");
        nuovo.Descrizione = "Nuovo";
        confermaTronco(c, nuovo);
        ASSERT_TRUE(fineModifica(c, programma().costanti));
        EXPECT_EQ(c.NumTronchi, 9) << riga;
        EXPECT_EQ(c.Tronchi[riga].Descrizione, "Nuovo") << riga;
        EXPECT_TRUE(c.Tronchi[riga].Peso) << riga;
        // The marked row moved down by one and kept 999, so only the new row was computed.
        EXPECT_EQ(c.Tronchi[riga + 1].Peso, 999) << riga;
        // Every later row is the old one shifted down by one place.
        for (int n = riga + 2; n <= 9; ++n)
            EXPECT_EQ(c.Tronchi[n], prima->Tronchi[n - 1]) << riga << " " << n;
        EXPECT_EQ(c.Indice, 9);
        // The insertion state is cleared once the change is confirmed.
        EXPECT_EQ(c.Inserimento, 0);
    }
    // Cancelled, it changes nothing.
    SetUp();
    const std::string prima = byte();
    ASSERT_TRUE(iniziaInserimento(programma().computo, 2, "C"));
    annullaTronco(programma().computo);
    // A cancelled insertion leaves nothing to confirm, so fineModifica reports false.
    EXPECT_FALSE(fineModifica(programma().computo, programma().costanti));
    EXPECT_EQ(byte(), prima);
    EXPECT_EQ(programma().computo.Inserimento, 0);
}

TEST_F(OperazioniSuRighe, DuplicateMoveAndDeleteManyRows) {
    Computo& c = programma().computo;
    const auto d = descrizioni(); // Tratto 1, -, Tratto 3, -, Tratto 5, -, Tratto 7, -
    // The copies go after the highest chosen row (7), in row order: rows 8, 9 and 10 are copies of
    // rows 1, 3 and 7, and the old row 8 moves to 11.
    EXPECT_EQ(duplicaTronchi(c, {7, 1, 3}), (std::vector<int>{8, 9, 10}));
    EXPECT_EQ(descrizioni()[7], d[0]);
    EXPECT_EQ(descrizioni()[8], d[2]);
    EXPECT_EQ(descrizioni()[9], d[6]);
    EXPECT_EQ(descrizioni()[10], d[7]);
    EXPECT_EQ(c.NumTronchi, 11);

    SetUp();
    // Rows already at the top cannot go up: positions and order are unchanged.
    EXPECT_EQ(spostaTronchi(c, {1, 2}, -1), (std::vector<int>{1, 2})) << "at the top";
    EXPECT_EQ(descrizioni(), d);
    EXPECT_EQ(spostaTronchi(c, {8}, +1), std::vector<int>{8}) << "at the bottom";
    // Rows 2 and 3 pass over row 1, which ends up third, and row 5 swaps with row 4; the new
    // positions come back sorted.
    EXPECT_EQ(spostaTronchi(c, {2, 3, 5}, -1), (std::vector<int>{1, 2, 4}));
    EXPECT_EQ(descrizioni(), (std::vector<std::optional<std::string>>{d[1], d[2], d[0], d[4], d[3], d[5], d[6], d[7]}));
    // The returned positions are sorted even though the rows were given as {7, 1}.
    EXPECT_EQ(spostaTronchi(c, {7, 1}, +1), (std::vector<int>{2, 8}));

    SetUp();
    const double totale = c.Totale;
    // Row 99 does not exist and is skipped; rows 1, 4 and 8 go, leaving five.
    eliminaTronchi(c, {1, 8, 4, 99});
    EXPECT_EQ(descrizioni(), (std::vector<std::optional<std::string>>{d[1], d[2], d[4], d[5], d[6]}));
    EXPECT_LT(c.Totale, totale);
    // The current row follows the new last section.
    EXPECT_EQ(c.Indice, 5);
}

// Rows that do not fit change nothing: a duplicate, an insert or a paste beyond the largest estimate.
TEST_F(OperazioniSuRighe, TheLargestEstimateTakesNoMoreRows) {
    Computo& c = programma().computo;
    // Added after row 8, these give 8 + (MassimoTronchi - 9) = MassimoTronchi - 1 rows, one place
    // short of the limit.
    std::vector<Tronco> molti(MassimoTronchi - 9, rettangolare(500, 300, 1, "B", "N"));
    ASSERT_TRUE(inserisciTronchi(c, programma().costanti, 8, molti));
    EXPECT_EQ(postiLiberi(c), 1);
    const std::string prima = byte();
    // Two copies need two places, so nothing is duplicated and the result is empty.
    EXPECT_TRUE(duplicaTronchi(c, {1, 2}).empty());
    EXPECT_FALSE(inserisciTronchi(c, programma().costanti, 0, {molti[0], molti[0]}));
    EXPECT_EQ(byte(), prima);
    // A single copy still fits, and it fills the estimate.
    EXPECT_EQ(duplicaTronchi(c, {3}), std::vector<int>{4});
    // With no place left an insertion cannot even start.
    EXPECT_FALSE(iniziaInserimento(c, 1, "R"));
    EXPECT_EQ(c.NumTronchi, MassimoTronchi);
}

} // namespace
} // namespace quintavo
