// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/numbers.h"
#include "computation/pezzi_speciali.h"
#include "computo_di_prova.h"
#include "printing/recording_surface.h"
#include "printing/report_texts.h"
#include "printing/stampa_tronchi.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace quintavo {
namespace {

using Kind = RecordingSurface::Kind;
using Operation = RecordingSurface::Operation;

// Row slots are 230 twips apart, one line of 10-point text, below the headings at 3900. Slot 1 is
// at 4330, and slot 46 is at 4100 + 230 * 46 = 14680, where a full page's "Totale:" row lands.
double yOfSlot(int slot) { return 4100 + 230 * slot; }

// The rectangular section of the worked example: 500 x 300 mm, 1.5 m, bayonet, insulated.
Tronco troncoEsempio() {
    // Every column is filled, so each row prints all ten fields; the expected texts elsewhere come
    // from these values, for example Peso 12.34 printing as "   12,3" with one decimal.
    Tronco t;
    t.Tipo = "R";
    t.Larghezza = 500;
    t.Altezza = 300;
    t.Lunghezza = 1.5;
    t.Montaggio = "B";
    t.Isolamento = "S";
    t.Spessore = "6/10";
    t.Peso = 12.34;
    t.IsoInt = 2.4;
    t.IsoExt = 2.72;
    return t;
}

// Sections are indexed from 1, so slots 1 to numero are filled and NumTronchi says how many count.
// With numero 0 the estimate has no sections, and the head data come from test::computoDiProva.
std::unique_ptr<Computo> computoConTronchi(int numero) {
    auto computo = test::computoDiProva();
    for (int i = 1; i <= numero; ++i)
        computo->Tronchi[i] = troncoEsempio();
    computo->NumTronchi = numero;
    return computo;
}

// An empty optional from StampaTronchi means the print succeeded. The EXPECT records a failure but
// still returns the surface, so the test goes on. The separator is the decimal mark: "," prints
// 1.5 as "1,5".
RecordingSurface stampa(Computo& computo, std::string_view separatore = ".") {
    RecordingSurface surface;
    EXPECT_FALSE(StampaTronchi(surface, computo, separatore).has_value());
    return surface;
}

// Rows are matched on their exact y in twips, and texts keep the order in which the surface
// recorded them, which expectRow relies on field by field.
std::vector<Operation> textsOnRow(const RecordingSurface& surface, int page, double y) {
    std::vector<Operation> row;
    for (const auto& text : surface.texts())
        if (text.page == page && text.y == y)
            row.push_back(text);
    return row;
}

struct Field {
    double x;
    std::string text;
};

// The counts must match before the fields are compared, so an extra or missing text on the row
// fails at once. Every field, totals included, is checked for the monospaced 9-point font of the
// table.
void expectRow(const RecordingSurface& surface, int page, double y, const std::vector<Field>& expected) {
    const auto row = textsOnRow(surface, page, y);
    ASSERT_EQ(row.size(), expected.size()) << "page " << page << ", y " << y;
    for (std::size_t i = 0; i < row.size(); ++i) {
        EXPECT_EQ(row[i].x, expected[i].x) << "y " << y << ", field " << i;
        EXPECT_EQ(row[i].text, expected[i].text) << "y " << y << ", field " << i;
        EXPECT_EQ(row[i].fontName, "Courier New");
        EXPECT_EQ(row[i].fontSize, 9);
    }
}

// Each row's y follows from the previous row's font: 1500 + 8 * 23 = 1684, 1684 + 10 * 23 = 1914,
// and 2144 + 12 * 23 = 2420.
TEST(StampaTronchi, PageHeaderRunsDownFromTheMakersLineAndEndsAboveTheHeadings) {
    auto computo = computoConTronchi(1);
    const auto surface = stampa(*computo);
    struct Row {
        std::string text;
        std::string font;
        double size, x, y;
    };
    // From the maker's line on, each row sits one line (23 twips a point here) of the previous row's font lower.
    const std::vector<Row> expected = {
        {"Q u i n t a v o", "Arial", 26, 2400, 500},
        {std::string(RigaProduttore), "Arial", 8, 2200, 1500},
        {"", "Arial", 10, 0, 1684},
        {"Arvenno - Canalizzazioni in lamiera", "Arial", 10, 0, 1914},
        {" ", "Arial", 12, 0, 2144},
        {"Pagina:    1", "Arial", 12, 0, 2420},
        {"Data:     01/02/2003", "Arial", 12, 0, 2696},
        {"Cliente:  Rossi S.r.l.", "Arial", 12, 0, 2972},
        {"Cantiere: Via Roma 1", "Arial", 12, 0, 3248},
        {"File:     prova.qtv", "Arial", 10, 0, 3524},
    };
    const auto texts = surface.texts();
    ASSERT_GE(texts.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(texts[i].text, expected[i].text) << "row " << i + 1;
        EXPECT_EQ(texts[i].fontName, expected[i].font) << "row " << i + 1;
        EXPECT_EQ(texts[i].fontSize, expected[i].size) << "row " << i + 1;
        EXPECT_EQ(texts[i].x, expected[i].x) << "row " << i + 1;
        EXPECT_EQ(texts[i].y, expected[i].y) << "row " << i + 1;
    }
    // The last head row, at 3524, plus one 10-point line of 230 twips reaches 3754, so it ends
    // above the headings at 3900.
    EXPECT_LE(texts[expected.size() - 1].y + RecordingSurface::lineHeight(10), 3900);

    expectRow(surface, 1, 3900,
              {{0, "Tronco"},
               {1100, "Larghezza"},
               {2200, "Altezza"},
               {3300, "Lunghezza"},
               {4400, "Montaggio"},
               {5500, "Isolamento"},
               {6600, "Spessore"},
               {7700, "Peso"},
               {8800, "IsoINT"},
               {9900, "IsoEXT 10"}});
}

TEST(StampaTronchi, SectionLinesPutEveryFieldInItsColumn) {
    auto computo = computoConTronchi(3);
    // This is a reference, so the changes go into the estimate that gets printed. Resetting width
    // and height leaves only the diameter to show.
    Tronco& circolare = computo->Tronchi[2];
    circolare.Tipo = "C";
    circolare.Larghezza.reset();
    circolare.Altezza.reset();
    circolare.Diametro = 315;
    circolare.Lunghezza = 3;
    circolare.Montaggio = "N";
    circolare.Isolamento = "N";
    circolare.Spessore = "10/10";
    circolare.Peso = 28.96;
    circolare.IsoInt = 0;
    circolare.IsoExt = 0;
    // A four-digit width still fits its five-character field, and 1234.56 rounds to "1234,6",
    // filling the weight field all but one space.
    computo->Tronchi[3].Larghezza = 1250;
    computo->Tronchi[3].Peso = 1234.56;
    const auto surface = stampa(*computo, ",");

    expectRow(surface, 1, 4330,
              {{0, "   1"},
               {1100, "  500"},
               {2200, "  300"},
               {3300, "  1,5"},
               {4400, "   B"},
               {5500, "   S"},
               {6600, " 6/10"},
               {7700, "   12,3"},
               {8800, "    2,4"},
               {9900, "    2,7"}});
    // A circular section shows the word under "Larghezza" and its diameter under "Altezza".
    expectRow(surface, 1, 4560,
              {{0, "   2"},
               {1100, "Diametro"},
               {2200, "  315"},
               {3300, "  3,0"},
               {4400, "   N"},
               {5500, "   N"},
               {6600, "10/10"},
               {7700, "   29,0"},
               {8800, "    0,0"},
               {9900, "    0,0"}});
    expectRow(surface, 1, 4790,
              {{0, "   3"},
               {1100, " 1250"},
               {2200, "  300"},
               {3300, "  1,5"},
               {4400, "   B"},
               {5500, "   S"},
               {6600, " 6/10"},
               {7700, " 1234,6"},
               {8800, "    2,4"},
               {9900, "    2,7"}});
}

// A value wider than its field is printed whole, running on into the room before the next column: cut, a figure
// would lose its first digits.
TEST(StampaTronchi, ValuesWiderThanTheirFieldsPrintWhole) {
    auto computo = computoConTronchi(1);
    Tronco& t = computo->Tronchi[1];
    // Each value is chosen to reach or pass its field's width, so truncation would show as lost
    // leading digits.
    t.Larghezza = 123456;  // " 123456"
    t.Lunghezza = 12345.6; // "12345.6"
    t.Spessore = "123/10";
    t.Peso = 123456.7; // eight characters in a field of seven
    // This rounds to one decimal as 10000000.0, ten characters, and is still printed whole.
    t.IsoInt = 9999999.96;
    const auto surface = stampa(*computo);
    const auto row = textsOnRow(surface, 1, yOfSlot(1));
    ASSERT_EQ(row.size(), 10u);
    EXPECT_EQ(row[1].text, " 123456");
    EXPECT_EQ(row[3].text, "12345.6");
    EXPECT_EQ(row[6].text, "123/10");
    EXPECT_EQ(row[7].text, "123456.7");
    EXPECT_EQ(row[8].text, "10000000.0");
}

// A description goes right of the row's last field in a narrow font, cut with "…" where it would run past the
// printable area; the rows after it print as before.
TEST(StampaTronchi, DescriptionsFollowTheRowInANarrowFont) {
    auto computo = computoConTronchi(3);
    computo->Tronchi[1].Descrizione = "Cucina";
    computo->Tronchi[3].Descrizione = "Tratto àèìòù A-B";
    const auto surface = stampa(*computo);
    // The narrow description sits 40 twips below its row's slot, so it is looked for at that y
    // alone.
    const auto riga = [&](int slot) {
        std::vector<Operation> narrow;
        for (const auto& text : surface.texts())
            if (text.page == 1 && text.y == yOfSlot(slot) + 40)
                narrow.push_back(text);
        return narrow;
    };
    ASSERT_EQ(riga(1).size(), 1u);
    EXPECT_EQ(riga(1)[0].text, "Cucina");
    EXPECT_EQ(riga(1)[0].fontName, "Arial Narrow");
    EXPECT_EQ(riga(1)[0].fontSize, 6);
    EXPECT_GT(riga(1)[0].x, textsOnRow(surface, 1, yOfSlot(1)).back().x);
    // A section without a description adds nothing to the row.
    EXPECT_TRUE(riga(2).empty());
    ASSERT_EQ(riga(3).size(), 1u);
    EXPECT_EQ(riga(3)[0].text, "Tratto…"); // seven characters of half six points: 420 twips of 422
    // The cut text's 422-twip width ends exactly at the printable edge, so the cut sits against
    // the right margin.
    EXPECT_EQ(riga(3)[0].x + 422, A4PrintableWidthTwips);
    EXPECT_EQ(textsOnRow(surface, 1, yOfSlot(3)).size(), 10u);
    EXPECT_EQ(textsOnRow(surface, 1, yOfSlot(3))[0].fontName, "Courier New");
}

// A fitting prints as the section of its largest mouth, its axis as length, and lists its kind and sizes on the next
// row; the two rows stay on one page.
TEST(StampaTronchi, AFittingTakesTwoRowsOnOnePage) {
    // A page holds 44 sections, so a fitting at section 44 would need slots 44 and 45. It
    // therefore moves to page 2, and section 45 follows it there.
    constexpr int RighePerPagina = 44;
    auto computo = computoConTronchi(RighePerPagina + 1);
    Tronco& pezzo = computo->Tronchi[RighePerPagina];
    impostaPezzo(pezzo, {.tipo = TipoPezzo::CurvaRettangolare,
                         .W = 500,
                         .H = 300,
                         .Ri = 100,
                         .quantita = 2,
                         .montaggio = "B",
                         .isolamento = "S"});
    pezzo.Spessore = "8/10", pezzo.Peso = 17.8, pezzo.IsoInt = 2, pezzo.IsoExt = 2.2;
    const auto surface = stampa(*computo);
    // Page 1 ends with section 43, leaving slot 44 empty rather than splitting the fitting's two
    // rows.
    EXPECT_EQ(textsOnRow(surface, 1, yOfSlot(RighePerPagina - 1))[0].text, "  43");
    EXPECT_TRUE(textsOnRow(surface, 1, yOfSlot(RighePerPagina)).empty());
    expectRow(surface, 2, yOfSlot(1),
              {{0, "  44"},
               {1100, "  500"},
               {2200, "  300"},
               {3300, "  0.5"},
               {4400, "   B"},
               {5500, "   S"},
               {6600, " 8/10"},
               {7700, "   17.8"},
               {8800, "    2.0"},
               {9900, "    2.2"}});
    const auto seconda = textsOnRow(surface, 2, yOfSlot(2));
    ASSERT_EQ(seconda.size(), 1u);
    EXPECT_EQ(seconda[0].x, 1100);
    EXPECT_EQ(seconda[0].text, "Curva rettangolare: W 500, H 300, Ri 100, \u03B8 90\u00B0, a 50, quantit\u00E0 2");
    EXPECT_EQ(seconda[0].fontName, "Arial");
    // Section 45 takes slot 3, after the fitting's two slots, and the totals start at slot 5, one
    // empty slot later.
    EXPECT_EQ(textsOnRow(surface, 2, yOfSlot(3))[0].text, "  45");
    EXPECT_EQ(textsOnRow(surface, 2, yOfSlot(5))[0].text, "Totale:");
}

// A fitting's description follows its sizes on the row's second line, where there is room, cut at the edge of the
// printable area; nothing goes beside its numbers.
TEST(StampaTronchi, AFittingsDescriptionFollowsItsSizes) {
    // Each cap takes two slots, so the second one's size row is at slot 4.
    auto computo = computoConTronchi(2);
    for (int n : {1, 2})
        impostaPezzo(computo->Tronchi[n],
                     {.tipo = TipoPezzo::TappoCircolare, .D = 400, .s = 50, .montaggio = "N", .isolamento = "N"});
    computo->Tronchi[1].Descrizione = "Cucina";
    computo->Tronchi[2].Descrizione = std::string(200, 'x');
    const auto surface = stampa(*computo);
    // The fitting's number row keeps exactly ten fields; its description goes only onto the second
    // row.
    EXPECT_EQ(textsOnRow(surface, 1, yOfSlot(1)).size(), 10u);
    const auto seconda = textsOnRow(surface, 1, yOfSlot(2));
    ASSERT_EQ(seconda.size(), 1u);
    EXPECT_EQ(seconda[0].text, "Tappo circolare: D 400, s 50 \u2013 Cucina");
    EXPECT_EQ(seconda[0].fontName, "Arial");
    const auto tagliata = textsOnRow(surface, 1, yOfSlot(4));
    ASSERT_EQ(tagliata.size(), 1u);
    EXPECT_TRUE(tagliata[0].text.starts_with("Tappo circolare: D 400, s 50 \u2013 xxx")) << tagliata[0].text;
    EXPECT_TRUE(tagliata[0].text.ends_with("x\u2026")) << tagliata[0].text;
    // Eight points: 80 twips a character here.
    EXPECT_LE(tagliata[0].x + double(characterCount(tagliata[0].text)) * 80, A4PrintableWidthTwips);
    EXPECT_GT(tagliata[0].x + double(characterCount(tagliata[0].text) + 1) * 80, A4PrintableWidthTwips);
}

// The user's firm, when it has a name, stands under the title where the maker's line is, on every page; a text of the
// head too long for the page is cut with "…".
TEST(StampaTronchi, TheHeadNamesTheUsersFirmAndKeepsWithinThePage) {
    // With 45 sections there is a second page, so the check runs on the repeated head too.
    auto computo = computoConTronchi(45);
    computo->Cliente = "Condominio " + std::string(120, 'C');
    DatiAzienda azienda;
    azienda.Nome = "Lamiere Bianchi S.n.c.";
    RecordingSurface surface;
    // An empty optional converts to false, so ASSERT_FALSE asserts that the print succeeded.
    ASSERT_FALSE(StampaTronchi(surface, *computo, ".", azienda));
    for (int pagina : {1, 2}) {
        const auto produttore = textsOnRow(surface, pagina, 1500);
        ASSERT_EQ(produttore.size(), 1u);
        EXPECT_EQ(produttore[0].text, "Lamiere Bianchi S.n.c.");
        const auto cliente = textsOnRow(surface, pagina, 2972);
        ASSERT_EQ(cliente.size(), 1u);
        EXPECT_TRUE(cliente[0].text.starts_with("Cliente:  Condominio CCC")) << cliente[0].text;
        EXPECT_TRUE(cliente[0].text.ends_with("C\u2026")) << cliente[0].text;
        // Twelve points: 120 twips a character here.
        EXPECT_LE(double(characterCount(cliente[0].text)) * 120, A4PrintableWidthTwips);
    }
    // A firm's data without a name leave the maker's line.
    azienda.Nome.clear();
    // This gives the firm data but no name, to show that a name is what replaces the maker's line.
    azienda.Telefono = "011 998 7766";
    RecordingSurface senzaNome;
    ASSERT_FALSE(StampaTronchi(senzaNome, *computo, ".", azienda));
    EXPECT_EQ(textsOnRow(senzaNome, 1, 1500)[0].text, RigaProduttore);
}

TEST(StampaTronchi, SectionOfUnknownKindTakesItsSlotAndPrintsNothing) {
    auto computo = computoConTronchi(3);
    // Without a kind, section 2 prints nothing but still uses slot 2. Section 3 stays in slot 3,
    // and the totals follow at slot 5.
    computo->Tronchi[2].Tipo.reset();
    const auto surface = stampa(*computo);
    EXPECT_EQ(textsOnRow(surface, 1, yOfSlot(1)).size(), 10u);
    EXPECT_TRUE(textsOnRow(surface, 1, yOfSlot(2)).empty());
    ASSERT_EQ(textsOnRow(surface, 1, yOfSlot(3)).size(), 10u);
    EXPECT_EQ(textsOnRow(surface, 1, yOfSlot(3))[0].text, "   3");
    EXPECT_EQ(textsOnRow(surface, 1, yOfSlot(5))[0].text, "Totale:");
}

// After two sections, slot 3 stays empty and the totals take slots 4 to 6.
TEST(StampaTronchi, TotalsBlockFollowsOneEmptySlotAfterTheLastSection) {
    auto computo = computoConTronchi(2);
    computo->Totale = 123.45;
    computo->Percentuale = 10;
    computo->Staffaggio = 12;
    computo->TotaleLordo = 135.45;
    computo->TotaleIsolamento = 4.8;
    computo->TotaleIsoExt = 0.5;
    const auto surface = stampa(*computo, ",");
    EXPECT_TRUE(textsOnRow(surface, 1, yOfSlot(3)).empty());
    expectRow(surface, 1, yOfSlot(4), {{5500, "Totale:"}, {7700, " 123,45"}});
    expectRow(surface, 1, yOfSlot(5), {{5500, "Staffaggio:"}, {7700, " 12"}, {8800, " 10 %"}});
    // 0.5 with the comma separator prints as " ,5", without a leading zero.
    expectRow(surface, 1, yOfSlot(6), {{5500, "TOTALI:"}, {7700, " 135,45"}, {8800, " 4,8"}, {9900, " ,5"}});
}

struct PaginationCase {
    int sections;
    int pages;
    // When there are no sections, lastSlot is 0, so the totals take slots 2 to 4, as in the
    // empty-estimate test.
    int lastSlot; // row slot of the last section line on the last page
};

// gtest shows each case by its section count instead of raw bytes.
void PrintTo(const PaginationCase& c, std::ostream* os) { *os << c.sections << " sections"; }

class Pagination : public testing::TestWithParam<PaginationCase> {};

TEST_P(Pagination, FortyFourSectionsAPageAndTheTotalsOnTheLastOne) {
    const auto [sections, pages, lastSlot] = GetParam();
    auto computo = computoConTronchi(sections);
    const auto surface = stampa(*computo);

    EXPECT_EQ(surface.pages(), pages);
    // The print leaves Indice one past the last section: 1 for an empty estimate.
    EXPECT_EQ(computo->Indice, sections + 1);

    // Every page repeats the header with its own number and the headings.
    for (int page = 1; page <= pages; ++page) {
        int numbers = 0, headings = 0;
        for (const auto& text : surface.texts()) {
            numbers += text.page == page && text.text == "Pagina:   " + strForm(page);
            headings += text.page == page && text.text == "Tronco" && text.y == 3900;
        }
        EXPECT_EQ(numbers, 1) << "page " << page;
        EXPECT_EQ(headings, 1) << "page " << page;
    }

    // Section k goes on page (k - 1) / 44 + 1, slot (k - 1) % 44 + 1.
    struct Number {
        int page;
        double y;
        std::string text;
        bool operator==(const Number&) const = default;
    };
    std::vector<Number> expectedNumbers, numbers;
    // For example, k = 45 gives page 2, slot 1, and k = 666 gives page 665 / 44 + 1 = 16, slot 665
    // % 44 + 1 = 6.
    for (int k = 1; k <= sections; ++k)
        expectedNumbers.push_back({(k - 1) / 44 + 1, yOfSlot((k - 1) % 44 + 1), rightAligned(strForm(k), 4)});
    // Only section numbers start at x 0 below the headings; the head texts lie above 3900 and the
    // totals start at 5500.
    for (const auto& text : surface.texts())
        if (text.x == 0 && text.y > 3900)
            numbers.push_back({text.page, text.y, text.text});
    EXPECT_TRUE(numbers == expectedNumbers);

    // The totals sit two slots after the last section because one slot stays empty between them.
    EXPECT_EQ(textsOnRow(surface, pages, yOfSlot(lastSlot + 2))[0].text, "Totale:");
    EXPECT_EQ(textsOnRow(surface, pages, yOfSlot(lastSlot + 3))[0].text, "Staffaggio:");
    EXPECT_EQ(textsOnRow(surface, pages, yOfSlot(lastSlot + 4))[0].text, "TOTALI:");

    // One document: a new page only between pages, one end and nothing after it.
    const auto& operations = surface.operations();
    // NewPage is expected only between pages, pages - 1 times, so a single page has none.
    EXPECT_EQ(std::count_if(operations.begin(), operations.end(), [](auto& o) { return o.kind == Kind::NewPage; }),
              pages - 1);
    EXPECT_EQ(std::count_if(operations.begin(), operations.end(), [](auto& o) { return o.kind == Kind::End; }), 1);
    EXPECT_EQ(operations.back().kind, Kind::End);
}

// The cases sit on the page boundaries: 44 fills a page, 45 spills one section onto page 2, 88 and
// 89 do the same for page 3, and 666 ends with 6 sections on page 16. Each test is named by its
// count, such as "45Tronchi".
INSTANTIATE_TEST_SUITE_P(StampaTronchi, Pagination,
                         testing::Values(PaginationCase{0, 1, 0}, PaginationCase{1, 1, 1}, PaginationCase{44, 1, 44},
                                         PaginationCase{45, 2, 1}, PaginationCase{88, 2, 44}, PaginationCase{89, 3, 1},
                                         PaginationCase{666, 16, 6}),
                         [](const auto& info) { return std::to_string(info.param.sections) + "Tronchi"; });

// With 44 sections the totals go in slots 46 to 48, at y 14680, 14910 and 15140, below the last
// section slot, without starting a new page.
TEST(StampaTronchi, FullPageKeepsItsTotalsInSlots46To48) {
    auto computo = computoConTronchi(44);
    const auto surface = stampa(*computo);
    EXPECT_EQ(surface.pages(), 1);
    EXPECT_EQ(textsOnRow(surface, 1, 14680)[0].text, "Totale:");
    EXPECT_EQ(textsOnRow(surface, 1, 14910)[0].text, "Staffaggio:");
    EXPECT_EQ(textsOnRow(surface, 1, 15140)[0].text, "TOTALI:");
}

TEST(StampaTronchi, EmptyEstimatePrintsHeaderHeadingsAndTotals) {
    auto computo = computoConTronchi(0);
    const auto surface = stampa(*computo);
    EXPECT_EQ(textsOnRow(surface, 1, 3900).size(), 10u);
    EXPECT_TRUE(textsOnRow(surface, 1, yOfSlot(1)).empty());
    // With no sections, slot 1 stays empty and each total prints as " 0".
    expectRow(surface, 1, yOfSlot(2), {{5500, "Totale:"}, {7700, " 0"}});
    expectRow(surface, 1, yOfSlot(3), {{5500, "Staffaggio:"}, {7700, " 0"}, {8800, " 0 %"}});
    // The "TOTALI:" row still carries its label and three values.
    EXPECT_EQ(textsOnRow(surface, 1, yOfSlot(4)).size(), 4u);
    EXPECT_EQ(computo->Indice, 1);
}

TEST(StampaTronchi, ReturnsTheFailureOfTheSurface) {
    auto computo = computoConTronchi(2);
    RecordingSurface surface;
    // Only the final end operation fails, so the whole report is drawn before the error comes
    // back.
    surface.failAtEnd(Errore{"Stampante spenta."});
    const auto errore = StampaTronchi(surface, *computo, ".");
    ASSERT_TRUE(errore.has_value());
    // The surface's message is returned unchanged.
    EXPECT_EQ(errore->messaggio, "Stampante spenta.");
}

} // namespace
} // namespace quintavo
