// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/files.h"
#include "core/scratch_folder.h"
#include "parameters/parameter_file.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace quintavo {
namespace {

// This is the factory restore file shipped with the test resources.
std::filesystem::path factoryFile() { return std::filesystem::path(QUINTAVO_TEST_RESOURCES) / NomeFileRipristino; }

FileParametri sample() {
    FileParametri p;
    int k = 1;
    // Every constant gets a distinct value through its member pointer: k = 1 gives -8.75, k = 2
    // gives -7.5, and k = 8 gives 0, so a swapped field would show.
    for (const auto& campo : CampiCostanti)
        p.costanti.*campo.membro = k++ * 1.25 - 10; // negatives, fractions below 1 and whole numbers alike
    p.costanti.Peso6 = 4.71;
    p.costanti.PesoBulloni = 0.6;
    p.costanti.LFlangia6 = 0.333333333333333; // the format keeps 15 significant digits
    p.ricorrenti = {500, 300, 250, 1.5};
    p.Percentuale = 2.5;
    p.Societa = "Società \"Nord\" & C.";
    return p;
}

TEST(ParameterFile, WriteAndReadBackGivesTheSame49NumbersAndCompanyText) {
    const FileParametri written = sample();
    FileParametri read;
    ASSERT_EQ(leggiFileParametri(scriviFileParametri(written), read), std::nullopt);
    FileParametri expected = written;
    // Straight double quotes come back as curly ones, so the expected text is adjusted before
    // comparing.
    expected.Societa = "Società \u201CNord\u201D & C."; // the file cannot hold a double quote
    EXPECT_EQ(read, expected);
}

TEST(ParameterFile, ByteLayoutHasSixRecordsInFieldOrder) {
    FileParametri p;
    p.costanti.Peso6 = 4.71;
    p.costanti.PesoBulloni = 1.2;
    p.costanti.Parametro1 = 300;
    p.costanti.Flangia20 = 500;
    p.costanti.ParametroLunghezzaC = 3;
    p.costanti.Niples1 = 80;
    p.costanti.SFlangia1 = 3;
    p.costanti.LFlangia6 = 50;
    p.ricorrenti = {500, 300, 250, 1.5};
    p.Percentuale = 1;
    p.Societa = "Società";
    // The records are separated by CRLF. The four constant records hold 11, 8, 7 and 18 fields, so
    // 44 constants, and with the five numbers of record 5 (the recurring sizes, then Percentuale)
    // they make 49. Unset fields are written as 0, and the company is quoted and encoded in
    // CP1252.
    EXPECT_EQ(scriviFileParametri(p), "4.71,0,0,0,0,0,0,0,0,0,1.2\r\n"
                                      "300,0,0,0,0,0,0,500\r\n"
                                      "0,0,0,0,0,0,3\r\n"
                                      "80,0,0,0,0,0,3,0,0,0,0,0,0,0,0,0,0,50\r\n"
                                      "500,300,250,1.5,1\r\n"
                                      "\"Societ\xE0\"\r\n");
}

TEST(ParameterFile, FactoryFilesAreDeliveredAndReadable) {
    // Both shipped files must load and agree on the values checked below.
    for (auto name : {NomeFileCostanti, NomeFileRipristino}) {
        FileParametri p;
        ASSERT_EQ(caricaFileParametri(std::filesystem::path(QUINTAVO_TEST_RESOURCES) / name, p), std::nullopt);
        EXPECT_EQ(p.costanti.Peso8, 6.28);
        EXPECT_EQ(p.costanti.Parametro6, 2500);
        EXPECT_EQ(p.costanti.ParametroC6, 1600);
        EXPECT_GT(p.costanti.ParametroLunghezza, 0);
        EXPECT_GT(p.costanti.ParametroLunghezzaC, 0);
        EXPECT_EQ(p.ricorrenti, (Ricorrenti{500, 300, 250, 1.5}));
        EXPECT_EQ(p.Percentuale, 1);
        EXPECT_FALSE(p.Societa.empty());
    }
}

TEST(ParameterFile, ShortOrMissingFileIsReportedWithItsPathAndLeavesTheValuesAlone) {
    const test::ScratchFolder scratch;
    const auto& dir = scratch.path();
    std::string bytes;
    ASSERT_EQ(leggiFile(factoryFile(), bytes), std::nullopt);
    { std::ofstream(dir / NomeFileCostanti, std::ios::binary) << bytes.substr(0, bytes.find("\r\n500,")); }
    FileParametri p = sample();
    const auto shortError = caricaFileParametri(dir / NomeFileCostanti, p);
    ASSERT_TRUE(shortError);
    EXPECT_NE(shortError->messaggio.find((dir / NomeFileCostanti).string()), std::string::npos);
    EXPECT_NE(shortError->messaggio.find("record 5"), std::string::npos) << shortError->messaggio;
    // A failed load leaves every value as it was.
    EXPECT_EQ(p, sample());

    const auto missing = caricaFileParametri(dir / "nothing here.ini", p);
    ASSERT_TRUE(missing);
    EXPECT_NE(missing->messaggio.find("nothing here.ini"), std::string::npos);
    EXPECT_EQ(p, sample());
}

} // namespace
} // namespace quintavo
