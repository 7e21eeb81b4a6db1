// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/cp1252.h"
#include "common/record_format.h"
#include "computation/pezzi_speciali.h"
#include "fixtures.h"
#include "formats/file_computo.h"
#include "operations/operazioni.h"
#include "pezzi_esempio.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <random>

namespace quintavo {
namespace {

using test::circolare;
using test::rettangolare;

// Builds a three-section estimate with recurring dimensions, client texts that hold double quotes
// and an accented letter, and computed totals. Each test saves it, reads it back or damages the
// saved bytes.
class EstimateFile : public ::testing::Test {
protected:
    void SetUp() override {
        costanti = test::costantiEsempio();
        // The recurring values are written as the first line of the estimate's data,
        // "500,300,250,1.5", followed by the percentage.
        impostaRicorrenti(*c, {500, 300, 250, 1.5});
        c->Percentuale = 2.5;
        c->Data = "13/12/2026";
        // The save stores straight double quotes as typographic ones, so a read gives back
        // typographicQuotes of this text, not the text itself.
        c->Cliente = "Impianti \"Nord\" S.r.l.";
        c->Cantiere = "Ospedale, lotto 2";
        c->Societa = "Società Arvenno";
        const Tronco tronchi[] = {rettangolare(500, 300, 3.0, "F", "S"), circolare(250, 2.5, "N", "S"),
                                  rettangolare(300, 1200, 2.0, "B", "N")};
        for (const Tronco& t : tronchi)
            c->Tronchi[++c->NumTronchi] = t;
        c->Indice = 1;
        // Computes weights and totals, so the saved header carries real totals (123.6, 6.8, 3,
        // 126.6) and not zeros.
        Elabora(*c, costanti);
    }

