// SPDX-License-Identifier: GPL-3.0-or-later
#include "computation/elabora.h"
#include "computation/pezzi_speciali.h"
#include "computation/riepilogo.h"
#include "computo_di_prova.h"
#include "printing/continued_surface.h"
#include "printing/intestazione_pagina.h"
#include "printing/recording_surface.h"
#include "printing/report_texts.h"
#include "printing/stampa_riepilogo.h"
#include "printing/stampa_tronchi.h"
#include "report_rows.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace quintavo {
namespace {

using Kind = RecordingSurface::Kind;
using Operation = RecordingSurface::Operation;

Tronco tronco(const char* tipo, const char* spessore, double lunghezza, double peso, double isoInt, double isoExt) {
    Tronco t;
    t.Tipo = tipo, t.Larghezza = 500, t.Altezza = 300, t.Diametro = 250, t.Lunghezza = lunghezza;
    t.Montaggio = "F", t.Isolamento = "S", t.Spessore = spessore;
    t.Peso = peso, t.IsoInt = isoInt, t.IsoExt = isoExt;
    return t;
}

// Two classes out of order, and a section the computation left without a thickness.
std::unique_ptr<Computo> computoMisto() {
    // Starts from the sample estimate and overwrites sections 1 to 4 of the 1-based array.
    // Sections 1 and 3 share the class 8/10 and have section 2 (6/10) between them. Section 4 only
    // gets a new type, diameter 400 and length 1 m, and its other fields stay as the sample left
    // them. NumTronchi = 4 hides every later section from the reports.
    auto c = test::computoDiProva();
    c->Tronchi[1] = tronco("R", "8/10", 3.0, 50.4, 4.8, 4.9);
    c->Tronchi[2] = tronco("C", "6/10", 2.5, 12.34, 1.96, 2.15);
    c->Tronchi[3] = tronco("R", "8/10", 1.5, 25.2, 0, 0);
    c->Tronchi[4].Tipo = "C", c->Tronchi[4].Diametro = 400, c->Tronchi[4].Lunghezza = 1;
    c->NumTronchi = 4;
    return c;
}

// A row is the list of (x, text) pairs printed at height y. The ASSERT on the size stops the test
// before the loop can index past the shorter list. Every message names y and the field so a
// failing row can be found.
void expectRow(const RecordingSurface& surface, double y, const test::RigaStampata& expected) {
    const auto fields = test::rigaTabella(surface, y);
    ASSERT_EQ(fields.size(), expected.size()) << "y " << y;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        EXPECT_EQ(fields[i].first, expected[i].first) << "y " << y << ", field " << i;
        EXPECT_EQ(fields[i].second, expected[i].second) << "y " << y << ", field " << i;
    }
}

