// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/decimali.h"
#include "common/numbers.h"
#include "computation/elabora.h"
#include "computation/pezzi_speciali.h"
#include "computation/preventivo.h"
#include "computation/riepilogo.h"
#include "core/fixtures.h"
#include "core/scratch_folder.h"
#include "formats/esportazione_csv.h"
#include "workbook/cartella_computo.h"
#include "workbook/libreoffice.h"
#include "workbook/scrittura_xlsx.h"

#include <cmath>
#include <gtest/gtest.h>

namespace quintavo {
namespace {

using test::Ricalcolo;
using test::Tabella;

// Sections of four classes and fittings of two, computed with the factory parameters, supports at 7%, a row of a
// thickness no class has and one of none, as files written by hand hold; 5% of waste, three extra items.
std::unique_ptr<Computo> lavoroMisto() {
    FileParametri parametri;
    // The factory parameters are read from a test resource; an empty result means the load worked.
    EXPECT_FALSE(caricaFileParametri(QUINTAVO_TEST_RESOURCES "/RIPRISTINA COSTANTI.INI", parametri));
    auto c = test::nuovoComputo();
    Costanti costanti;
    // Fills costanti from the parameters, which Elabora then uses.
    applicaParametri(parametri, costanti, *c);
    c->Cliente = "Rossi & figli";
    c->Cantiere = "Città alta";
    c->Data = "14/03/2026";
    // Four rectangular and two circular sections, with mixed mounting and insulation codes, so the
    // rows fall in several thickness classes.
    const Tronco tronchi[] = {test::rettangolare(300, 200, 1.5, "B", "S"),
                              test::rettangolare(700, 400, 2, "F", "S"),
                              test::rettangolare(1200, 600, 1.2, "F", "N"),
                              test::rettangolare(2200, 800, 1, "F", "S"),
                              test::circolare(250, 3, "N", "S"),
                              test::circolare(900, 2.5, "F", "N")};
    for (const Tronco& t : tronchi)
        c->Tronchi[++c->NumTronchi] = t;
    using enum TipoPezzo;
    // Three fittings: a rectangular bend, a circular reduction, and a rectangular take-off with
    // quantity 3.
    const Pezzo pezzi[] = {
        {.tipo = CurvaRettangolare, .W = 500, .H = 300, .Ri = 100, .montaggio = "B", .isolamento = "S"},
        {.tipo = RiduzioneCircolare, .D = 400, .d = 250, .L = 300, .montaggio = "N", .isolamento = "S"},
        {.tipo = StaccoRettangolare,
         .W = 1600,
         .H = 600,
         .w = 300,
         .h = 200,
         .m = 100,
         .quantita = 3,
         .montaggio = "F",
         .isolamento = "N"}};
    for (const Pezzo& p : pezzi)
        impostaPezzo(c->Tronchi[++c->NumTronchi], p);
    c->Percentuale = 7;
    c->Indice = 1;
    // Elabora works out only the rows added so far; the two rows added after it keep their
    // hand-set values, as rows in hand-written files do.
    EXPECT_TRUE(Elabora(*c, costanti).ok());
    Tronco altro;
    // 7/10 is a thickness no class has, so the row stays outside the classes.
    altro.Tipo = "R", altro.Spessore = "7/10", altro.Peso = 4.4, altro.IsoInt = 0.5, altro.IsoExt = 0.6;
    c->Tronchi[++c->NumTronchi] = altro;
    Tronco nessuno;
    // A circular row with a weight and no thickness.
    nessuno.Tipo = "C", nessuno.Peso = 1.3;
    c->Tronchi[++c->NumTronchi] = nessuno;
    // The totals are summed again after the two hand rows, so those rows count in them.
    sommaTotali(*c);
    // The supports are worked out from the 7% on the new totals; an empty result means success.
    EXPECT_FALSE(staffaggioDaPercentuale(*c));
    c->Preventivo.Numero = "2026/14";
    c->Preventivo.Sfrido = 5 * UnitaPrezzi;
    // Quantities are in hundredths and prices in ten-thousandths, as the rounding test's Caso
    // says: 300 is 3 pieces at 187.5, and 750 is 7.5 hours at 28.35.
    c->Preventivo.Voci = {{"Serranda tagliafuoco 400x300", "n.", 300, 1875000},
                          {"Trasporto", "a corpo", 100, 2500000},
                          {"Ore di montaggio", "ore", 750, 283500}};
    return c;
}

Prezzi listinoMisto() {
    Prezzi p;
    // Prices are in ten-thousandths of a euro per kg, so 24125 is 2.4125, the value the
    // changed-price test reads back from the workbook.
    p.Lamiera6 = 23500, p.Lamiera8 = 24125, p.Lamiera10 = 24500, p.Lamiera12 = 25000, p.Lamiera15 = 26750;
    p.Lamiera20 = 28000;
    p.MaggiorazionePezzi = 15 * UnitaPrezzi;
    p.Staffaggio = 31000, p.Posa = 12000, p.Isolamento = 185000;
    // On the rounding test's scale, where 50000 is 5%, 75000 is a 7.5% discount.
    p.Sconto = 75000;
    p.Condizioni = "Validità 30 giorni.";
    return p;
}

// The quote's lines follow the row of headings that begins with "Voce".
std::size_t primaVoce(const Tabella& preventivo) {
    for (std::size_t r = 0; r < preventivo.size(); ++r)
        if (!preventivo[r].empty() && preventivo[r][0] == "Voce")
            return r + 1;
    // ADD_FAILURE records the failure and lets the test go on; returning the table's size makes
    // the caller's size check fail rather than read past the end.
    ADD_FAILURE() << "no headings in the quote";
    return preventivo.size();
}

std::int64_t inUnita(const std::string& cella, int decimali) {
    // Scales a CSV number to whole units and rounds to the nearest: "2.4125" with 4 decimals gives
    // 24125, "7.5" with 2 gives 750.
    return std::llround(std::stod(cella) * std::pow(10, decimali));
}

void confrontaPreventivo(const Tabella& foglio, const Preventivo& p, const std::string& come) {
    SCOPED_TRACE(come);
    std::size_t r = primaVoce(foglio);
    // There must be a row for each line of the quote after the headings.
    ASSERT_GE(foglio.size(), r + p.righe.size());
    for (const RigaPreventivo& riga : p.righe) {
        const auto& celle = foglio[r++];
        ASSERT_GE(celle.size(), 5u);
        EXPECT_EQ(celle[0], riga.voce);
        // Each line's quantity is compared in that line's own number of decimals.
        EXPECT_EQ(inUnita(celle[1], riga.decimali), riga.quantita) << riga.voce;
        EXPECT_EQ(test::centesimi(celle[4]), riga.importo) << riga.voce;
        // The unit price is checked only on lines that have one.
        if (riga.prezzo) {
            EXPECT_EQ(inUnita(celle[3], DecimaliPrezzi), *riga.prezzo) << riga.voce;
        }
    }
    // Totals are found by their label wherever they stand, not by their position.
    const std::pair<const char*, std::int64_t> totali[] = {{"Subtotale", p.subtotale.centesimi},
                                                           {"Sconto", p.sconto.centesimi},
                                                           {"Imponibile", p.imponibile.centesimi},
                                                           {"IVA", p.iva.centesimi},
                                                           {"Totale", p.totale.centesimi}};
    for (const auto& [voce, centesimi] : totali) {
        const auto* riga = test::rigaDi(foglio, voce);
        ASSERT_TRUE(riga && riga->size() >= 5) << voce;
        EXPECT_EQ(test::centesimi((*riga)[4]), centesimi) << voce;
    }
}

// The summary's rows of classes, each with the sections' and the fittings' kilograms, as the quote adds them.
void confrontaRiepilogo(const Tabella& foglio, const Computo& c) {
    // Three summaries of all rows, of sections only and of fittings only, to check the sheet's
    // split columns against.
    const auto tutte = riepilogoSpessori(c), tronchi = riepilogoSpessori(c, RigheRiepilogo::Tronchi),
               pezzi = riepilogoSpessori(c, RigheRiepilogo::Pezzi);
    // Gives a class's weight in tenths of a kg; a class missing from a partial summary counts as
    // 0.
    const auto peso = [](const RiepilogoSpessori& r, const std::string& spessore) {
        for (const RigaRiepilogo& riga : r.righe)
            if (riga.spessore == spessore)
                return *scaledDecimal(riga.peso, 1);
        return std::int64_t{0};
    };
    // Two rows before the classes, and at least one more after them.
    ASSERT_GE(foglio.size(), tutte.righe.size() + 3);
    for (std::size_t k = 0; k < tutte.righe.size(); ++k) {
        const RigaRiepilogo& classe = tutte.righe[k];
        const auto& celle = foglio[k + 2];
        const auto mm = millimetri(classe.spessore);
        // A thickness that millimetri can read is shown as its number in millimetres; any other is
        // shown as the text it is.
        EXPECT_EQ(celle[0], mm ? numberText(*mm) : classe.spessore);
        EXPECT_EQ(inUnita(celle[1], 1), peso(tronchi, classe.spessore)) << classe.spessore;
        EXPECT_EQ(inUnita(celle[2], 1), peso(pezzi, classe.spessore)) << classe.spessore;
        EXPECT_EQ(inUnita(celle[3], 1), *scaledDecimal(classe.peso, 1)) << classe.spessore;
        EXPECT_EQ(inUnita(celle[4], 1), *scaledDecimal(classe.isoInt, 1)) << classe.spessore;
        EXPECT_EQ(inUnita(celle[5], 1), *scaledDecimal(classe.isoExt, 1)) << classe.spessore;
    }
}

TEST(RicalcoloCartella, MixedJobGivesTheQuoteToTheCentRecalculatedOrNot) {
    const auto c = lavoroMisto();
    const Prezzi prezzi = listinoMisto();
    // The workbook is the firm's: its lines show the fittings' surcharge and the waste, for the client's total.
    const auto p = calcolaPreventivo(*c, prezzi, RigheLamiera::Percentuali);
    ASSERT_TRUE(p);
    // Showing the sheet lines as percentages changes how the quote is laid out, not its total.
    ASSERT_EQ(p->totale, calcolaPreventivo(*c, prezzi)->totale);
    // Every kind of line is there: sheet and fittings of several classes, other and no thickness, extra items.
    ASSERT_GE(riepilogoSpessori(*c, RigheRiepilogo::Tronchi).righe.size(), 5u);
    ASSERT_GE(riepilogoSpessori(*c, RigheRiepilogo::Pezzi).righe.size(), 2u);
    ASSERT_GT(c->Staffaggio, 0);
    ASSERT_GT(c->TotaleIsolamento, 0);

    test::ScratchFolder cartella("quintavo-xlsx");
    ASSERT_FALSE(scriviCartellaLavoro(cartella / "misto.xlsx", *c, prezzi));
    // The same file is opened twice. Recalculated, LibreOffice's formulas must give the program's
    // cents; not recalculated, the results stored in the file must give them.
    for (Ricalcolo ricalcolo : {Ricalcolo::Sempre, Ricalcolo::Mai}) {
        const bool sempre = ricalcolo == Ricalcolo::Sempre;
        const auto fogli =
            test::apriConLibreOffice(cartella / (sempre ? "sempre" : "mai"), {cartella / "misto.xlsx"}, ricalcolo);
        ASSERT_EQ(fogli.size(), 1u);
        ASSERT_EQ(fogli[0].size(), 3u);
        confrontaPreventivo(fogli[0].at("Preventivo"), *p, sempre ? "recalculated" : "as written");
        confrontaRiepilogo(fogli[0].at("Riepilogo"), *c);
        const Tabella& tronchi = fogli[0].at("Tronchi");
        // One heading row plus one row per section.
        ASSERT_EQ(tronchi.size(), std::size_t(c->NumTronchi) + 1);
        // Column 10 shows a class's thickness as a number, "0.6" for the first section, while the
        // 7/10 row, next to last, keeps its text and the last row, with no thickness, is empty.
        EXPECT_EQ(tronchi[1][10], "0.6");
        EXPECT_EQ(tronchi[c->NumTronchi - 1][10], "7/10");
        EXPECT_EQ(tronchi[c->NumTronchi][10], "");
    }
}

// The price of the sections' and fittings' 8/10 sheet changed in the workbook, its cells still holding the results
// of the old price: LibreOffice shows those as they are, and works out the new total when it recalculates.
TEST(RicalcoloCartella, ChangedPriceGivesTheNewTotalOnRecalculation) {
    const auto c = lavoroMisto();
    const Prezzi prima = listinoMisto();
    Prezzi dopo = prima;
    // The 8/10 sheet goes from 2.4125 to 3.15 €/kg.
    dopo.Lamiera8 = 31500;
    const auto vecchio = calcolaPreventivo(*c, prima, RigheLamiera::Percentuali),
               nuovo = calcolaPreventivo(*c, dopo, RigheLamiera::Percentuali);
    ASSERT_TRUE(vecchio && nuovo);
    ASSERT_NE(vecchio->totale, nuovo->totale);

    // The workbook is built in memory so that one cell can be changed before it is written.
    CartellaLavoro cartella = cartellaDelComputo(*c, prima);
    Foglio& preventivo = cartella.fogli.at(2);
    ASSERT_EQ(preventivo.nome, "Preventivo");
    Cella* prezzo = nullptr;
    // Finds the row labelled "Lamiera 8/10" and takes its column 1, the unit price.
    for (const Cella& cella : preventivo.celle)
        if (cella.colonna == 0 && cella.valore == decltype(cella.valore)(std::string("Lamiera 8/10")))
            prezzo = preventivo.cella(cella.riga, 1);
    ASSERT_TRUE(prezzo);
    // 2.4125 is listinoMisto's 24125 in ten-thousandths.
    ASSERT_EQ(prezzo->valore, decltype(prezzo->valore)(2.4125));
    // Only the price cell changes; the amounts that come from it still hold the old price's
    // results.
    prezzo->valore = 3.15;

    test::ScratchFolder scratch("quintavo-xlsx");
    ASSERT_FALSE(scriviXlsx(scratch / "prezzo.xlsx", cartella));
    for (Ricalcolo ricalcolo : {Ricalcolo::Sempre, Ricalcolo::Mai}) {
        const bool sempre = ricalcolo == Ricalcolo::Sempre;
        const auto fogli =
            test::apriConLibreOffice(scratch / (sempre ? "sempre" : "mai"), {scratch / "prezzo.xlsx"}, ricalcolo);
        ASSERT_EQ(fogli.size(), 1u);
        // Recalculated, the sheet must match the quote at the new price; not recalculated, the
        // stored results at the old one.
        confrontaPreventivo(fogli[0].at("Preventivo"), sempre ? *nuovo : *vecchio,
                            sempre ? "recalculated" : "as written");
    }
}

// Each workbook one quote of one line, whose rounding was worked out by hand; the program's quote agrees.
TEST(RicalcoloCartella, RoundingAsWorkedOutByHand) {
    struct Caso {
        const char* nome;
        double tronco, pezzo; // kg of 6/10 sheet
        std::int64_t prezzo, maggiorazione, sfrido;
        std::int64_t quantitaExtra, prezzoExtra; // an extra item, hundredths and ten-thousandths
        std::int64_t sconto, iva;
        std::int64_t subtotale, importoSconto, importoIva, totale; // cents
    };
    // Prices are in ten-thousandths of a euro per kg, 10050 being 1.005. Surcharge, waste,
    // discount and VAT take 10000 for each percent, so 500000 is 50% and 225000 is 22.5%. Worked
    // example for "sconto-iva": 10.10 less 0.51 is 9.59, and 9.59 plus 2.16 of VAT gives 11.75.
    const Caso casi[] = {
        // 1.0 kg x 1.005 = 1.005: the binary product 1.00499... would give 1.00
        {"mezzo-centesimo", 1.0, 0, 10050, 0, 0, 0, 0, 0, 0, 101, 0, 0, 101},
        // 10.1 kg x 1 = 10.10; 5% off 0.505 gives -0.51; 9.59 x 22.5% = 2.15775 gives 2.16
        {"sconto-iva", 10.1, 0, 10000, 0, 0, 0, 0, 50000, 225000, 1010, -51, 216, 1175},
        // 7.0 kg + 5% = 7.35 kg, bought as 7.4 kg; x 1 = 7.40
        {"sfrido", 7.0, 0, 10000, 0, 50000, 0, 0, 0, 0, 740, 0, 0, 740},
        // 1.0005 + 50% = 1.50075 €/kg, priced 1.5008; 10 kg = 15.008 gives 15.01
        {"maggiorazione", 0, 10.0, 10005, 500000, 0, 0, 0, 0, 0, 1501, 0, 0, 1501},
        // 0.5 x 0.01 = 0.005 gives 0.01; 22% of it 0.0022 gives 0.00
        {"voce-extra", 0, 0, 0, 0, 0, 50, 100, 0, 220000, 1, 0, 0, 1},
    };
    test::ScratchFolder scratch("quintavo-xlsx");
    std::vector<std::filesystem::path> libri;
    std::vector<Preventivo> preventivi;
    for (const Caso& caso : casi) {
        auto c = test::nuovoComputo();
        // Adds one 6/10 row with no insulation; an "A" row also gets an empty fitting, which makes
        // it count as a fitting.
        const auto riga = [&](const char* tipo, double peso) {
            Tronco& t = c->Tronchi[++c->NumTronchi];
            t.Tipo = tipo, t.Spessore = "6/10", t.Peso = peso, t.IsoInt = 0, t.IsoExt = 0;
            if (std::string(tipo) == "A")
                t.PezzoSpeciale = Pezzo{};
        };
        // A zero weight leaves that row out, so each case has only the rows its numbers need.
        if (caso.tronco)
            riga("R", caso.tronco);
        if (caso.pezzo)
            riga("A", caso.pezzo);
        sommaTotali(*c);
        // The gross total is set equal to the summed total.
        c->TotaleLordo = c->Totale;
        c->Preventivo.Sfrido = caso.sfrido;
        if (caso.quantitaExtra)
            c->Preventivo.Voci = {{"Voce", "n.", caso.quantitaExtra, caso.prezzoExtra}};
        Prezzi prezzi;
        prezzi.Lamiera6 = caso.prezzo, prezzi.MaggiorazionePezzi = caso.maggiorazione;
        prezzi.Sconto = caso.sconto, prezzi.IVA = caso.iva;
        const auto p = calcolaPreventivo(*c, prezzi, RigheLamiera::Percentuali);
        ASSERT_TRUE(p);
        // The program is checked against the hand-worked cents before LibreOffice is.
        EXPECT_EQ(p->subtotale.centesimi, caso.subtotale) << caso.nome;
        EXPECT_EQ(p->totale.centesimi, caso.totale) << caso.nome;
        preventivi.push_back(*p);
        libri.push_back(scratch / (std::string(caso.nome) + ".xlsx"));
        ASSERT_FALSE(scriviCartellaLavoro(libri.back(), *c, prezzi));
    }
    // All five workbooks are converted in one LibreOffice run, and the results come back in the
    // order of libri.
    const auto fogli = test::apriConLibreOffice(scratch.path(), libri, Ricalcolo::Sempre);
    ASSERT_EQ(fogli.size(), std::size(casi));
    for (std::size_t k = 0; k < std::size(casi); ++k) {
        const Caso& caso = casi[k];
        const Tabella& foglio = fogli[k].at("Preventivo");
        const std::pair<const char*, std::int64_t> attesi[] = {{"Subtotale", caso.subtotale},
                                                               {"Sconto", caso.importoSconto},
                                                               {"IVA", caso.importoIva},
                                                               {"Totale", caso.totale}};
        for (const auto& [voce, centesimi] : attesi) {
            const auto* riga = test::rigaDi(foglio, voce);
            ASSERT_TRUE(riga && riga->size() >= 5) << caso.nome << " " << voce;
            // Each total's cents as LibreOffice worked them out must equal the hand-worked ones.
            EXPECT_EQ(test::centesimi((*riga)[4]), centesimi) << caso.nome << " " << voce;
        }
        // Then each line is compared with the program's own quote for the same case.
        confrontaPreventivo(foglio, preventivi[k], caso.nome);
    }
}

} // namespace
} // namespace quintavo
