// SPDX-License-Identifier: GPL-3.0-or-later
#include "computation/elabora.h"
#include "computation/preventivo.h"
#include "fixtures.h"

#include <gtest/gtest.h>
#include <ostream>

namespace quintavo {

void PrintTo(const RigaPreventivo& r, std::ostream* os) {
    *os << r.voce << ": " << r.quantita << "e-" << r.decimali << " " << r.unita << " a " << (r.prezzo ? *r.prezzo : -1)
        << " = " << r.importo;
}

namespace {

// A line of the estimate's quantities, in tenths of its unit.
RigaPreventivo riga(const char* voce, std::int64_t decimi, const char* unita, std::optional<std::int64_t> prezzo,
                    std::int64_t importo) {
    return {voce, decimi, 1, unita, prezzo, importo};
}

Tronco tronco(const char* tipo, const char* spessore, double peso, double isoInt, double isoExt) {
    Tronco t;
    t.Tipo = tipo, t.Spessore = spessore, t.Peso = peso, t.IsoInt = isoInt, t.IsoExt = isoExt;
    return t;
}

// Two classes, each twice and out of order, supports at 10%: 95.4 kg net, 10 kg of supports, 105.4 kg gross,
// 8.3 mq inside and 8.9 mq outside.
std::unique_ptr<Computo> computoMisto() {
    auto c = test::nuovoComputo();
    const Tronco tronchi[] = {tronco("R", "6/10", 12.3, 2.4, 2.7), tronco("C", "8/10", 50.4, 4.8, 4.9),
                              tronco("R", "8/10", 25.2, 0, 0), tronco("C", "6/10", 7.5, 1.1, 1.3)};
    for (const Tronco& t : tronchi)
        c->Tronchi[++c->NumTronchi] = t;
    sommaTotali(*c);
    c->Percentuale = 10;
    EXPECT_FALSE(staffaggioDaPercentuale(*c));
    return c;
}

// 2.35 and 2.125 €/kg of sheet, 3.10 €/kg of supports, 1.20 €/kg of installation, 18.50 €/mq of insulation, 5%
// off, IVA 22%.
Prezzi listino() {
    Prezzi p;
    p.Lamiera6 = 23500, p.Lamiera8 = 21250, p.Lamiera10 = 99990000;
    p.Staffaggio = 31000, p.Posa = 12000, p.Isolamento = 185000;
    p.Sconto = 5 * UnitaPrezzi;
    return p;
}

TEST(Preventivo, MixedEstimateAgainstTheAmountsWorkedOutByHand) {
    const auto c = computoMisto();
    ASSERT_EQ(c->Staffaggio, 10);
    ASSERT_DOUBLE_EQ(c->TotaleLordo, 105.4);

    struct Caso {
        SuperficieIsolamento superficie;
        RigaPreventivo isolamento;
        std::int64_t subtotale, sconto, imponibile, iva, totale;
    };
    const Caso casi[] = {
        // 8.3 mq x 18.50 = 153.55; 518.21 - 5% (25.9105) = 492.30; IVA 108.306
        {SuperficieIsolamento::Interna, riga("Isolamento interno", 83, "mq", 185000, 15355), 51821, -2591, 49230, 10831,
         60061},
        // 8.9 mq x 18.50 = 164.65; 529.31 - 5% (26.4655) = 502.84; IVA 110.6248
        {SuperficieIsolamento::Esterna, riga("Isolamento esterno", 89, "mq", 185000, 16465), 52931, -2647, 50284, 11062,
         61346},
    };
    for (const Caso& caso : casi) {
        Prezzi prezzi = listino();
        prezzi.Superficie = caso.superficie;
        const auto p = calcolaPreventivo(*c, prezzi);
        ASSERT_TRUE(p);
        const std::vector<RigaPreventivo> righe = {
            riga("Lamiera 6/10", 198, "kg", 23500, 4653),                 // 19.8 kg x 2.35 = 46.53
            riga("Lamiera 8/10", 756, "kg", 21250, 16065),                // 75.6 kg x 2.125 = 160.65
            riga("Staffaggio", 100, "kg", 31000, 3100),                   // 10 kg x 3.10
            riga("Posa in opera (peso lordo)", 1054, "kg", 12000, 12648), // 105.4 kg x 1.20 = 126.48
            caso.isolamento,
        };
        EXPECT_EQ(p->righe, righe);
        EXPECT_EQ(p->subtotale, (Importo{"Subtotale", caso.subtotale}));
        EXPECT_EQ(p->sconto, (Importo{"Sconto 5%", caso.sconto}));
        EXPECT_EQ(p->imponibile, (Importo{"Imponibile", caso.imponibile}));
        EXPECT_EQ(p->iva, (Importo{"IVA 22%", caso.iva}));
        EXPECT_EQ(p->totale, (Importo{"Totale", caso.totale}));
    }
}

// One section of 6/10 and nothing else priced: the sheet line alone shows how an amount is rounded.
// The fittings' sheet has lines of its own for each class, at the sheet price with the surcharge; the sections'
// sheet keeps its lines.
TEST(Preventivo, FittingsSheetOnLinesOfItsOwn) {
    auto c = computoMisto();
    Tronco curva = tronco("A", "8/10", 8.9, 1, 1.1);
    curva.PezzoSpeciale = Pezzo{};
    c->Tronchi[++c->NumTronchi] = curva;
    sommaTotali(*c);
    Prezzi prezzi = listino();
    prezzi.MaggiorazionePezzi = 10 * UnitaPrezzi;
    const auto p = calcolaPreventivo(*c, prezzi, RigheLamiera::Percentuali);
    ASSERT_TRUE(p);
    ASSERT_GE(p->righe.size(), 3u);
    EXPECT_EQ(p->righe[1], riga("Lamiera 8/10", 756, "kg", 21250, 16065));
    // 2.125 + 10% = 2.3375 €/kg; 8.9 kg x 2.3375 = 20.80375
    EXPECT_EQ(p->righe[2], riga("Pezzi speciali 8/10 (+10%)", 89, "kg", 23375, 2080));
}

// How the client's copy shows the sheet: each way gives lines whose amount is their quantity times their price as
// printed, to the cent; the first two charge the same, the third the price of sheet and fittings together.
TEST(Preventivo, TheClientsCopyShowsTheSheetInEachOfItsThreeWays) {
    auto c = computoMisto();
    Tronco curve = tronco("A", "8/10", 8.9, 0, 0);
    curve.PezzoSpeciale = Pezzo{};
    Tronco tappi = tronco("L", "10/10", 3.3, 0, 0);
    tappi.PezzoSpeciale = Pezzo{};
    c->Tronchi[++c->NumTronchi] = curve;
    c->Tronchi[++c->NumTronchi] = tappi;
    sommaTotali(*c);
    ASSERT_FALSE(staffaggioDaPercentuale(*c));
    c->Preventivo.Sfrido = 5 * UnitaPrezzi;
    Prezzi prezzi = listino();
    prezzi.Lamiera10 = 24950;
    prezzi.MaggiorazionePezzi = 125000; // 12.5%

    struct Caso {
        RigheLamiera come;
        std::vector<RigaPreventivo> lamiera; // the lines before the supports
    };
    // 19.8 kg + 5% = 20.8 kg; 75.6 + 5% = 79.4; 8.9 + 5% = 9.345 = 9.3; 3.3 + 5% = 3.465 = 3.5 (halves away from 0).
    // The fittings at 2.125 + 12.5% = 2.390625 = 2.3906 €/kg and 2.495 + 12.5% = 2.806875 = 2.8069 €/kg.
    const Caso casi[] = {
        {RigheLamiera::PrezzoProprio,
         {riga("Lamiera 6/10", 208, "kg", 23500, 4888),         // 48.88
          riga("Lamiera 8/10", 794, "kg", 21250, 16873),        // 168.725
          riga("Pezzi speciali 8/10", 93, "kg", 23906, 2223),   // 22.23258
          riga("Pezzi speciali 10/10", 35, "kg", 28069, 982)}}, // 9.82415
        {RigheLamiera::Percentuali,
         {riga("Lamiera 6/10 (+5% sfrido)", 208, "kg", 23500, 4888),
          riga("Lamiera 8/10 (+5% sfrido)", 794, "kg", 21250, 16873),
          riga("Pezzi speciali 8/10 (+12,5%, +5% sfrido)", 93, "kg", 23906, 2223),
          riga("Pezzi speciali 10/10 (+12,5%, +5% sfrido)", 35, "kg", 28069, 982)}},
        // 8/10: (79.4 × 2.125 + 9.3 × 2.3906) / 88.7 = 2.152847 = 2.1528 €/kg, × 88.7 = 190.95336; 10/10 the
        // fittings' alone.
        {RigheLamiera::PezziNellaLamiera,
         {riga("Lamiera 6/10", 208, "kg", 23500, 4888), riga("Lamiera 8/10", 887, "kg", 21528, 19095),
          riga("Lamiera 10/10", 35, "kg", 28069, 982)}},
    };
    for (const Caso& caso : casi) {
        c->Preventivo.Righe = caso.come;
        const auto p = calcolaPreventivo(*c, prezzi);
        ASSERT_TRUE(p);
        ASSERT_GT(p->righe.size(), caso.lamiera.size());
        EXPECT_EQ(std::vector(p->righe.begin(), p->righe.begin() + std::ssize(caso.lamiera)), caso.lamiera)
            << int(caso.come);
        EXPECT_EQ(p->righe[caso.lamiera.size()].voce, "Staffaggio");
        // What the copy prints is what it charges: a quantity of one decimal times a price of at most four.
        for (const RigaPreventivo& r : p->righe) {
            if (r.prezzo && !r.extra) {
                EXPECT_EQ(r.importo, (r.quantita * *r.prezzo + 500) / 1000) << r.voce;
            }
        }
        EXPECT_EQ(calcolaPreventivo(*c, prezzi, caso.come)->totale, p->totale);
    }
    c->Preventivo.Righe = RigheLamiera::PrezzoProprio;
    const auto proprio = calcolaPreventivo(*c, prezzi),
               percentuali = calcolaPreventivo(*c, prezzi, RigheLamiera::Percentuali);
    EXPECT_EQ(proprio->totale, percentuali->totale);
    // 0.01 € less than the two lines of 8/10 apart: the price of both is rounded to the ten-thousandth.
    EXPECT_EQ(calcolaPreventivo(*c, prezzi, RigheLamiera::PezziNellaLamiera)->subtotale.centesimi,
              proprio->subtotale.centesimi - 1);
}

// The waste allowance adds to the sheet's kilograms, each class's to the tenth, the fittings' too, and not to the
// supports or the installation; the extra items come after the insulation, priced in hundredths of their unit,
// before the discount.
TEST(Preventivo, WasteOnTheSheetAndExtraItemsBeforeTheDiscount) {
    auto c = computoMisto();
    Tronco curva = tronco("A", "8/10", 8.9, 0, 0);
    curva.PezzoSpeciale = Pezzo{};
    c->Tronchi[++c->NumTronchi] = curva;
    sommaTotali(*c);
    ASSERT_FALSE(staffaggioDaPercentuale(*c)); // 104.3 kg: 10 kg of supports
    c->Preventivo.Sfrido = 5 * UnitaPrezzi;
    c->Preventivo.Voci = {{"Griglia di mandata", "n.", 1200, 385000},
                          {"Manodopera", "ore", 225, 323330},
                          {"Trasporto", "a corpo", 100, 2500000}};
    Prezzi prezzi = listino();
    prezzi.MaggiorazionePezzi = 10 * UnitaPrezzi;
    c->Preventivo.Righe = RigheLamiera::Percentuali;
    const auto p = calcolaPreventivo(*c, prezzi);
    ASSERT_TRUE(p);
    const std::vector<RigaPreventivo> righe = {
        riga("Lamiera 6/10 (+5% sfrido)", 208, "kg", 23500, 4888),  // 19.8 kg + 5% = 20.79 = 20.8; x 2.35 = 48.88
        riga("Lamiera 8/10 (+5% sfrido)", 794, "kg", 21250, 16873), // 75.6 + 5% = 79.38 = 79.4; x 2.125 = 168.725
        // 8.9 + 5% = 9.345 = 9.3 kg; x 2.3375 = 21.73875
        riga("Pezzi speciali 8/10 (+10%, +5% sfrido)", 93, "kg", 23375, 2174),
        riga("Staffaggio", 100, "kg", 31000, 3100),
        riga("Posa in opera (peso lordo)", 1143, "kg", 12000, 13716), // 114.3 kg x 1.20
        riga("Isolamento interno", 83, "mq", 185000, 15355),
        {"Griglia di mandata", 1200, 2, "n.", 385000, 46200, true}, // 12 x 38.50
        {"Manodopera", 225, 2, "ore", 323330, 7275, true},          // 2.25 x 32.333 = 72.74925
        {"Trasporto", 100, 2, "a corpo", 2500000, 25000, true},
    };
    EXPECT_EQ(p->righe, righe);
    // 1345.81 - 5% (67.2905) = 1278.52; IVA 22% 281.2744
    EXPECT_EQ(p->subtotale.centesimi, 134581);
    EXPECT_EQ(p->sconto.centesimi, -6729);
    EXPECT_EQ(p->imponibile.centesimi, 127852);
    EXPECT_EQ(p->iva.centesimi, 28127);
    EXPECT_EQ(p->totale.centesimi, 155979);
    EXPECT_EQ(testoQuantita(p->righe[6], true), "12");
    EXPECT_EQ(testoQuantita(p->righe[7], true), "2,25");
    EXPECT_EQ(testoQuantita(p->righe[0], true), "20,8");
}

TEST(Preventivo, WasteRoundsTheKilogramsToTheTenthHalvesAwayFromZero) {
    const struct {
        std::int64_t decimi, sfrido, attesi;
    } casi[] = {
        {10, 5 * UnitaPrezzi, 11},   // 1.05 kg
        {1, 5 * UnitaPrezzi, 1},     // 0.105
        {-10, 5 * UnitaPrezzi, -11}, // a section that takes weight away loses its waste too
        {1000, 12500, 1013},         // 100 kg + 1.25% = 101.25
        {123456, 0, 123456},         {999, 100 * UnitaPrezzi, 1998},
    };
    for (const auto& caso : casi)
        EXPECT_EQ(conSfrido(caso.decimi, caso.sfrido), caso.attesi) << caso.decimi << " " << caso.sfrido;
}

TEST(Preventivo, EachLineIsRoundedToTheCentHalvesAwayFromZero) {
    const struct {
        double peso;
        std::int64_t prezzo;
        std::int64_t centesimi;
    } casi[] = {
        {1.0, 10050, 101},                 // 1.005 €: the binary product 100.4999... cents would round down
        {0.1, 500, 1},                     // 0.005 €
        {0.1, 499, 0},                     // 0.00499 €
        {-1.0, 10050, -101},               // a weight below 0, as a file written by hand may hold
        {2.5, 10010, 250},                 // 2.5025 €
        {3276.7, 1000000000, 32767000000}, // the heaviest section at the highest price
        {0.35, 10000, 40},                 // a weight with hundredths is taken as printed, 0.4 kg
    };
    for (const auto& caso : casi) {
        auto c = test::nuovoComputo();
        c->Tronchi[1] = tronco("R", "6/10", caso.peso, 0, 0);
        c->NumTronchi = 1;
        Prezzi prezzi;
        prezzi.Lamiera6 = caso.prezzo;
        const auto p = calcolaPreventivo(*c, prezzi);
        ASSERT_TRUE(p);
        EXPECT_EQ(p->righe[0].importo, caso.centesimi) << caso.peso << " kg at " << caso.prezzo;
        EXPECT_EQ(p->subtotale.centesimi, caso.centesimi);
    }
}

TEST(Preventivo, DiscountAndIvaAreRoundedOnTheRoundedAmounts) {
    auto c = test::nuovoComputo();
    c->Tronchi[1] = tronco("R", "6/10", 10.1, 0, 0);
    c->NumTronchi = 1;
    Prezzi prezzi;
    prezzi.Lamiera6 = UnitaPrezzi;   // 10.10 €
    prezzi.Sconto = 5 * UnitaPrezzi; // 0.505 € off: 0.51
    prezzi.IVA = 225000;             // 22.5% of 9.59 = 2.15775
    const auto p = calcolaPreventivo(*c, prezzi);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->sconto.centesimi, -51);
    EXPECT_EQ(p->imponibile.centesimi, 959);
    EXPECT_EQ(p->iva, (Importo{"IVA 22,5%", 216}));
    EXPECT_EQ(p->totale.centesimi, 1175);
}

TEST(Preventivo, ZeroPricesGiveAZeroQuoteWithEveryLine) {
    const auto p = calcolaPreventivo(*computoMisto(), Prezzi{});
    ASSERT_TRUE(p);
    ASSERT_EQ(p->righe.size(), 5u);
    for (const RigaPreventivo& riga : p->righe)
        EXPECT_EQ(riga.importo, 0) << riga.voce;
    for (const Importo& totale : p->totali())
        EXPECT_EQ(totale.centesimi, 0) << totale.voce;
    EXPECT_EQ(p->iva.voce, "IVA 22%");
    EXPECT_EQ(p->sconto.voce, "Sconto 0%");
}

// Sheet of no class the price list knows is listed with its weight but has no price.
TEST(Preventivo, SheetOfOtherOrNoThicknessHasNoPrice) {
    auto c = computoMisto();
    c->Tronchi[++c->NumTronchi] = tronco("R", "7/10", 4.0, 0, 0);
    c->Tronchi[++c->NumTronchi] = tronco("C", "", 0, 0, 0);
    c->Tronchi[c->NumTronchi].Spessore.reset();
    const auto p = calcolaPreventivo(*c, listino());
    ASSERT_TRUE(p);
    ASSERT_EQ(p->righe.size(), 7u);
    EXPECT_EQ(p->righe[2], riga("Lamiera di altri spessori", 40, "kg", std::nullopt, 0));
    EXPECT_EQ(p->righe[3], riga("Lamiera senza spessore", 0, "kg", std::nullopt, 0));
}

TEST(Preventivo, QuantitiesBeyondTenBillionGiveNoQuote) {
    auto c = computoMisto();
    c->TotaleLordo = 1e10;
    EXPECT_TRUE(calcolaPreventivo(*c, listino()));
    c->TotaleLordo = 1.00000001e10;
    EXPECT_FALSE(calcolaPreventivo(*c, listino()));
    c->TotaleLordo = 0;
    c->Tronchi[1].Peso = -1e300;
    EXPECT_FALSE(calcolaPreventivo(*c, listino()));
}

} // namespace
} // namespace quintavo