TEST(StampaRiepilogo, TheSectionsReportsPageHeaderThenTheSummaryTable) {
    const auto computo = computoMisto();
    RecordingSurface riepilogo;
    // A falsy result means no error. The same convention holds for StampaTronchi below.
    ASSERT_FALSE(StampaRiepilogo(riepilogo, *computo, ","));

    // The page header is the sections report's own, operation for operation, up to the file name.
    RecordingSurface tronchi;
    // The sections report runs on its own copy, so each report gets the same data on its own.
    auto copia = std::make_unique<Computo>(*computo);
    ASSERT_FALSE(StampaTronchi(tronchi, *copia, ","));
    // Turns every operation up to and including the "File:" text into one string of kind, font,
    // size, position and text. The two headers then compare as whole operations, not only as
    // texts.
    const auto intestazione = [](const RecordingSurface& s) {
        const auto& ops = s.operations();
        const auto fine = std::find_if(ops.begin(), ops.end(), [](const Operation& o) {
            return o.kind == Kind::Text && o.text.starts_with("File:");
        });
        EXPECT_NE(fine, ops.end());
        std::vector<std::string> righe;
        // If "File:" is missing, fine is end() and the o != end() check stops the loop. The
        // EXPECT_NE above has already failed in that case.
        for (auto o = ops.begin(); o != ops.end() && o <= fine; ++o)
            righe.push_back(std::to_string(int(o->kind)) + "|" + o->fontName + "|" + std::to_string(o->fontSize) + "|" +
                            std::to_string(o->x) + "," + std::to_string(o->y) + "|" + o->text);
        return righe;
    };
    EXPECT_EQ(intestazione(riepilogo), intestazione(tronchi));
    // The sixth text drawn is the page number, padded after the label.
    EXPECT_EQ(riepilogo.texts()[5].text, "Pagina:    1");

    expectRow(riepilogo, 3900, {{0, "Riepilogo per spessore"}});
    // Table rows go down 230 units at a time from here. Columns are 1100 apart, and numbers are
    // right-aligned in nine characters.
    expectRow(riepilogo, 4330,
              {{0, "Spessore"},
               {1100, "  Tronchi"},
               {2200, "    Pezzi"},
               {3300, "Lunghezza"},
               {4400, "     Peso"},
               {5500, "   IsoINT"},
               {6600, "   IsoEXT"}});
    // Units appear only over the four measured columns. The counts of sections and pieces have
    // none.
    expectRow(riepilogo, 4560, {{3300, "        m"}, {4400, "       kg"}, {5500, "       mq"}, {6600, "       mq"}});
    // The classes in their order, whatever the order of the sections; one empty row before the total.
    expectRow(riepilogo, 4790,
              {{0, "6/10"},
               {1100, "        1"},
               {2200, "        0"},
               {3300, "      2,5"},
               {4400, "     12,3"},
               {5500, "      2,0"},
               {6600, "      2,2"}});
    // Sections 1 and 3 add up: 3.0 + 1.5 = 4.5 m, 50.4 + 25.2 = 75.6 kg, and 4.8 + 0 mq of inner
    // insulation.
    expectRow(riepilogo, 5020,
              {{0, "8/10"},
               {1100, "        2"},
               {2200, "        0"},
               {3300, "      4,5"},
               {4400, "     75,6"},
               {5500, "      4,8"},
               {6600, "      4,9"}});
    // Section 4 has no thickness, so it is counted under "nessuno" with its 1 m and zero weight
    // and insulation.
    expectRow(riepilogo, 5250,
              {{0, "nessuno"},
               {1100, "        1"},
               {2200, "        0"},
               {3300, "      1,0"},
               {4400, "      0,0"},
               {5500, "      0,0"},
               {6600, "      0,0"}});
    EXPECT_TRUE(test::rigaTabella(riepilogo, 5480).empty());
    // The total sums the three classes: 4 sections, 2.5 + 4.5 + 1.0 = 8.0 m, 12.34 + 75.6 = 87.94
    // kg shown as 87,9, and 1.96 + 4.8 = 6.76 shown as 6,8.
    expectRow(riepilogo, 5710,
              {{0, "Totale"},
               {1100, "        4"},
               {2200, "        0"},
               {3300, "      8,0"},
               {4400, "     87,9"},
               {5500, "      6,8"},
               {6600, "      7,1"}});

    // One page, one document.
    EXPECT_EQ(riepilogo.pages(), 1);
    // The document closes with exactly one End, and no NewPage comes before it.
    EXPECT_EQ(riepilogo.operations().back().kind, Kind::End);
    EXPECT_EQ(std::count_if(riepilogo.operations().begin(), riepilogo.operations().end(),
                            [](const Operation& o) { return o.kind == Kind::End || o.kind == Kind::NewPage; }),
              1);
}

// A total wider than its field keeps every digit, running into the blank columns' gap on its left.
TEST(StampaRiepilogo, WideTotalsKeepEveryDigit) {
    auto computo = computoMisto();
    // With the point separator, 123456789.5 is eleven characters, two more than the nine-wide
    // field.
    computo->Tronchi[1].Peso = 123456789.5;
    // Only section 1 is left, so the only class is 8/10 with one 3 m section.
    computo->NumTronchi = 1;
    RecordingSurface surface;
    ASSERT_FALSE(StampaRiepilogo(surface, *computo, "."));
    expectRow(surface, 4790,
              {{0, "8/10"},
               {1100, "        1"},
               {2200, "        0"},
               {3300, "      3.0"},
               {4400, "123456789.5"},
               {5500, "      4.8"},
               {6600, "      4.9"}});
}