    std::unique_ptr<Computo> c = test::nuovoComputo();
    Costanti costanti;
};

TEST_F(EstimateFile, RoundTripRestoresEveryStoredField) {
    // Writes the estimate and the constants with no prices record. The bytes are windows-1252 with
    // CRLF line ends.
    const std::string bytes = test::fileSenzaPrezzi(*c, costanti);
    auto letto = test::nuovoComputo();
    Costanti costantiLette;
    // The reader returns std::nullopt on success and an error holding a message otherwise.
    ASSERT_EQ(test::leggiSoloComputo(bytes, *letto, costantiLette), std::nullopt);
    EXPECT_EQ(costantiLette, costanti);
    EXPECT_EQ(ricorrentiDi(*letto), ricorrentiDi(*c));
    // Pointers to members let one check cover each text field, compared with what the save makes
    // of it.
    for (auto field : {&Computo::Data, &Computo::Cliente, &Computo::Cantiere, &Computo::Societa})
        EXPECT_EQ((*letto).*field, typographicQuotes((*c).*field));
    for (auto field : {&Computo::Percentuale, &Computo::Totale, &Computo::TotaleIsolamento, &Computo::TotaleIsoExt,
                       &Computo::Staffaggio, &Computo::TotaleLordo})
        EXPECT_EQ((*letto).*field, (*c).*field);
    EXPECT_EQ(letto->NumTronchi, 3);
    // After a read Indice is left on the last section, here 3.
    EXPECT_EQ(letto->Indice, 3);
    for (int n = 1; n <= 3; ++n)
        EXPECT_EQ(letto->Tronchi[n], c->Tronchi[n]) << "section " << n;
    // Writing what was read gives the same bytes again, so a read followed by a save loses
    // nothing.
    EXPECT_EQ(test::fileSenzaPrezzi(*letto, costantiLette), bytes);
}

TEST_F(EstimateFile, RecordsInTheirOrderWithEmptyFieldsForUnsetDimensions) {
    const std::string bytes = test::fileSenzaPrezzi(*c, costanti);
    // Record layout: the recurring values with the percentage; then date, client, site, section
    // count and the four totals; then the company. Texts are quoted, numbers are written with a
    // decimal point and no trailing zeros.
    EXPECT_NE(bytes.find("\r\n500,300,250,1.5,2.5\r\n\"13/12/2026\",\"Impianti \x93Nord\x94 S.r.l.\",\"Ospedale, lotto "
                         "2\",3,123.6,6.8,3,126.6\r\n\"Societ\xE0 Arvenno\"\r\n"),
              std::string::npos)
        << bytes;
    // A section row holds kind, width, height, length, diameter, joint, insulation, thickness,
    // weight and inner area. A circular section leaves width and height empty, a rectangular one
    // the diameter. No outer area is written.
    EXPECT_NE(bytes.find("\r\n\"C\",,,2.5,250,\"N\",\"S\",\"6/10\",10.2,2\r\n"), std::string::npos) << bytes;
    EXPECT_TRUE(bytes.ends_with("\"R\",300,1200,2,,\"B\",\"N\",\"12/10\",63,0\r\n"));
}

// Because the row stores no outer area, the read derives it: 4.9 for the insulated flanged
// section, 0 for the uninsulated one. The outer-insulation total matches the one computed before
// saving.
TEST_F(EstimateFile, ExternalInsulationIsDerivedAfterAnOpen) {
    std::string bytes = test::fileSenzaPrezzi(*c, costanti);
    auto letto = test::nuovoComputo();
    Costanti costantiLette;
    ASSERT_EQ(test::leggiSoloComputo(bytes, *letto, costantiLette), std::nullopt);
    EXPECT_EQ(letto->Tronchi[1].IsoExt, 4.9);
    EXPECT_EQ(letto->Tronchi[3].IsoExt, 0.0);
    EXPECT_DOUBLE_EQ(letto->TotaleIsoExt, c->TotaleIsoExt);
}

// A damaged file case: its label, its bytes, and the text the error message must contain, naming
// the record where reading failed.
struct Damaged {
    const char* nome;
    std::string bytes;
    const char* errorPart;
};

TEST_F(EstimateFile, DamagedFilesLeaveTheEstimateAsItWas) {
    const std::string good = test::fileSenzaPrezzi(*c, costanti);
    const auto header = good.find("\"13/12/2026\"");
    const auto sections = good.find("\"R\",500");
    // Swaps the section count ",3", found just before the net total ",123.6", for another count.
    // Replacing 2 characters covers the comma and the digit.
    auto withCount = [&](const std::string& count) {
        std::string b = good;
        b.replace(b.find(",3,123.6"), 2, "," + count);
        return b;
    };
    const Damaged cases[] = {
        {"empty", "", "record 1"},
        {"cut in the header", good.substr(0, header + 20), "record 6"},
        {"one section missing", good.substr(0, good.rfind("\"R\"")), "record 10"},
        {"more sections than the table holds", withCount("667"), "record 6"},
        {"negative count", withCount("-1"), "record 6"},
        {"fractional count", withCount("1.5"), "record 6"},
        {"text for a weight", good.substr(0, sections) + "\"R\",500,300,3,,\"F\",\"S\",\"8/10\",abc,4.8\r\n",
         "record 8"},
    };
    // A read that fails must change nothing: neither the client, nor the section count, nor the
    // constants. A Peso6 of 1 tells a kept Costanti apart from a default one.
    for (const auto& k : cases) {
        auto target = test::nuovoComputo();
        target->Cliente = "untouched";
        target->NumTronchi = 0;
        Costanti before;
        before.Peso6 = 1;
        Costanti costantiTarget = before;
        const auto errore = test::leggiSoloComputo(k.bytes, *target, costantiTarget);
        ASSERT_TRUE(errore.has_value()) << k.nome;
        EXPECT_NE(errore->messaggio.find(k.errorPart), std::string::npos) << k.nome << ": " << errore->messaggio;
        EXPECT_EQ(target->Cliente, "untouched") << k.nome;
        EXPECT_EQ(target->NumTronchi, 0) << k.nome;
        EXPECT_EQ(costantiTarget, before) << k.nome;
    }
}

TEST_F(EstimateFile, LinesAfterTheLastAnnouncedSectionAreIgnored) {
    // Once the announced 3 sections are read, the extra row and the line after it are not read as
    // sections, and the open succeeds.
    const std::string bytes =
        test::fileSenzaPrezzi(*c, costanti) + "\"R\",1,1,1,,\"B\",\"N\",\"6/10\",1,0\r\ngarbage\r\n";
    auto letto = test::nuovoComputo();
    Costanti costantiLette;
    ASSERT_EQ(test::leggiSoloComputo(bytes, *letto, costantiLette), std::nullopt);
    EXPECT_EQ(letto->NumTronchi, 3);
}

// The program's own files: the prices in force in one record after the last section.
Prezzi prezziEsempio() {
    Prezzi p;
    // Prices are whole numbers in ten-thousandths: 23500 is written as 2.35 and 185000 as 18.5.
    // The discount 50000 is written as 5.
    p.Lamiera6 = 23500, p.Lamiera12 = 30000, p.Staffaggio = 31000, p.Posa = 12000, p.Isolamento = 185000;
    p.Superficie = SuperficieIsolamento::Esterna;
    p.Sconto = 50000;
    p.Condizioni = "Validità: 30 giorni, prezzi in €\nPagamento a vista";
    return p;
}

TEST_F(EstimateFile, ThePricesRecordFollowsTheLastSectionAndReadsBack) {
    const std::string senzaPrezzi = test::fileSenzaPrezzi(*c, costanti);
    // The prices record comes after the last section: the prices, the surface letter, the
    // discount, 22, then the number of condition lines (2) and one quoted field per line, split at
    // each '\n'.
    const std::string bytes = scriviFileComputo(*c, costanti, prezziEsempio());
    EXPECT_EQ(bytes, senzaPrezzi + "\"Prezzi\",2.35,0,0,3,0,0,3.1,1.2,18.5,\"E\",5,22,2,\"Validit\xE0: 30 giorni, "
                                   "prezzi in \x80\",\"Pagamento a vista\"\r\n");

    auto letto = test::nuovoComputo();
    Costanti costantiLette;
    std::optional<Prezzi> prezzi;
    ASSERT_EQ(leggiFileComputo(bytes, *letto, costantiLette, prezzi), std::nullopt);
    EXPECT_EQ(prezzi, prezziEsempio());
    // Writing what was read gives the same bytes, prices included.
    EXPECT_EQ(scriviFileComputo(*letto, costantiLette, *prezzi), bytes);

    // A reader that stops after the sections reads the same estimate from it as from the file without prices.
    auto soloTronchi = test::nuovoComputo();
    Costanti costantiSoloTronchi;
    // leggiSoloComputo stops after the estimate's data, so the prices record has no effect on what
    // it reads.
    ASSERT_EQ(test::leggiSoloComputo(bytes, *soloTronchi, costantiSoloTronchi), std::nullopt);
    EXPECT_EQ(test::fileSenzaPrezzi(*soloTronchi, costantiSoloTronchi), senzaPrezzi);
}

// Every file written before the program made quotes opens as it always did, and says it has no prices.
TEST_F(EstimateFile, FilesWithoutPricesOpenAsBefore) {
    // A plain file, and the same file followed by a row past the announced sections, which readers
    // skip.
    std::vector<std::string> files = {test::fileSenzaPrezzi(*c, costanti),
                                      test::fileSenzaPrezzi(*c, costanti) +
                                          "\"R\",1,1,1,,\"B\",\"N\",\"6/10\",1,0\r\n"};
    // The hand-made seeds; the inputs the fuzzer found, in a folder below, are no files of an earlier version.
    for (const auto& seme : std::filesystem::directory_iterator(QUINTAVO_ESTIMATE_CORPUS)) {
        // Only regular files in the corpus folder are read; subfolders are skipped.
        if (!seme.is_regular_file())
            continue;
        std::ifstream in(seme.path(), std::ios::binary);
        // Reads the whole file as raw bytes, so line ends and windows-1252 bytes reach the reader
        // unchanged.
        files.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    for (const std::string& bytes : files) {
        auto prima = test::nuovoComputo();
        auto dopo = test::nuovoComputo();
        Costanti costantiPrima, costantiDopo;
        // Starts as a set value, so the check below shows that the reader itself clears it when no
        // prices record is present.
        std::optional<Prezzi> prezzi = Prezzi{};
        ASSERT_EQ(test::leggiSoloComputo(bytes, *prima, costantiPrima), std::nullopt);
        ASSERT_EQ(leggiFileComputo(bytes, *dopo, costantiDopo, prezzi), std::nullopt);
        // Both readers must give the same estimate from the same bytes.
        EXPECT_EQ(test::fileSenzaPrezzi(*dopo, costantiDopo), test::fileSenzaPrezzi(*prima, costantiPrima));
        if (bytes.find("\"Prezzi\",") == std::string::npos) {
            EXPECT_EQ(prezzi, std::nullopt);
            // The save must give back the file up to the skipped extra row. When that row is
            // absent, rfind gives npos and the whole file is compared.
            EXPECT_EQ(test::fileSenzaPrezzi(*dopo, costantiDopo), bytes.substr(0, bytes.rfind("\"R\",1,1,1")));
        } else {
            EXPECT_NE(prezzi, std::nullopt);
        }
    }
}

TEST_F(EstimateFile, ADamagedPricesRecordFailsTheOpenLikeAnyOther) {
    const std::string sezioni = test::fileSenzaPrezzi(*c, costanti);
    // A valid prices record with no condition lines. Each case below changes one field or cuts the
    // record short.
    const std::string record = "\"Prezzi\",2.35,0,0,30,0,0,3.1,1.2,18.5,\"E\",5,22,0\r\n";
    const Damaged cases[] = {
        {"cut short", sezioni + record.substr(0, 20), "record 11, campo 6: il file finisce"},
        {"text for a price", sezioni + "\"Prezzi\",2.35,x,0,30,0,0,3.1,1.2,18.5,\"E\",5,22,0\r\n",
         "record 11, campo 3: atteso un numero"},
        {"unknown area", sezioni + "\"Prezzi\",2.35,0,0,30,0,0,3.1,1.2,18.5,\"Q\",5,22,0\r\n",
         "record 11, campo 11: atteso \"I\""},
        {"negative discount", sezioni + "\"Prezzi\",2.35,0,0,30,0,0,3.1,1.2,18.5,\"E\",-5,22,0\r\n",
         "record 11, campo 12: atteso un numero da 0 a 100 con al più 4 decimali, trovato -5"},
    };
    for (const auto& k : cases) {
        auto target = test::nuovoComputo();
        target->Cliente = "untouched";
        Costanti costantiTarget;
        std::optional<Prezzi> prezzi;
        // The error names the record and the field. The estimate must stay untouched and the
        // prices stay unset.
        const auto errore = leggiFileComputo(k.bytes, *target, costantiTarget, prezzi);
        ASSERT_TRUE(errore.has_value()) << k.nome;
        EXPECT_NE(errore->messaggio.find(k.errorPart), std::string::npos) << k.nome << ": " << errore->messaggio;
        EXPECT_EQ(target->Cliente, "untouched") << k.nome;
        EXPECT_EQ(prezzi, std::nullopt) << k.nome;
    }
    auto letto = test::nuovoComputo();
    Costanti costantiLette;
    // The same record, read by a reader that stops after the sections, does not fail the open.
    EXPECT_EQ(test::leggiSoloComputo(sezioni + record, *letto, costantiLette), std::nullopt);
}

// The descriptions follow the prices in a record of their own, only when a section has one; they read back on their
// sections, and a damaged record fails the open like any other.
TEST_F(EstimateFile, DescriptionsReadBackAndADamagedRecordFailsTheOpen) {
    const std::string senza = scriviFileComputo(*c, costanti, Prezzi{});
    c->Tronchi[1].Descrizione = "Cucina";
    c->Tronchi[3].Descrizione = "Tratto A-B";
    const std::string con = scriviFileComputo(*c, costanti, Prezzi{});
    // A descriptions record is written only when some section has a description: the section
    // count, then one quoted text per section, empty where a section has none.
    EXPECT_EQ(con, senza + "\"Descrizioni\",3,\"Cucina\",\"\",\"Tratto A-B\"\r\n");

    auto letto = test::nuovoComputo();
    Costanti costantiLette;
    std::optional<Prezzi> prezzi;
    ASSERT_EQ(leggiFileComputo(con, *letto, costantiLette, prezzi), std::nullopt);
    for (int n = 1; n <= 3; ++n)
        EXPECT_EQ(letto->Tronchi[n], c->Tronchi[n]) << n;

    // Three faults: a count that differs from the sections, fewer texts than counted, and an
    // unclosed quote at the end of the file. Each one fails the open and leaves no sections.
    for (const std::string& guasto :
         {senza + "\"Descrizioni\",2,\"a\",\"b\"\r\n", senza + "\"Descrizioni\",3,\"a\",\"b\"\r\n",
          senza + "\"Descrizioni\",3,\"a\",\"b\",\"c"}) {
        auto bersaglio = test::nuovoComputo();
        EXPECT_TRUE(leggiFileComputo(guasto, *bersaglio, costantiLette, prezzi)) << guasto.substr(senza.size());
        EXPECT_EQ(bersaglio->NumTronchi, 0);
    }
}

// Fittings take rows like sections, their whole shape in a record each after the descriptions. The file reads back
// to the same rows; without those records, as a reader that knows only sections sees it, it shows the same totals.
TEST_F(EstimateFile, FittingsReadBackAndWithoutTheirRecordsKeepTheTotals) {
    // The fittings come from pezzi_esempio. Row 4 lies past the fixture's three sections, so the
    // count is raised to 4.
    impostaPezzo(c->Tronchi[2], pezzi_esempio::curvaR);
    impostaPezzo(c->Tronchi[4], pezzi_esempio::bragaC);
    c->NumTronchi = 4;
    c->Indice = 1;
    ASSERT_TRUE(Elabora(*c, costanti).ok());
    EXPECT_EQ(c->Tronchi[2].Tipo, "A");
    // A fitting's row also gets a kind, a length and a largest mouth, so that older readers can
    // total it as a plain section.
    EXPECT_EQ(c->Tronchi[2].Lunghezza, 0.5); // the axis: (100 + 250) × π/2 = 550 mm
    EXPECT_EQ(c->Tronchi[4].Diametro, 400);

    const std::string bytes = test::fileSenzaPrezzi(*c, costanti);
    const std::size_t primo = bytes.find("\"Pezzo\",");
    ASSERT_NE(primo, std::string::npos);
    // One record per fitting: its row number, its sizes, its direction and its quantity.
    EXPECT_EQ(bytes.substr(primo), "\"Pezzo\",2,500,300,0,0,0,0,0,100,0,90,0,0,0,50,0,\"C\",1\r\n"
                                   "\"Pezzo\",4,0,0,400,0,0,250,500,0,0,90,0,100,0,50,0,\"C\",2\r\n");
    auto letto = test::nuovoComputo();
    Costanti costantiLette;
    ASSERT_EQ(test::leggiSoloComputo(bytes, *letto, costantiLette), std::nullopt);
    for (int n = 1; n <= 4; ++n)
        EXPECT_EQ(letto->Tronchi[n], c->Tronchi[n]) << n;
    EXPECT_EQ(letto->TotaleIsoExt, c->TotaleIsoExt);

    auto senzaPezzi = test::nuovoComputo();
    // Without the fitting records, rows 2 and 4 read as plain sections. The stored totals come
    // back the same, but the outer-insulation total is derived again from plain rows, so it may
    // differ by up to 0.2.
    ASSERT_EQ(test::leggiSoloComputo(bytes.substr(0, primo), *senzaPezzi, costantiLette), std::nullopt);
    EXPECT_FALSE(senzaPezzi->Tronchi[2].PezzoSpeciale);
    for (double Computo::*totale :
         {&Computo::Totale, &Computo::TotaleIsolamento, &Computo::Staffaggio, &Computo::TotaleLordo})
        EXPECT_EQ(senzaPezzi.get()->*totale, c.get()->*totale);
    EXPECT_NEAR(senzaPezzi->TotaleIsoExt, c->TotaleIsoExt, 0.2);
    // Saved again, the rows alone write back the same bytes as before the fitting records.
    EXPECT_EQ(test::fileSenzaPrezzi(*senzaPezzi, costantiLette), bytes.substr(0, primo));
}

// A fitting's record that does not describe a fitting of its row fails the open.
TEST_F(EstimateFile, DamagedFittingRecordsFailTheOpen) {
    impostaPezzo(c->Tronchi[2],
                 {.tipo = TipoPezzo::TappoCircolare, .D = 250, .s = 40, .montaggio = "N", .isolamento = "N"});
    Elabora(*c, costanti);
    const std::string bytes = test::fileSenzaPrezzi(*c, costanti);
    // Splits the file before its only fitting record; the ASSERT confirms that the cap's record is
    // the whole tail.
    const std::string sezioni = bytes.substr(0, bytes.find("\"Pezzo\","));
    const std::string buono = "\"Pezzo\",2,0,0,250,0,0,0,0,0,0,90,0,0,40,50,0,\"C\",1\r\n";
    ASSERT_EQ(sezioni + buono, bytes);
    const struct {
        const char* nome;
        std::string record;
        const char* errore;
    } casi[] = {
        {"a section's row", "\"Pezzo\",1,0,0,250,0,0,0,0,0,0,90,0,0,40,50,0,\"C\",1\r\n", "non è un pezzo speciale"},
        {"no such row", "\"Pezzo\",4,0,0,250,0,0,0,0,0,0,90,0,0,40,50,0,\"C\",1\r\n", "atteso il numero di una riga"},
        {"the same row twice", buono + buono, "atteso il numero di una riga dopo la 2"},
        {"a size of nothing", "\"Pezzo\",2,0,0,0,0,0,0,0,0,0,90,0,0,40,50,0,\"C\",1\r\n", "Diametro"},
        {"half a fitting", "\"Pezzo\",2,0,0,250,0,0,0,0,0,0,90,0,0,40,50,0,\"C\",1.5\r\n", "numeri interi"},
        {"no such direction", "\"Pezzo\",2,0,0,250,0,0,0,0,0,0,90,0,0,40,50,0,\"X\",1\r\n", "direzione"},
        {"cut short", "\"Pezzo\",2,0,0,250,0,0", "record"},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        auto bersaglio = test::nuovoComputo();
        Costanti costantiLette;
        const auto errore = test::leggiSoloComputo(sezioni + caso.record, *bersaglio, costantiLette);
        ASSERT_TRUE(errore.has_value());
        EXPECT_NE(errore->messaggio.find(caso.errore), std::string::npos) << errore->messaggio;
        EXPECT_EQ(bersaglio->NumTronchi, 0);
    }
}

// An earlier program let a row hold up to 9999 fittings of any size. Its file opens as it was saved: the bounds of a
// new row are the editor's, and the row is refused only when changed.
TEST_F(EstimateFile, RowsPastTheBoundsOfANewRowStillOpen) {
    const struct {
        const char* nome;
        std::string record;
        Pezzo pezzo;
    } casi[] = {
        {"9999 caps",
         "\"Pezzo\",2,0,0,250,0,0,0,0,0,0,90,0,0,40,50,0,\"C\",9999\r\n",
         {.tipo = TipoPezzo::TappoCircolare, .D = 250, .s = 40, .quantita = 9999, .montaggio = "N", .isolamento = "N"}},
        {"a cap wider than a section",
         "\"Pezzo\",2,0,0,2500,0,0,0,0,0,0,90,0,0,40,50,0,\"C\",1\r\n",
         {.tipo = TipoPezzo::TappoCircolare, .D = 2500, .s = 40, .montaggio = "N", .isolamento = "N"}},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        // controllaPezzo reports a problem for these shapes, so the editor refuses them as new
        // rows. The saved file still opens with the same row and the same total.
        ASSERT_TRUE(controllaPezzo(caso.pezzo));
        impostaPezzo(c->Tronchi[2], caso.pezzo);
        // Reset so that the computation covers every row from the first, including the changed row
        // 2.
        c->Indice = 1;
        Elabora(*c, costanti);
        const std::string bytes = test::fileSenzaPrezzi(*c, costanti);
        ASSERT_NE(bytes.find(caso.record), std::string::npos);
        auto letto = test::nuovoComputo();
        Costanti costantiLette;
        ASSERT_EQ(test::leggiSoloComputo(bytes, *letto, costantiLette), std::nullopt);
        EXPECT_EQ(letto->Tronchi[2], c->Tronchi[2]);
        EXPECT_EQ(letto->Totale, c->Totale);
    }
}

// The quote's data come last, written only when set: a file without them is the one the program always wrote.
TEST_F(EstimateFile, QuoteDataReadBackAndDamagedOnesFailTheOpen) {
    const std::string senza = test::fileSenzaPrezzi(*c, costanti);
    // Quote amounts are whole numbers: waste 52500 is written 5.25, quantities in hundredths (1200
    // as 12, 225 as 2.25), and prices in ten-thousandths (385000 as 38.5, 323330 as 32.333).
    c->Preventivo = {.Numero = "2026/14",
                     .Data = "14/12/2026",
                     .Indirizzo1 = "Via Roma 1",
                     .Indirizzo2 = "20100 Milano (MI)",
                     .Oggetto = "Fornitura – cucina \"A\"",
                     .Sfrido = 52500,
                     .Voci = {{"Griglia 400\u00D7200", "n.", 1200, 385000},
                              {"Manodopera", "ore", 225, 323330},
                              {"Trasporto", "a corpo", 100, 2500000}}};
    const std::string bytes = test::fileSenzaPrezzi(*c, costanti);
    ASSERT_TRUE(bytes.starts_with(senza));
    // The expected record is converted to windows-1252, like the file. The quote record gives the
    // number of items, here 3, and each item follows as a "Voce" record.
    EXPECT_EQ(bytes.substr(senza.size()),
              utf8ToCp1252("\"Preventivo\",\"2026/14\",\"14/12/2026\",\"Via Roma 1\",\"20100 Milano (MI)\","
                           "\"Fornitura – cucina “A”\",5.25,3\r\n"
                           "\"Voce\",\"Griglia 400×200\",\"n.\",12,38.5\r\n"
                           "\"Voce\",\"Manodopera\",\"ore\",2.25,32.333\r\n"
                           "\"Voce\",\"Trasporto\",\"a corpo\",1,250\r\n"));
    auto letto = test::nuovoComputo();
    Costanti costantiLette;
    ASSERT_EQ(test::leggiSoloComputo(bytes, *letto, costantiLette), std::nullopt);
    DatiPreventivo atteso = c->Preventivo;
    // The subject's straight quotes come back as typographic ones, as the save stores them.
    atteso.Oggetto = "Fornitura – cucina “A”";
    EXPECT_EQ(letto->Preventivo, atteso);

    const std::string voce = "\"Voce\",\"Trasporto\",\"a corpo\",1,250\r\n";
    const struct {
        const char* nome;
        std::string record;
        const char* errore;
    } casi[] = {
        {"fewer items than counted", "\"Preventivo\",\"\",\"\",\"\",\"\",\"\",0,2\r\n" + voce, "record"},
        {"no such unit", "\"Preventivo\",\"\",\"\",\"\",\"\",\"\",0,1\r\n\"Voce\",\"x\",\"litri\",1,250\r\n", "unità"},
        {"a thousandth of a unit", "\"Preventivo\",\"\",\"\",\"\",\"\",\"\",0,1\r\n\"Voce\",\"x\",\"m\",1.005,2\r\n",
         "quantità"},
        {"a price below zero", "\"Preventivo\",\"\",\"\",\"\",\"\",\"\",0,1\r\n\"Voce\",\"x\",\"m\",1,-2\r\n",
         "prezzo"},
        {"waste above 100%", "\"Preventivo\",\"\",\"\",\"\",\"\",\"\",101,0\r\n", "sfrido"},
        {"half an item", "\"Preventivo\",\"\",\"\",\"\",\"\",\"\",0,1.5\r\n" + voce, "voci"},
        {"a subject on two lines", "\"Preventivo\",\"\",\"\",\"\",\"\",\"a\r\nb\",0,0\r\n", "a capo"},
        {"an item in place of the quote", voce, ""},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        auto bersaglio = test::nuovoComputo();
        const auto errore = test::leggiSoloComputo(senza + caso.record, *bersaglio, costantiLette);
        // An empty expected text marks the one case that must open without error: a lone "Voce"
        // record with no quote record before it.
        if (std::string_view(caso.errore).empty()) {
            // Records the program does not know are left unread, as they always were.
            EXPECT_EQ(errore, std::nullopt);
            EXPECT_EQ(bersaglio->Preventivo, DatiPreventivo{});
            continue;
        }
        ASSERT_TRUE(errore.has_value());
        EXPECT_NE(errore->messaggio.find(caso.errore), std::string::npos) << errore->messaggio;
        EXPECT_EQ(bersaglio->NumTronchi, 0);
    }
}

// How the client's copy shows the sheet is one more field of the quote's record, written only when it is not the
// usual way: a record without it reads as the usual way, and is written again byte for byte.
TEST_F(EstimateFile, TheClientsSheetLinesReadBackAndOldRecordsStayAsTheyWere) {
    const std::string senza = test::fileSenzaPrezzi(*c, costanti);
    const std::string vecchio = "\"Preventivo\",\"2026/14\",\"\",\"\",\"\",\"\",6,1\r\n"
                                "\"Voce\",\"Trasporto\",\"a corpo\",1,250\r\n";
    const struct {
        RigheLamiera righe;
        // The sheet choice is one extra field at the end of the quote record. The usual way
        // (PrezzoProprio) writes no field, so the record keeps its older form.
        std::string record; // the quote's record as written
    } casi[] = {
        {RigheLamiera::PrezzoProprio, "\"Preventivo\",\"2026/14\",\"\",\"\",\"\",\"\",6,1\r\n"},
        {RigheLamiera::Percentuali, "\"Preventivo\",\"2026/14\",\"\",\"\",\"\",\"\",6,1,\"percentuali\"\r\n"},
        {RigheLamiera::PezziNellaLamiera,
         "\"Preventivo\",\"2026/14\",\"\",\"\",\"\",\"\",6,1,\"pezzi nella lamiera\"\r\n"},
    };
    for (const auto& caso : casi) {
        c->Preventivo = {};
        // Waste 60000 is written as 6, and the item's price 2500000 as 250.
        c->Preventivo.Numero = "2026/14", c->Preventivo.Sfrido = 60000, c->Preventivo.Righe = caso.righe;
        c->Preventivo.Voci = {{"Trasporto", "a corpo", 100, 2500000}};
        const std::string bytes = test::fileSenzaPrezzi(*c, costanti);
        EXPECT_EQ(bytes, senza + caso.record + "\"Voce\",\"Trasporto\",\"a corpo\",1,250\r\n");
        auto letto = test::nuovoComputo();
        Costanti costantiLette;
        ASSERT_EQ(test::leggiSoloComputo(bytes, *letto, costantiLette), std::nullopt);
        EXPECT_EQ(letto->Preventivo, c->Preventivo);
    }
    // The choice alone is data of the quote, and is kept.
    c->Preventivo = {};
    // With nothing else set, the quote record is still written, with empty texts, zero waste and
    // zero items, so that the choice is kept.
    c->Preventivo.Righe = RigheLamiera::Percentuali;
    EXPECT_TRUE(test::fileSenzaPrezzi(*c, costanti)
                    .ends_with("\"Preventivo\",\"\",\"\",\"\",\"\",\"\",0,0,\"percentuali\"\r\n"));

    auto letto = test::nuovoComputo();
    Costanti costantiLette;
    // A record without the field reads as PrezzoProprio and saves back byte for byte.
    ASSERT_EQ(test::leggiSoloComputo(senza + vecchio, *letto, costantiLette), std::nullopt);
    EXPECT_EQ(letto->Preventivo.Righe, RigheLamiera::PrezzoProprio);
    EXPECT_EQ(test::fileSenzaPrezzi(*letto, costantiLette), senza + vecchio);
    // An unknown value in the field fails the open, with a message naming the field.
    const auto errore = test::leggiSoloComputo(senza + "\"Preventivo\",\"\",\"\",\"\",\"\",\"\",0,0,\"tutto\"\r\n",
                                               *letto, costantiLette);
    ASSERT_TRUE(errore);
    EXPECT_NE(errore->messaggio.find("righe della lamiera"), std::string::npos) << errore->messaggio;
}

// Totals written by a program that added tenths as binary fractions read as the tenths they are; a later save writes
// them so.
TEST_F(EstimateFile, TotalsReadToTheTenth) {
    std::string bytes = test::fileSenzaPrezzi(*c, costanti);
    // The +2 skips the CRLF, so the replaced span is exactly the header record, without its line
    // end.
    const std::size_t testata = bytes.find("\r\n\"13/12/2026\"") + 2;
    const std::size_t fine = bytes.find("\r\n", testata);
    const std::string rumore = "\"13/12/2026\",\"Impianti “Nord” S.r.l.\",\"Ospedale, lotto 2\",3,"
                               "49627.3999999999,12.3000000000001,1241,50868.3999999999";
    bytes.replace(testata, fine - testata, rumore);
    auto letto = test::nuovoComputo();
    Costanti costantiLette;
    ASSERT_EQ(test::leggiSoloComputo(bytes, *letto, costantiLette), std::nullopt);
    // Each total is read back as the nearest tenth, so 49627.3999999999 becomes 49627.4.
    EXPECT_EQ(letto->Totale, 49627.4);
    EXPECT_EQ(letto->TotaleIsolamento, 12.3);
    EXPECT_EQ(letto->Staffaggio, 1241);
    EXPECT_EQ(letto->TotaleLordo, 50868.4);
    const std::string salvato = test::fileSenzaPrezzi(*letto, costantiLette);
    EXPECT_NE(salvato.find(",3,49627.4,12.3,1241,50868.4\r\n"), std::string::npos) << salvato;
}

// A text as a user could type or paste it: quotes, commas, blanks and line ends, letters windows-1252 has and
// letters it lacks.
std::string testoACaso(std::mt19937& caso) {
    // Pieces include ASCII punctuation and blanks, both kinds of line end, and multi-byte UTF-8
    // letters: some that windows-1252 can hold and some it cannot.
    static const std::vector<std::string> pezzi = {"\"",         ",", " ", "\t", "\r\n", "\n",     "a",
                                                   "Z",          "7", ".", "è",  "€",    "\u201C", "\u0141",
                                                   "\U0001F600", "(", "'", "\\", ";"};
    std::string testo;
    // From 0 to 12 pieces, so the empty text is among the inputs.
    const int lunghezza = std::uniform_int_distribution<int>(0, 12)(caso);
    for (int i = 0; i < lunghezza; ++i)
        testo += pezzi[std::uniform_int_distribution<std::size_t>(0, pezzi.size() - 1)(caso)];
    return testo;
}

// What the file keeps of a text: its double quotes as typographic ones, the characters windows-1252 lacks as "?".
std::string comeSalvato(const std::string& testo) { return cp1252ToUtf8(utf8ToCp1252(typographicQuotes(testo))); }

// Whatever the texts, the saved file opens again, each text the same or with the stand-ins the save asked about.
TEST_F(EstimateFile, AnyTextSavedOpensAgainWithItsStandIns) {
    // A fixed seed repeats the same 500 texts on every run, so a failure can be reproduced.
    std::mt19937 caso(20261213);
    for (int prova = 0; prova < 500; ++prova) {
        c->Cliente = testoACaso(caso);
        c->Cantiere = testoACaso(caso);
        c->Societa = testoACaso(caso);
        c->Tronchi[1].Spessore = testoACaso(caso);
        Prezzi prezzi;
        prezzi.Condizioni = testoACaso(caso);
        // Carriage returns are removed from the conditions only; the other texts keep them.
        prezzi.Condizioni.erase(std::remove(prezzi.Condizioni.begin(), prezzi.Condizioni.end(), '\r'),
                                prezzi.Condizioni.end());
        // The writer also returns what the save could not keep as it was; its bytes must equal the
        // plain writer's.
        const auto [bytes, persi] = scriviFileComputoConPersi(*c, costanti, prezzi);
        ASSERT_EQ(bytes, scriviFileComputo(*c, costanti, prezzi));

        auto letto = test::nuovoComputo();
        Costanti costantiLette;
        std::optional<Prezzi> prezziLetti;
        ASSERT_EQ(leggiFileComputo(bytes, *letto, costantiLette, prezziLetti), std::nullopt) << c->Cliente;
        for (auto campo : {&Computo::Cliente, &Computo::Cantiere, &Computo::Societa}) {
            EXPECT_EQ((*letto).*campo, comeSalvato((*c).*campo));
            // A text may come back changed, whether its quotes or letters windows-1252 lacks, only
            // when the save reported something as lost.
            EXPECT_EQ((*letto).*campo == (*c).*campo || !persi.empty(), true) << (*c).*campo;
        }
        // The thickness is a text field too, and gets the same substitutions.
        EXPECT_EQ(letto->Tronchi[1].Spessore, comeSalvato(*c->Tronchi[1].Spessore));
        ASSERT_TRUE(prezziLetti);
        EXPECT_EQ(prezziLetti->Condizioni, comeSalvato(prezzi.Condizioni));
    }
}

} // namespace
} // namespace quintavo
