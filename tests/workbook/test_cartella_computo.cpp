// SPDX-License-Identifier: GPL-3.0-or-later
#include "computation/pezzi_speciali.h"
#include "computation/preventivo.h"
#include "core/fixtures.h"
#include "core/scratch_folder.h"
#include "formats/esportazione_csv.h"
#include "workbook/cartella_computo.h"
#include "workbook/foglio_tronchi.h"

#include <algorithm>
#include <clocale>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace quintavo {
namespace {

// Binary mode and a read of the whole stream, so bytes are compared exactly, with no line ends
// converted.
std::string contenuto(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Tronchi is indexed from 1 here: NumTronchi is incremented before each use, so the sections go at
// 1 and 2. They are the same but for their weights, 12.3 and 45.6 kg.
std::unique_ptr<Computo> dueTronchi() {
    auto c = test::nuovoComputo();
    c->Cliente = "Bianchi", c->Data = "02/01/2026";
    for (double peso : {12.3, 45.6}) {
        Tronco& t = c->Tronchi[++c->NumTronchi];
        t = test::rettangolare(500, 300, 1.5, "F", "S");
        t.Spessore = "8/10", t.Peso = peso, t.IsoInt = 2.4, t.IsoExt = 2.6;
    }
    return c;
}

// The file does not depend on when it is written, so two builds and two systems can be compared byte by byte.
TEST(CartellaComputo, SameEstimateWritesTheSameBytes) {
    const auto c = dueTronchi();
    test::ScratchFolder cartella("quintavo-xlsx");
    // An empty result means success, since a failure gives the message the later test reads
    // through *errore.
    ASSERT_FALSE(scriviCartellaLavoro(cartella / "a.xlsx", *c, Prezzi{}));
    ASSERT_FALSE(scriviCartellaLavoro(cartella / "b.xlsx", *c, Prezzi{}));
    const std::string a = contenuto(cartella / "a.xlsx");
    // An xlsx file is a zip archive, whose data begins with "PK".
    EXPECT_TRUE(a.starts_with("PK"));
    EXPECT_EQ(a, contenuto(cartella / "b.xlsx"));
    // Nothing of the library's own temporary files is left.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(cartella.path()), {}), 2);
}

// Qt gives the program the user's locale, whose printf may write a decimal comma: the file stays the same.
TEST(CartellaComputo, DecimalCommaLocaleWritesTheSameFile) {
    const auto c = dueTronchi();
    Prezzi prezzi;
    // A non-zero price gives the workbook numbers with decimals, which are where a decimal comma
    // would show.
    prezzi.Lamiera8 = 23500;
    test::ScratchFolder cartella("quintavo-xlsx");
    ASSERT_FALSE(scriviCartellaLavoro(cartella / "punto.xlsx", *c, prezzi));
    // The name is copied, because the next setlocale call may overwrite the string it returns.
    const std::string prima = std::setlocale(LC_NUMERIC, nullptr);
    const char* virgola = nullptr;
    // Locale names differ between systems, so several are tried until one both exists and uses a
    // comma. The last name is in the Windows form.
    for (const char* nome : {"it_IT.UTF-8", "it_IT.utf8", "de_DE.UTF-8", "fr_FR.UTF-8", "Italian_Italy.1252"})
        if (std::setlocale(LC_NUMERIC, nome) && std::string(std::localeconv()->decimal_point) == ",") {
            virgola = nome;
            break;
        }
    if (!virgola) {
        // The locale is put back before skipping, so the tests that follow run under the original
        // one.
        std::setlocale(LC_NUMERIC, prima.c_str());
        GTEST_SKIP() << "no locale with a decimal comma on this system";
    }
    const auto errore = scriviCartellaLavoro(cartella / "virgola.xlsx", *c, prezzi);
    // The writer may change the numeric locale while it works; afterwards the comma locale must be
    // in force again.
    EXPECT_EQ(std::string(std::localeconv()->decimal_point), ",") << "the program's locale is put back";
    // Put back before the ASSERT below, which would leave the test early and skip this line.
    std::setlocale(LC_NUMERIC, prima.c_str());
    ASSERT_FALSE(errore);
    EXPECT_EQ(contenuto(cartella / "virgola.xlsx"), contenuto(cartella / "punto.xlsx")) << virgola;
}

TEST(CartellaComputo, FileThatCannotBeWrittenSaysWhyInItalian) {
    const auto c = dueTronchi();
    test::ScratchFolder cartella("quintavo-xlsx");
    // The folder "manca" does not exist, so creating either the file or its temporary fails.
    const auto errore = scriviCartellaLavoro(cartella / "manca" / "a.xlsx", *c, Prezzi{});
    ASSERT_TRUE(errore);
    // Either message passes, depending on which of the two steps fails first.
    EXPECT_TRUE(*errore == "non è stato possibile creare il file" ||
                *errore == "non è stato possibile creare un file temporaneo")
        << *errore;
    // A failed write must not leave behind the missing folder it tried to write in.
    EXPECT_FALSE(std::filesystem::exists(cartella / "manca"));
}

// A fitting's row carries its sizes and quantity after the description, under the CSV's headings, numbers as numbers
// and a direction as text; a section's row leaves those cells empty.
TEST(CartellaComputo, FittingsRowsCarryTheirSizesAndQuantity) {
    auto c = dueTronchi();
    // A circular take-off with quantity 6 becomes the third row.
    impostaPezzo(c->Tronchi[++c->NumTronchi], {.tipo = TipoPezzo::StaccoCircolare,
                                               .D = 315,
                                               .d = 160,
                                               .m = 100,
                                               .quantita = 6,
                                               .montaggio = "N",
                                               .isolamento = "N"});
    // A rectangular reduction with no quantity given becomes the fourth row, and its quantity
    // reads back as 1.
    impostaPezzo(c->Tronchi[++c->NumTronchi], {.tipo = TipoPezzo::RiduzioneRettangolare,
                                               .W = 800,
                                               .H = 400,
                                               .w = 400,
                                               .h = 300,
                                               .L = 400,
                                               .direzione = Direzione::Altezza,
                                               .montaggio = "F",
                                               .isolamento = "N"});
    const CartellaLavoro cartella = cartellaDelComputo(*c, Prezzi{});
    // Sheet 0 is the sections' sheet, row 0 holding the headings.
    Foglio tronchi = cartella.fogli.at(0);
    ASSERT_EQ(tronchi.nome, "Tronchi");
    const int prima = 15; // after the description
    ASSERT_EQ(tronchi.larghezze.size(), std::size_t(prima) + ColonneMisurePezzo.size());
    const auto colonna = [&](std::string_view intestazione) {
        // A heading's column is 15 plus its index in ColonneMisurePezzo; a heading not found gives
        // 15 plus the list's size, one column past the last.
        return prima + int(std::ranges::find(ColonneMisurePezzo, intestazione) - ColonneMisurePezzo.begin());
    };
    for (std::size_t k = 0; k < ColonneMisurePezzo.size(); ++k) {
        // Row 0 must carry each heading, and row 1, a plain section, no fitting cells.
        ASSERT_TRUE(tronchi.cella(0, prima + int(k))) << k;
        EXPECT_EQ(std::get<std::string>(tronchi.cella(0, prima + int(k))->valore), ColonneMisurePezzo[k]);
        EXPECT_EQ(tronchi.cella(1, prima + int(k)), nullptr) << "a section has no " << ColonneMisurePezzo[k];
    }
    const auto numero = [&](int riga, std::string_view intestazione) {
        const Cella* cella = tronchi.cella(riga, colonna(intestazione));
        // An empty cell gives -1, which none of the expected values are.
        return cella ? std::get<double>(cella->valore) : -1.0;
    };
    // Rows 1 and 2 are the two sections, so the take-off is row 3 and the reduction row 4.
    EXPECT_EQ(numero(3, "Quantità"), 6);
    EXPECT_EQ(numero(3, "D (mm)"), 315);
    EXPECT_EQ(numero(3, "d (mm)"), 160);
    EXPECT_EQ(numero(3, "m (mm)"), 100);
    // a is not among the take-off's given fields, yet its row carries 50.
    EXPECT_EQ(numero(3, "a (mm)"), 50);
    // A circular take-off has no W, so the cell is left out altogether.
    EXPECT_EQ(tronchi.cella(3, colonna("W (mm)")), nullptr);
    EXPECT_EQ(numero(4, "Quantità"), 1);
    EXPECT_EQ(numero(4, "h (mm)"), 300);
    // Direzione::Altezza is written as the text "in altezza".
    EXPECT_EQ(std::get<std::string>(tronchi.cella(4, colonna("Direzione"))->valore), "in altezza");
}

// An estimate beyond what a quote holds gets the quote's message in place of its lines, as the CSV does.
TEST(CartellaComputo, QuoteThatCannotBeMadeSaysSo) {
    auto c = dueTronchi();
    // A gross total just over 1e10 is beyond what a quote holds, so calcolaPreventivo gives
    // nothing.
    c->TotaleLordo = 1.00000001e10;
    ASSERT_FALSE(calcolaPreventivo(*c, Prezzi{}));
    CartellaLavoro cartella = cartellaDelComputo(*c, Prezzi{});
    // Three sheets, the quote at index 2.
    ASSERT_EQ(cartella.fogli.size(), 3u);
    Foglio& preventivo = cartella.fogli[2];
    bool messaggio = false;
    for (const Cella& cella : preventivo.celle) {
        // No cell of the quote holds a formula, so recalculating cannot bring back any lines.
        EXPECT_TRUE(cella.formula.empty()) << cella.formula;
        // The comparison is against the variant type, so only a text cell can match the message
        // and a number cell never does.
        messaggio = messaggio || cella.valore == decltype(cella.valore)(std::string(PreventivoImpossibile));
    }
    EXPECT_TRUE(messaggio);
}

} // namespace
} // namespace quintavo