// Under the thickness table, the fittings by kind: how many pieces, their weight and their inner insulation.
TEST(StampaRiepilogo, FittingsByKindUnderTheTable) {
    auto computo = computoMisto();
    // Two curves of quantity 4 at sections 5 and 7 give 8 pieces. The cap at section 6 counts as
    // one more piece.
    const Pezzo curva{
        .tipo = TipoPezzo::CurvaCircolare, .D = 250, .Rc = 250, .quantita = 4, .montaggio = "N", .isolamento = "S"};
    for (int n : {5, 7})
        impostaPezzo(computo->Tronchi[n], curva);
    impostaPezzo(computo->Tronchi[6],
                 {.tipo = TipoPezzo::TappoCircolare, .D = 250, .s = 40, .montaggio = "N", .isolamento = "N"});
    computo->NumTronchi = 7;
    computo->Indice = 5;
    // Elabora fills in the fittings' weights and insulation. The test reads them afterwards
    // instead of fixing numbers.
    ASSERT_TRUE(Elabora(*computo, test::costantiEsempio()).ok());
    const double pesoCurva = *computo->Tronchi[5].Peso, isoCurva = *computo->Tronchi[5].IsoInt;
    RecordingSurface surface;
    ASSERT_FALSE(StampaRiepilogo(surface, *computo, "."));
    // In the table the class of Ø250 counts its one section with its 2.5 m, and the nine fittings as pieces.
    const RigaRiepilogo sesti = riepilogoSpessori(*computo).righe.front();
    ASSERT_EQ(sesti.spessore, "6/10");
    // Only section 2 counts as a section and adds length. The nine fittings raise only the pieces
    // column.
    expectRow(surface, 4790,
              {{0, "6/10"},
               {1100, "        1"},
               {2200, "        9"},
               {3300, "      2.5"},
               {4400, rightAligned(fixedForm(sesti.peso, "."), 9)},
               {5500, rightAligned(fixedForm(sesti.isoInt, "."), 9)},
               {6600, rightAligned(fixedForm(sesti.isoExt, "."), 9)}});
    const auto testi = surface.texts();
    // Finds the first text whose Operation::text equals the title. The fittings table is placed
    // relative to it.
    const auto titolo = std::ranges::find(testi, std::string("Pezzi speciali"), &Operation::text);
    ASSERT_NE(titolo, testi.end());
    const double y = titolo->y;
    expectRow(surface, y + PassoRighe, {{0, "Tipo"}, {2200, "    Pezzi"}, {4400, "     Peso"}, {5500, "   IsoINT"}});
    // The third step below the title holds the first kind. Both curves have the same data, so
    // their total weight is twice one curve's weight.
    expectRow(surface, y + 3 * PassoRighe,
              {{0, "Curva circolare"},
               {2200, "        8"},
               {4400, rightAligned(fixedForm(2 * pesoCurva, "."), 9)},
               {5500, rightAligned(fixedForm(2 * isoCurva, "."), 9)}});
    // The cap is made with insulation "N", so its inner insulation prints as 0.0.
    expectRow(surface, y + 4 * PassoRighe,
              {{0, "Tappo circolare"},
               {2200, "        1"},
               {4400, rightAligned(fixedForm(*computo->Tronchi[6].Peso, "."), 9)},
               {5500, "      0.0"}});
}

TEST(StampaRiepilogo, EmptyEstimatePrintsTheTableWithAZeroTotal) {
    const auto computo = std::make_unique<Computo>();
    RecordingSurface surface;
    ASSERT_FALSE(StampaRiepilogo(surface, *computo, ","));
    // With no sections there are no class rows. The blank row falls at the first class height, and
    // the total moves up one step.
    expectRow(surface, 4790, {});
    expectRow(surface, 5020,
              {{0, "Totale"},
               {1100, "        0"},
               {2200, "        0"},
               {3300, "      0,0"},
               {4400, "      0,0"},
               {5500, "      0,0"},
               {6600, "      0,0"}});
}

TEST(StampaRiepilogo, ReturnsTheFailureOfTheSurface) {
    const auto computo = computoMisto();
    RecordingSurface surface;
    // The recording surface fails only when the document is ended. The report passes that error
    // back unchanged.
    surface.failAtEnd(Errore{"Stampante spenta."});
    const auto errore = StampaRiepilogo(surface, *computo, ",");
    ASSERT_TRUE(errore);
    EXPECT_EQ(errore->messaggio, "Stampante spenta.");
}

// Two reports in one document: the first one's end is a page break, the second ends the document and brings
// back the failure of the surface.
TEST(ContinuedSurface, ReportsFollowEachOtherOnNewPagesOfOneDocument) {
    auto computo = computoMisto();
    RecordingSurface surface;
    surface.failAtEnd(Errore{"Disco pieno."});
    // The wrapper turns the first report's end into a page break. StampaTronchi therefore reports
    // no error, even though the surface is set to fail at its end.
    ContinuedSurface prima(surface);
    EXPECT_FALSE(StampaTronchi(prima, *computo, ","));
    // The second report prints straight on the surface, so its end closes the document and gets
    // the failure.
    const auto errore = StampaRiepilogo(surface, *computo, ",");
    ASSERT_TRUE(errore);
    EXPECT_EQ(errore->messaggio, "Disco pieno.");

    EXPECT_EQ(surface.pages(), 2);
    std::vector<Kind> fine;
    for (const Operation& o : surface.operations())
        if (o.kind == Kind::End || o.kind == Kind::NewPage)
            fine.push_back(o.kind);
    EXPECT_EQ(fine, (std::vector<Kind>{Kind::NewPage, Kind::End}));
    const auto texts = surface.texts();
    const auto titolo =
        std::find_if(texts.begin(), texts.end(), [](const Operation& o) { return o.text == "Riepilogo per spessore"; });
    ASSERT_NE(titolo, texts.end());
    EXPECT_EQ(titolo->page, 2);
    // On its new page, the summary title sits at the same 3900 as in a report printed on its own.
    EXPECT_EQ(titolo->y, 3900);
}

} // namespace
} // namespace quintavo
