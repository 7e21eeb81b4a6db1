// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/scratch_folder.h"
#include "parameters/prezzi.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace quintavo {
namespace {

// Fills a field of each kind, with values in ten-thousandths (23500 is 2.35 €, 125000 is 12.5%): a
// price at the top of its range, an area other than the default, and conditions of two lines with
// an empty one between, so the writer must keep blank condition lines.
Prezzi listinoDelFile() {
    Prezzi p;
    p.Lamiera6 = 23500, p.Lamiera8 = 21250, p.Lamiera20 = 1000000000;
    p.Staffaggio = 31000, p.Posa = 12000, p.Isolamento = 185000;
    p.Superficie = SuperficieIsolamento::Esterna;
    p.Sconto = 125000, p.IVA = 100000;
    p.Condizioni = "Validità 30 giorni, prezzi in €.\n\nPagamento: a vista";
    return p;
}

TEST(FilePrezzi, ThreeRecordsInWindows1252WithCrLf) {
    // The first record holds the six sheet prices, the second the supports, installation,
    // insulation, area code, discount and IVA, and the third the count of condition lines followed
    // by each line quoted; numbers lose their trailing zeros.
    EXPECT_EQ(scriviFilePrezzi(listinoDelFile()),
              "2.35,2.125,0,0,0,100000\r\n"
              "3.1,1.2,18.5,\"E\",12.5,10\r\n"
              "3,\"Validit\xE0 30 giorni, prezzi in \x80.\",\"\",\"Pagamento: a vista\"\r\n");
    // The delivered file holds the defaults, written the same way.
    std::ifstream consegnato(std::filesystem::path(QUINTAVO_TEST_RESOURCES) / NomeFilePrezzi, std::ios::binary);
    // Read in binary so the CR LF pairs and the code page bytes are compared exactly as stored.
    const std::string bytes((std::istreambuf_iterator<char>(consegnato)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes, scriviFilePrezzi(Prezzi{}));
    EXPECT_EQ(bytes, "0,0,0,0,0,0\r\n0,0,0,\"I\",0,22\r\n0\r\n");
}

TEST(FilePrezzi, ReadsBackWhatItWrote) {
    for (const Prezzi& scritti : {listinoDelFile(), Prezzi{}}) {
        Prezzi letti;
        // No written list holds this value, so the equality below shows that the reader sets every
        // field and keeps nothing the target held before.
        letti.Lamiera10 = 1; // replaced
        // No error comes back as nullopt; any message means the read failed.
        ASSERT_EQ(leggiFilePrezzi(scriviFilePrezzi(scritti), letti), std::nullopt);
        EXPECT_EQ(letti, scritti);
    }
}

// The fittings' surcharge goes in a fourth record, and at the end of an estimate's prices record, only when it is
// set: every price list without it is written as before.
TEST(FilePrezzi, TheFittingsSurchargeIsWrittenOnlyWhenSet) {
    Prezzi conMaggiorazione = listinoDelFile();
    conMaggiorazione.MaggiorazionePezzi = 75000;
    // The surcharge is added as a fourth record after the conditions, so a list without it is
    // written byte for byte as the three records alone.
    EXPECT_EQ(scriviFilePrezzi(conMaggiorazione), scriviFilePrezzi(listinoDelFile()) + "7.5\r\n");
    for (const Prezzi& scritti : {conMaggiorazione, listinoDelFile()}) {
        Prezzi letti;
        // An empty line after the last record is accepted.
        ASSERT_EQ(leggiFilePrezzi(scriviFilePrezzi(scritti) + "\r\n", letti), std::nullopt);
        EXPECT_EQ(letti, scritti);

        RecordWriter out;
        scriviRecordPrezzi(out, scritti);
        // The number that follows shows that the prices record ends where it should, so reading it
        // does not take in the next record.
        out.number(1); // the record after it
        RecordReader in(out.bytes());
        Prezzi dalRecord;
        ASSERT_TRUE(leggiRecordPrezzi(in, 1, dalRecord));
        EXPECT_EQ(dalRecord, scritti);
        // Within an estimate the surcharge goes at the end of the prices record, and only when it
        // is not zero.
        EXPECT_EQ(out.bytes().find(",7.5\r\n") != std::string::npos, scritti.MaggiorazionePezzi != 0);
    }
    Prezzi troppa;
    // A surcharge of 101 is beyond the percentage range, so the read returns an error.
    EXPECT_TRUE(leggiFilePrezzi(scriviFilePrezzi(listinoDelFile()) + "101\r\n", troppa));
}

TEST(FilePrezzi, DamagedFilesNameRecordAndFieldAndChangeNothing) {
    const struct {
        const char* nome;
        std::string bytes;
        const char* errore;
    } casi[] = {
        {"empty", "", "record 1, campo 1: il file finisce"},
        {"text for a price", "0,0,abc,0,0,0\r\n0,0,0,\"I\",0,22\r\n0\r\n", "record 1, campo 3: atteso un numero"},
        {"negative price", "0,0,0,0,-1,0\r\n0,0,0,\"I\",0,22\r\n0\r\n",
         "record 1, campo 5: atteso un numero da 0 a 100000 con al più 4 decimali, trovato -1"},
        {"five decimals", "0,0,0,0,0,0\r\n0,1.23456,0,\"I\",0,22\r\n0\r\n", "record 2, campo 2: atteso un numero"},
        {"unknown area", "0,0,0,0,0,0\r\n0,0,0,\"X\",0,22\r\n0\r\n", "record 2, campo 4: atteso \"I\""},
        {"IVA above 100", "0,0,0,0,0,0\r\n0,0,0,\"I\",0,122\r\n0\r\n",
         "record 2, campo 6: atteso un numero da 0 a 100 "},
        {"too many lines", "0,0,0,0,0,0\r\n0,0,0,\"I\",0,22\r\n13\r\n", "record 3, campo 1: atteso il numero"},
        {"lines missing", "0,0,0,0,0,0\r\n0,0,0,\"I\",0,22\r\n2,\"a\"\r\n", "record 3, campo 3: il file finisce"},
        {"a line over two", "0,0,0,0,0,0\r\n0,0,0,\"I\",0,22\r\n1,\"a\r\nb\"\r\n",
         "record 3, campo 2: una riga delle condizioni non può andare a capo"},
    };
    // Each case starts from the full list and compares it again afterwards, so a failing read must
    // leave every field as it was, including those read before the bad field.
    for (const auto& caso : casi) {
        Prezzi prezzi = listinoDelFile();
        const auto errore = leggiFilePrezzi(caso.bytes, prezzi);
        ASSERT_TRUE(errore) << caso.nome;
        // Only a fragment is matched, so the rest of each message can be reworded.
        EXPECT_NE(errore->messaggio.find(caso.errore), std::string::npos) << caso.nome << ": " << errore->messaggio;
        EXPECT_EQ(prezzi, listinoDelFile()) << caso.nome;
    }
}

TEST(FilePrezzi, AMissingFileGivesTheDefaultsADamagedOneNamesItself) {
    const test::ScratchFolder cartella;
    const auto file = cartella / NomeFilePrezzi;
    Prezzi prezzi = listinoDelFile();
    // A missing file is not an error: the prices go back to their defaults.
    EXPECT_EQ(caricaFilePrezzi(file, prezzi), std::nullopt);
    EXPECT_EQ(prezzi, Prezzi{});
    // The defaults are not all zero, because IVA is 22%.
    EXPECT_EQ(prezzi.IVA, 22 * UnitaPrezzi);

    // Two fields and nothing more, so the first record runs out at its third field.
    std::ofstream(file, std::ios::binary) << "0,0\r\n";
    prezzi = listinoDelFile();
    const auto errore = caricaFilePrezzi(file, prezzi);
    ASSERT_TRUE(errore);
    // The record and field error is placed inside a sentence that names the file's full path.
    EXPECT_EQ(errore->messaggio, "Il file dei prezzi " + file.string() +
                                     " non è valido (record 1, campo 3: il file finisce prima dei dati attesi).");
    EXPECT_EQ(prezzi, listinoDelFile());
}

TEST(ValorePrezzi, TakesFourDecimalsWithinTheFieldsRange) {
    const CampoPrezzi& prezzo = CampiPrezzi[0];
    const CampoPrezzi& iva = CampiPrezzi.back();
    // Values become integers in ten-thousandths, so 2.35 gives 23500.
    EXPECT_EQ(valorePrezzi(2.35, prezzo), 23500);
    EXPECT_EQ(valorePrezzi(0.0001, prezzo), 1);
    // 100000 € is the top of a price field's range; anything above it is refused, even by a
    // ten-thousandth.
    EXPECT_EQ(valorePrezzi(100000, prezzo), PrezzoMassimo);
    EXPECT_EQ(valorePrezzi(100000.0001, prezzo), std::nullopt);
    EXPECT_EQ(valorePrezzi(0.00005, prezzo), std::nullopt); // five decimals are not rounded away
    EXPECT_EQ(valorePrezzi(-0.01, prezzo), std::nullopt);
    // The IVA field accepts at most 100, which is PercentualeMassima.
    EXPECT_EQ(valorePrezzi(100, iva), PercentualeMassima);
    EXPECT_EQ(valorePrezzi(100.5, iva), std::nullopt);
    EXPECT_EQ(ammessoIn(iva), "un numero da 0 a 100 con al più 4 decimali");
}

} // namespace
} // namespace quintavo
