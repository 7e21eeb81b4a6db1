// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/numbers.h"
#include "computation/elabora.h"
#include "computation/pezzi_speciali.h"
#include "fixtures.h"
#include "parameters/parameter_file.h"
#include "pezzi_esempio.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <numbers>
#include <set>
#include <vector>

namespace quintavo {
namespace {

using pezzi_esempio::cambiato;
using test::costantiEsempio;

struct CasoPezzo {
    const char* nome;
    Pezzo pezzo;
    double asse, area; // m, mq
    const char* spessore;
    double peso, isoInt, isoExt;
};

// Areas in mm² until the last sum; sheet at R(Peso) kg/mq times the largest mouth's seam allowance; joints in
// halves per open mouth. The example parameters give no nipple length and no ring outside class 8/10.
const CasoPezzo CasiPezzo[] = {
    // 1600 · (100 + 250) · π/2 = 879 646, collars 2 · 1600 · 50 → 1.039646; 8/10, × 840/800 × 6 = 6.5498,
    // bayonets 2 · 0.8 · 1.5 = 2.4 → 8.9; × 824/800 = 1.0708
    {"rectangular elbow", pezzi_esempio::curvaR, 0.549779, 1.039646, "8/10", 8.9, 1.0, 1.1},
    // π · 400 · 400 · π/2 = 789 568, collars 2 · π · 400 · 50 = 125 664 → 0.915232; 8/10, × 1.2866/1.2566 × 6 =
    // 5.6225, nipples 2 · 1.2866 · 6 · 100/2000 = 0.7720 → 6.4; × 424/400 = 0.9702
    {"smooth round elbow", pezzi_esempio::curvaC, 0.628319, 0.915232, "8/10", 6.4, 0.9, 1.0},
    // axis 4 · 2 · 300 · tan 11.25° = 477.39; π · 300 · 477.39 = 449 929, collars 94 248 → 0.544177; 8/10,
    // × 309.5493/300 × 6 = 3.3690, rings 2 · π · 330 · 30 · 3 · 7.85 / 10⁶ = 1.4649, the rings' turn-overs
    // 2 · π · 300 · 10 = 18 850 mm² × 309.5493/300 × 6 = 0.1167 → 5.0
    {"mitred round elbow", pezzi_esempio::curvaSegmenti, 0.477390, 0.544177, "8/10", 5.0, 0, 0},
    // 1200 · √(400² + 50²) + 700 · √(400² + 200²) = 796 785, collars 3800 · 50 → 0.986785; 800 → 10/10, two
    // seams: × 1280/1200 × 8 = 8.4206, flanges 1200/500 · 3 + 0.3 = 7.5 and 700/500 · 2 + 0.3 = 3.1 → 19.0
    {"centred rectangular reducer", pezzi_esempio::riduzioneR, 0.4, 0.986785, "10/10", 19.0, 1.0, 1.0},
    // the flat face 500 · 300, the opposite one 500 · √(300² + 200²), the sides 2 · 300 · √(300² + 100²):
    // 520 014, collars 3200 · 50 → 0.680014; 8/10, × 1080/1000 × 6 = 4.4065, bayonets 1.5 + 0.9 → 6.8
    {"flat rectangular reducer", pezzi_esempio::riduzionePiana, 0.3, 0.680014, "8/10", 6.8, 0, 0},
    // π · 650/2 · √(300² + 75²) = 315 732, collars π · 650 · 50 → 0.417834; 8/10, × 1.0239 × 6 = 2.5669, the
    // nipple's half at Ø400 0.3860 and none at Ø250 (6/10) → 3.0; × 424/400 = 0.4429
    {"round reducer", pezzi_esempio::riduzioneC, 0.3, 0.417834, "8/10", 3.0, 0.4, 0.4},
    // 600 · √(400² + 100²) + 300 · √(400² + 50²) + 4 cones of 79 551 (the integral) = 686 526, collars (1800 + π · 500)
    // · 50
    // → 0.855066; 8/10 and 10/10 at the ends → 10/10, × 940/900 × 8 = 7.1446, bayonet 1.35 → 8.5; × 924/900 = 0.8779
    {"transition, thicker at the round end", pezzi_esempio::raccordo, 0.4, 0.855066, "10/10", 8.5, 0.9, 0.9},
    // 600 · √(400² + 50²) + 300 · √(400² + 100²) + 4 cones of 64 811 = 624 807, collars (1800 + π · 400) · 50
    // → 0.777638; 8/10, × 940/900 × 6 = 4.8732, flange 900/500 · 3 + 0.3 = 5.7, ring 0.9544, its turn-over
    // π · 400 · 10 = 12 566 mm² × 940/900 × 6 = 0.0787 → 11.6
    {"transition with flanges", pezzi_esempio::raccordoFlange, 0.4, 0.777638, "8/10", 11.6, 0, 0},
    // sides 2 · 300 · 400, top and bottom 2 · 400 · √(400² + 150²) = 581 760, collars 2 · 1400 · 50 → 0.721760;
    // 8/10, × 740/700 × 6 = 4.5780, bayonets 2 · 0.7 · 1.5 → 6.7; × 724/700 = 0.7465
    {"offset", pezzi_esempio::salto, 0.427200, 0.721760, "8/10", 6.7, 0.7, 0.7},
    // 1000 · (100 + 50) → 0.15; 6/10, × 540/500 × 5 = 0.81, one half bayonet 0.75 → 1.6
    {"rectangular branch", pezzi_esempio::staccoR, 0.1, 0.15, "6/10", 1.6, 0, 0},
    // π · 300 · (100 + 50) → 0.141372; 8/10, × 0.9725/0.9425 × 6 = 0.8752, half a nipple 0.2917 → 1.2;
    // × 324/300 = 0.1527
    {"round branch", pezzi_esempio::staccoC, 0.1, 0.141372, "8/10", 1.2, 0.1, 0.2},
    // 1800 · 600 + 1000 · 150, the branch's hole kept, collars (2 · 1800 + 1000) · 50 → 1.46; 8/10,
    // × 940/900 × 6 = 9.1493, flanges 2 · (900/500 · 3 + 0.3) + 500/500 · 2 + 0.3 = 13.7 → 22.8
    {"rectangular tee", pezzi_esempio::bragaR, 0.6, 1.46, "8/10", 22.8, 0, 0},
    // π · 400 · 500 + π · 250 · 100, collars π · 1050 · 50 → 0.871792; 8/10, × 1.0239 × 6 = 5.3556, two nipple
    // halves 0.7720 → 6.1 each, 12.2 the two; 0.9 and × 424/400 = 0.9241 → 0.9 each
    {"round tee, two of them", pezzi_esempio::bragaC, 0.5, 0.871792, "8/10", 12.2, 1.8, 1.8},
    // 300 · 200 + 1000 · 50, no collar → 0.11; 6/10, × 540/500 × 5 = 0.594, no joint → 0.6
    {"rectangular cap", pezzi_esempio::tappoR, 0.05, 0.11, "6/10", 0.6, 0, 0},
    // π · 400²/4 + π · 400 · 50 → 0.188496; 8/10, × 1.0239 × 6 = 1.1580 → 1.2; × 424/400 = 0.1998
    {"round cap", pezzi_esempio::tappoC, 0.05, 0.188496, "8/10", 1.2, 0.2, 0.2},
};

TEST(PezziSpeciali, WorkedExamples) {
    std::set<TipoPezzo> tipi;
    for (const CasoPezzo& k : CasiPezzo) {
        tipi.insert(k.pezzo.tipo);
        EXPECT_NEAR(lunghezzaAsse(k.pezzo), k.asse, 1e-6) << k.nome;
        EXPECT_NEAR(areaLamiera(k.pezzo), k.area, 1e-6) << k.nome;
        const RisultatoPezzo r = calcolaPezzo(k.pezzo, costantiEsempio());
        ASSERT_EQ(r.problema, std::nullopt) << k.nome;
        EXPECT_EQ(r.spessore, k.spessore) << k.nome;
        EXPECT_DOUBLE_EQ(r.peso, k.peso) << k.nome;
        EXPECT_DOUBLE_EQ(r.isoInt, k.isoInt) << k.nome;
        EXPECT_DOUBLE_EQ(r.isoExt, k.isoExt) << k.nome;
    }
    EXPECT_EQ(tipi.size(), TipiPezzo.size());
}

TEST(PezziSpeciali, EveryKindOnceWithACodeOfItsOwn) {
    // Mouths that carry a joint and a collar: a branch only at its end, a cap at none.
    const std::size_t aperte[] = {2, 2, 2, 2, 2, 2, 1, 1, 3, 3, 0, 0};
    std::set<char> codici;
    std::set<std::string_view> nomi;
    for (std::size_t k = 0; k < TipiPezzo.size(); ++k) {
        const DescrizioneTipo& t = TipiPezzo[k];
        EXPECT_EQ(t.tipo, static_cast<TipoPezzo>(k));
        EXPECT_TRUE(t.codice >= 'A' && t.codice <= 'Z' && t.codice != 'R' && t.codice != 'C') << t.nome;
        codici.insert(t.codice);
        nomi.insert(t.nome);
        Pezzo p;
        p.tipo = t.tipo;
        EXPECT_EQ(std::ranges::count(bocche(p), true, &Bocca::aperta), static_cast<std::ptrdiff_t>(aperte[k]))
            << t.nome;
    }
    EXPECT_EQ(codici.size(), TipiPezzo.size());
    EXPECT_EQ(nomi.size(), TipiPezzo.size());
}

TEST(PezziSpeciali, TheLargestMouthByPerimeter) {
    // 600 x 300 (1800 mm) against Ø500 (1571 mm); a tee's branch never beats its duct.
    EXPECT_EQ(boccaMaggiore(pezzi_esempio::raccordo), (Bocca{.W = 600, .H = 300}));
    Pezzo largo = pezzi_esempio::raccordo;
    largo.d = 600; // 1885 mm
    EXPECT_EQ(boccaMaggiore(largo), (Bocca{.D = 600}));
    EXPECT_EQ(boccaMaggiore(pezzi_esempio::bragaC), (Bocca{.D = 400}));
    EXPECT_EQ(boccaMaggiore(pezzi_esempio::tappoR), (Bocca{.W = 300, .H = 200, .aperta = false}));
}

// The cones of a transition are integrated: the mean of its two perimeters times a mean slant, a quicker form,
// falls 1.8 % short for a usual size.
TEST(PezziSpeciali, ATransitionIsMoreThanItsMeanPerimeterForm) {
    const Pezzo usuale = cambiato(pezzi_esempio::raccordo, [](Pezzo& p) { p.W = 600, p.H = 400, p.d = 400, p.a = 0; });
    const double esatta = areaLamiera(usuale);
    const double media = (2 * (0.6 + 0.4) + std::numbers::pi * 0.4) / 2 * std::hypot(0.4, (0.5 - 0.4) / 2);
    EXPECT_NEAR(esatta, 0.668348, 1e-6);
    EXPECT_NEAR(1 - media / esatta, 0.018, 0.0005); // 0.656396
}

// A straight length of one mounting distance carries one joint; the same length as a reducer with equal mouths
// carries two halves. What remains between them is the section's whole-kilogram rounding of its sheet and the
// reducer's collars.
TEST(PezziSpeciali, AStraightReducerWeighsWhatASectionDoes) {
    const Costanti c = costantiEsempio();
    Tronco tronco = test::rettangolare(500, 300, 1.5, "B", "S");
    ASSERT_EQ(calcolaTronco(tronco, c), std::nullopt);
    EXPECT_EQ(tronco.Peso, 17.4); // R(840/500 · 6 · 1.5 = 15.12) = 15, bayonet 1.6 · 1.5 = 2.4
    const double lamiera = 840.0 / 500 * 6 * 1.5;
    Pezzo dritto{.tipo = TipoPezzo::RiduzioneRettangolare,
                 .W = 500,
                 .H = 300,
                 .w = 500,
                 .h = 300,
                 .L = 1500,
                 .a = 0,
                 .montaggio = "B",
                 .isolamento = "S"};
    RisultatoPezzo r = calcolaPezzo(dritto, c);
    EXPECT_DOUBLE_EQ(r.peso, roundTenth(valore(tronco.Peso) - roundHalfEven(lamiera) + lamiera)); // 17.5
    EXPECT_EQ(r.spessore, testo(tronco.Spessore));
    EXPECT_EQ(r.isoInt, tronco.IsoInt);
    EXPECT_EQ(r.isoExt, tronco.IsoExt);

    dritto.a = 50;
    const double collari = 2 * 1.6 * 0.05 * 840 / 800 * 6; // 1.008 kg
    r = calcolaPezzo(dritto, c);
    EXPECT_DOUBLE_EQ(r.peso, roundTenth(valore(tronco.Peso) - roundHalfEven(lamiera) + lamiera + collari)); // 18.5
    EXPECT_DOUBLE_EQ(r.isoInt, roundTenth(2.4 + 2 * 1.6 * 0.05));                                           // 2.6
    EXPECT_DOUBLE_EQ(r.isoExt, roundTenth((2.4 + 2 * 1.6 * 0.05) * 824 / 800));                             // 2.6
}

// A round section's sheet is not whole-rounded: without collars the reducer weighs what the section does.
TEST(PezziSpeciali, AStraightRoundReducerWeighsWhatASectionDoes) {
    const Costanti c = costantiEsempio();
    Tronco tronco = test::circolare(400, 3, "N", "S");
    ASSERT_EQ(calcolaTronco(tronco, c), std::nullopt);
    const double sezione = 3 * (3.1416 * 0.4 + 0.03) * 6 * (1 + 100.0 / 1000 / 3); // 23.9315
    EXPECT_EQ(tronco.Peso, roundTenth(sezione));
    Pezzo dritto{.tipo = TipoPezzo::RiduzioneCircolare,
                 .D = 400,
                 .d = 400,
                 .L = 3000,
                 .a = 0,
                 .montaggio = "N",
                 .isolamento = "S"};
    RisultatoPezzo r = calcolaPezzo(dritto, c);
    EXPECT_EQ(r.peso, tronco.Peso);
    EXPECT_EQ(r.spessore, testo(tronco.Spessore));
    EXPECT_EQ(r.isoInt, tronco.IsoInt);
    EXPECT_EQ(r.isoExt, tronco.IsoExt);

    dritto.a = 50;
    const double collari = 2 * 0.05 * (std::numbers::pi * 0.4 + 0.03) * 6;         // 0.7720 kg
    EXPECT_DOUBLE_EQ(calcolaPezzo(dritto, c).peso, roundTenth(sezione + collari)); // 24.7
}

// A straight round fitting without collars, one mounting distance long, is a section of that length: its flanged
// mouths turn over their rings the 10 mm of sheet a flanged section's joint carries for each ring (Ø400 of 3 m: 25.2
// kg both, not 25.1 for the fitting). Every class of the delivered parameters, with flanges and with nipples.
TEST(PezziSpeciali, AStraightRoundFittingOfOneMountingDistanceWeighsWhatItsSectionDoes) {
    FileParametri consegnati;
    ASSERT_FALSE(caricaFileParametri(std::filesystem::path(QUINTAVO_TEST_RESOURCES) / NomeFileCostanti, consegnati));
    const Costanti& c = consegnati.costanti;
    const double L = c.ParametroLunghezzaC;
    const struct {
        double D;
        const char* spessore;
    } casi[] = {{100, "6/10"},  {250, "6/10"},  {315, "8/10"},   {400, "8/10"},   {630, "10/10"},
                {800, "10/10"}, {900, "12/10"}, {1120, "15/10"}, {1400, "20/10"}, {2000, "20/10"}};
    for (const auto& caso : casi)
        for (const char* montaggio : {"F", "N"}) {
            Tronco tronco = test::circolare(caso.D, L, montaggio, "S");
            ASSERT_EQ(calcolaTronco(tronco, c), std::nullopt);
            ASSERT_EQ(tronco.Spessore, caso.spessore) << caso.D;
            const Pezzo dritto{.tipo = TipoPezzo::RiduzioneCircolare,
                               .D = caso.D,
                               .d = caso.D,
                               .L = L * 1000,
                               .a = 0,
                               .montaggio = montaggio,
                               .isolamento = "S"};
            const RisultatoPezzo r = calcolaPezzo(dritto, c);
            EXPECT_EQ(r.peso, tronco.Peso) << "Ø" << caso.D << " " << montaggio;
            EXPECT_EQ(r.spessore, caso.spessore);
            EXPECT_EQ(r.isoInt, tronco.IsoInt);
            EXPECT_EQ(r.isoExt, tronco.IsoExt);
        }
    // The case that showed the fault, with the example parameters.
    Tronco tronco = test::circolare(400, 3, "F", "N");
    ASSERT_EQ(calcolaTronco(tronco, costantiEsempio()), std::nullopt);
    EXPECT_EQ(tronco.Peso, 25.2);
    EXPECT_EQ(calcolaPezzo({.tipo = TipoPezzo::RiduzioneCircolare,
                            .D = 400,
                            .d = 400,
                            .L = 3000,
                            .a = 0,
                            .montaggio = "F",
                            .isolamento = "N"},
                           costantiEsempio())
                  .peso,
              25.2);
}

TEST(PezziSpeciali, ARowOfEightWeighsWhatEightRowsOfOneDo) {
    for (const CasoPezzo& k : CasiPezzo) {
        Pezzo uno = k.pezzo, otto = k.pezzo;
        uno.quantita = 1;
        otto.quantita = 8;
        const RisultatoPezzo r1 = calcolaPezzo(uno, costantiEsempio());
        const RisultatoPezzo r8 = calcolaPezzo(otto, costantiEsempio());
        double peso = 0, isoInt = 0, isoExt = 0;
        for (int n = 0; n < 8; ++n)
            peso += r1.peso, isoInt += r1.isoInt, isoExt += r1.isoExt;
        EXPECT_DOUBLE_EQ(r8.peso, peso) << k.nome;
        EXPECT_DOUBLE_EQ(r8.isoInt, isoInt) << k.nome;
        EXPECT_DOUBLE_EQ(r8.isoExt, isoExt) << k.nome;
        EXPECT_EQ(r8.spessore, r1.spessore) << k.nome;
    }
    Pezzo stacchi = pezzi_esempio::staccoR;
    stacchi.quantita = 8;
    EXPECT_DOUBLE_EQ(calcolaPezzo(stacchi, costantiEsempio()).peso, 12.8); // 8 · 1.6, not R(8 · 1.56) = 12.5
}

RisultatoPezzo rifiutato(const char* problema) {
    RisultatoPezzo r;
    r.problema = problema;
    return r;
}

// The value a refusal names, where the fitting's window puts the cursor.
struct Rifiutato {
    ProblemaPezzo::Valore valore;
    Campo campo = Campo::Larghezza;
};
constexpr Rifiutato misura(Campo campo) { return {ProblemaPezzo::Valore::Misura, campo}; }
constexpr Rifiutato Montaggio{ProblemaPezzo::Valore::Montaggio};
constexpr Rifiutato Isolamento{ProblemaPezzo::Valore::Isolamento};
constexpr Rifiutato Quantita{ProblemaPezzo::Valore::Quantita};

struct RifiutoPezzo {
    const char* nome;
    Pezzo pezzo;
    const char* messaggio;
    Rifiutato rifiutato;
};

TEST(PezziSpeciali, RefusesValuesThatMakeNoFitting) {
    using namespace pezzi_esempio;
    const double nan = std::nan("");
    const RifiutoPezzo casi[] = {
        {"zero width", cambiato(curvaR, [](Pezzo& p) { p.W = 0; }), "Larghezza: deve essere maggiore di 0 mm",
         misura(Campo::Larghezza)},
        {"width not a number", cambiato(curvaR, [nan](Pezzo& p) { p.W = nan; }),
         "Larghezza: deve essere maggiore di 0 mm", misura(Campo::Larghezza)},
        {"negative height", cambiato(salto, [](Pezzo& p) { p.H = -300; }), "Altezza: deve essere maggiore di 0 mm",
         misura(Campo::Altezza)},
        {"negative inner radius", cambiato(curvaR, [](Pezzo& p) { p.Ri = -1; }),
         "Raggio interno: non può essere negativo", misura(Campo::RaggioInterno)},
        {"angle 0", cambiato(curvaR, [](Pezzo& p) { p.angolo = 0; }), "Angolo: da 1 a 180 gradi",
         misura(Campo::Angolo)},
        {"angle past 180", cambiato(curvaC, [](Pezzo& p) { p.angolo = 180.5; }), "Angolo: da 1 a 180 gradi",
         misura(Campo::Angolo)},
        {"radius inside the duct", cambiato(curvaC, [](Pezzo& p) { p.Rc = 199; }),
         "Raggio: non può essere minore di metà del diametro", misura(Campo::RaggioAsse)},
        {"one segment", cambiato(curvaC, [](Pezzo& p) { p.segmenti = 1; }),
         "Segmenti: 0 per una curva liscia, oppure da 2 a 15", misura(Campo::Segmenti)},
        {"sixteen segments", cambiato(curvaC, [](Pezzo& p) { p.segmenti = 16; }),
         "Segmenti: 0 per una curva liscia, oppure da 2 a 15", misura(Campo::Segmenti)},
        {"a mitre past 90 degrees", cambiato(curvaC, [](Pezzo& p) { p.segmenti = 2, p.angolo = 120; }),
         "Segmenti: troppo pochi per l'angolo, ogni giunto piega al massimo di 90 gradi", misura(Campo::Segmenti)},
        {"reducer's second height", cambiato(riduzioneR, [](Pezzo& p) { p.h = 0; }),
         "Altezza della seconda bocca: deve essere maggiore di 0 mm", misura(Campo::Altezza2)},
        {"reducer's length", cambiato(riduzioneC, [](Pezzo& p) { p.L = -1; }),
         "Lunghezza: deve essere maggiore di 0 mm", misura(Campo::Lunghezza)},
        {"transition's diameter", cambiato(raccordo, [](Pezzo& p) { p.d = 0; }),
         "Diametro del tondo: deve essere maggiore di 0 mm", misura(Campo::Diametro2)},
        {"offset of 0", cambiato(salto, [](Pezzo& p) { p.e = 0; }), "Spostamento: deve essere maggiore di 0 mm",
         misura(Campo::Spostamento)},
        {"offset going nowhere", cambiato(salto, [](Pezzo& p) { p.direzione = Direzione::Centrata; }),
         "Direzione dello spostamento: in altezza o in larghezza", misura(Campo::Direzione)},
        {"branch wider than its duct", cambiato(staccoR, [](Pezzo& p) { p.w = 601; }),
         "Larghezza dello stacco: non può superare la larghezza del condotto", misura(Campo::Larghezza2)},
        {"branch of no length", cambiato(staccoR, [](Pezzo& p) { p.m = 0; }),
         "Lunghezza dello stacco: deve essere maggiore di 0 mm", misura(Campo::LunghezzaStacco)},
        {"round branch wider than its duct", cambiato(staccoC, [](Pezzo& p) { p.d = 501; }),
         "Diametro dello stacco: non può superare il diametro del condotto", misura(Campo::Diametro2)},
        {"tee's branch wider than its duct", cambiato(bragaR, [](Pezzo& p) { p.w = 501; }),
         "Larghezza della derivazione: non può superare la larghezza del condotto", misura(Campo::Larghezza2)},
        {"tee's branch longer than the tee", cambiato(bragaR, [](Pezzo& p) { p.h = 601; }),
         "Altezza della derivazione: non può superare la lunghezza", misura(Campo::Altezza2)},
        {"round tee's branch longer than the tee", cambiato(bragaC, [](Pezzo& p) { p.L = 249; }),
         "Diametro della derivazione: non può superare la lunghezza", misura(Campo::Diametro2)},
        {"cap without a skirt", cambiato(tappoC, [](Pezzo& p) { p.s = 0; }), "Bordo: deve essere maggiore di 0 mm",
         misura(Campo::Bordo)},
        {"negative collar", cambiato(riduzioneC, [](Pezzo& p) { p.a = -1; }), "Collare: non può essere negativo",
         misura(Campo::Collare)},
        {"nipples on a rectangular duct", cambiato(salto, [](Pezzo& p) { p.montaggio = "N"; }),
         "Montaggio: B (baionetta) o F (flangia)", Montaggio},
        {"transition joined as its round end", cambiato(raccordo, [](Pezzo& p) { p.montaggio = "N"; }),
         "Montaggio: B (baionetta) o F (flangia)", Montaggio},
        {"bayonet on a round duct", cambiato(tappoC, [](Pezzo& p) { p.montaggio = "B"; }),
         "Montaggio: N (nipples) o F (flangia)", Montaggio},
        {"no insulation choice", cambiato(bragaC, [](Pezzo& p) { p.isolamento = ""; }), "Isolamento: S o N",
         Isolamento},
        {"none of them", cambiato(tappoR, [](Pezzo& p) { p.quantita = 0; }), "Quantità: un numero intero da 1 a 9999",
         Quantita},
        {"too many", cambiato(tappoR, [](Pezzo& p) { p.W = p.H = 50, p.s = 10, p.quantita = 10000; }),
         "Quantità: un numero intero da 1 a 9999", Quantita},
        // 300 x 200 caps of 0.11 mq, × 540/500: 0.1188 mq of sheet each; 768 / 0.1188 = 6464.6
        {"more sheet than the largest section", cambiato(tappoR, [](Pezzo& p) { p.quantita = 6465; }),
         "Quantità: al più 6464 pezzi di questa misura, perché una riga non abbia più lamiera e giunti del tronco "
         "più grande",
         Quantita},
        {"width past a section's", cambiato(curvaR, [](Pezzo& p) { p.W = 3000.5; }), "Larghezza: al più 3000 mm",
         misura(Campo::Larghezza)},
        {"height past a section's", cambiato(tappoR, [](Pezzo& p) { p.H = 3001; }), "Altezza: al più 3000 mm",
         misura(Campo::Altezza)},
        {"diameter past a section's", cambiato(tappoC, [](Pezzo& p) { p.D = 2001; }), "Diametro: al più 2000 mm",
         misura(Campo::Diametro)},
        {"duct's diameter past a section's", cambiato(staccoC, [](Pezzo& p) { p.D = 2001; }),
         "Diametro: al più 2000 mm", misura(Campo::Diametro)},
        {"branch's diameter past a section's", cambiato(staccoC, [](Pezzo& p) { p.d = 2001; }),
         "Diametro dello stacco: al più 2000 mm", misura(Campo::Diametro2)},
        {"second mouth past a section's", cambiato(riduzioneR, [](Pezzo& p) { p.w = 3001; }),
         "Larghezza della seconda bocca: al più 3000 mm", misura(Campo::Larghezza2)},
        {"length past two mounting distances", cambiato(riduzioneC, [](Pezzo& p) { p.L = 6001; }),
         "Lunghezza: al più 6000 mm", misura(Campo::Lunghezza)},
        {"inner radius too", cambiato(curvaR, [](Pezzo& p) { p.Ri = 6001; }), "Raggio interno: al più 6000 mm",
         misura(Campo::RaggioInterno)},
        {"axis radius too", cambiato(curvaC, [](Pezzo& p) { p.Rc = 6001; }), "Raggio: al più 6000 mm",
         misura(Campo::RaggioAsse)},
        {"offset too", cambiato(salto, [](Pezzo& p) { p.e = 6001; }), "Spostamento: al più 6000 mm",
         misura(Campo::Spostamento)},
        {"branch's length too", cambiato(staccoR, [](Pezzo& p) { p.m = 6001; }),
         "Lunghezza dello stacco: al più 6000 mm", misura(Campo::LunghezzaStacco)},
        {"skirt too", cambiato(tappoC, [](Pezzo& p) { p.s = 6001; }), "Bordo: al più 6000 mm", misura(Campo::Bordo)},
        {"collar too", cambiato(curvaC, [](Pezzo& p) { p.a = 6001; }), "Collare: al più 6000 mm",
         misura(Campo::Collare)},
        // 500 (1 − 2/π) = 181.97 mm: the saddle of a branch as large as its duct
        {"round branch shorter than its saddle", cambiato(staccoC, [](Pezzo& p) { p.D = p.d = 1000, p.m = 181; }),
         "Lunghezza dello stacco: almeno 182 mm, quanto è profonda in media la sella sul condotto",
         misura(Campo::LunghezzaStacco)},
        {"round tee's branch shorter than its saddle",
         cambiato(bragaC, [](Pezzo& p) { p.D = p.d = 400, p.L = 500, p.m = 72; }),
         "Lunghezza della derivazione: almeno 73 mm, quanto è profonda in media la sella sul condotto",
         misura(Campo::LunghezzaStacco)},
    };
    // The bounds of a new row ("al più") are not the shape's: a row read from a file is held to the shape's rules
    // alone, and computed.
    for (const RifiutoPezzo& k : casi) {
        const std::optional<ProblemaPezzo> problema = controllaPezzo(k.pezzo);
        ASSERT_TRUE(problema) << k.nome;
        EXPECT_EQ(problema->messaggio(), k.messaggio) << k.nome;
        EXPECT_EQ(problema->valore, k.rifiutato.valore) << k.nome;
        if (k.rifiutato.valore == ProblemaPezzo::Valore::Misura) {
            EXPECT_EQ(problema->campo, k.rifiutato.campo) << k.nome;
        }
        const std::string_view messaggio(k.messaggio);
        const bool limite =
            messaggio.find(": al più") != messaggio.npos || messaggio.find(": almeno") != messaggio.npos;
        const std::optional<ProblemaPezzo> forma = controllaForma(k.pezzo);
        EXPECT_EQ(forma && forma->messaggio() == k.messaggio, !limite) << k.nome;
        EXPECT_EQ(calcolaPezzo(k.pezzo, costantiEsempio()).problema == k.messaggio, !limite) << k.nome;
    }
}

TEST(PezziSpeciali, AcceptsTheLimits) {
    using namespace pezzi_esempio;
    const Pezzo casi[] = {
        cambiato(riduzioneR, [](Pezzo& p) { p.w = 1000, p.h = 500; }), // a reducer may widen
        cambiato(riduzioneC, [](Pezzo& p) { p.d = p.D; }),
        cambiato(staccoC, [](Pezzo& p) { p.D = p.d = 1000, p.m = 182; }),
        cambiato(curvaR, [](Pezzo& p) { p.Ri = 0, p.angolo = 180, p.a = 0; }),
        cambiato(curvaC, [](Pezzo& p) { p.Rc = 200, p.angolo = 1; }),
        cambiato(curvaC, [](Pezzo& p) { p.segmenti = 2; }),
        cambiato(curvaC, [](Pezzo& p) { p.segmenti = 3, p.angolo = 180; }),
        cambiato(curvaC, [](Pezzo& p) { p.segmenti = 15; }),
        cambiato(staccoR, [](Pezzo& p) { p.w = p.W, p.h = 2000; }),
        cambiato(bragaC, [](Pezzo& p) { p.d = p.D, p.L = p.D; }),
        cambiato(tappoR, [](Pezzo& p) { p.quantita = 6464; }),
        cambiato(tappoR, [](Pezzo& p) { p.W = p.H = 50, p.s = 10, p.quantita = 9999; }),
        cambiato(curvaR, [](Pezzo& p) { p.W = p.H = 3000, p.Ri = p.a = 6000; }),
        cambiato(curvaC, [](Pezzo& p) { p.D = 2000, p.Rc = 6000; }),
        cambiato(salto, [](Pezzo& p) { p.L = p.e = 6000; }),
    };
    for (const Pezzo& p : casi) {
        EXPECT_EQ(controllaPezzo(p), std::nullopt) << descrizione(p.tipo).nome;
        EXPECT_EQ(calcolaPezzo(p, costantiEsempio()).problema, std::nullopt) << descrizione(p.tipo).nome;
    }
}

TEST(PezziSpeciali, ParametersThatGiveNoResult) {
    Costanti senzaMontaggio = costantiEsempio();
    senzaMontaggio.ParametroLunghezzaC = 0;
    EXPECT_EQ(calcolaPezzo(pezzi_esempio::curvaC, senzaMontaggio).problema,
              "la distanza di montaggio dei circolari deve essere maggiore di 0");
    // A transition has a round end too.
    EXPECT_EQ(calcolaPezzo(pezzi_esempio::raccordo, senzaMontaggio).problema,
              "la distanza di montaggio dei circolari deve essere maggiore di 0");
    EXPECT_EQ(calcolaPezzo(pezzi_esempio::curvaR, senzaMontaggio).problema, std::nullopt);
    senzaMontaggio.ParametroLunghezza = -1;
    EXPECT_EQ(calcolaPezzo(pezzi_esempio::tappoR, senzaMontaggio),
              rifiutato("la distanza di montaggio dei rettangolari deve essere maggiore di 0"));

    // Sizes are bounded, so only a sheet weight beyond any real one makes a row too heavy to hold.
    Costanti pesante = costantiEsempio();
    pesante.Peso8 = 1e300;
    EXPECT_EQ(calcolaPezzo(pezzi_esempio::curvaR, pesante), rifiutato("il peso è troppo grande"));
}

// An independent surface for every kind: the fitting built as triangles in space from what it looks like, and
// their areas summed.
struct Punto3 {
    double x = 0, y = 0, z = 0;
};

Punto3 lungo(Punto3 a, Punto3 verso, double t) { return {a.x + t * verso.x, a.y + t * verso.y, a.z + t * verso.z}; }
double scalare(Punto3 a, Punto3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// A closed outline in its own plane, its first point repeated at the end.
struct Punto2 {
    double u = 0, v = 0;
};
using Contorno = std::vector<Punto2>;
using Fila = std::vector<Punto3>;

constexpr int PuntiCerchio = 720;
constexpr int PuntiLato = 16;
constexpr int PassiArco = 360;

// Starts at angle 0 and turns from u toward v.
Contorno contornoCerchio(double D) {
    Contorno c;
    for (int k = 0; k <= PuntiCerchio; ++k) {
        const double phi = 2 * std::numbers::pi * k / PuntiCerchio;
        c.push_back({D / 2 * std::cos(phi), D / 2 * std::sin(phi)});
    }
    return c;
}

// Centred; each side sampled alike, so that the corners of two outlines match.
Contorno contornoRettangolo(double W, double H) {
    const Punto2 spigoli[] = {{-W / 2, -H / 2}, {W / 2, -H / 2}, {W / 2, H / 2}, {-W / 2, H / 2}, {-W / 2, -H / 2}};
    Contorno c;
    for (int s = 0; s < 4; ++s)
        for (int k = 0; k < PuntiLato; ++k) {
            const double t = double(k) / PuntiLato;
            c.push_back({spigoli[s].u + t * (spigoli[s + 1].u - spigoli[s].u),
                         spigoli[s].v + t * (spigoli[s + 1].v - spigoli[s].v)});
        }
    c.push_back(spigoli[4]);
    return c;
}

Fila disponi(const Contorno& c, Punto3 origine, Punto3 u, Punto3 v) {
    Fila f;
    for (const Punto2& p : c)
        f.push_back(lungo(lungo(origine, u, p.u), v, p.v));
    return f;
}

class Maglia {
public:
    void triangolo(Punto3 a, Punto3 b, Punto3 c) {
        const Punto3 p{b.x - a.x, b.y - a.y, b.z - a.z}, q{c.x - a.x, c.y - a.y, c.z - a.z};
        area_ += std::hypot(p.y * q.z - p.z * q.y, p.z * q.x - p.x * q.z, p.x * q.y - p.y * q.x) / 2;
    }
    // The band between two rows of points, two triangles to each quad.
    void fascia(const Fila& a, const Fila& b) {
        for (std::size_t k = 0; k + 1 < a.size(); ++k) {
            triangolo(a[k], a[k + 1], b[k + 1]);
            triangolo(a[k], b[k + 1], b[k]);
        }
    }
    // A straight collar or skirt from a row of points.
    void prolunga(const Fila& f, Punto3 verso, double lunghezza) {
        Fila fine;
        for (const Punto3& p : f)
            fine.push_back(lungo(p, verso, lunghezza));
        fascia(f, fine);
    }
    double mq() const { return area_ / 1e6; }

private:
    double area_ = 0;
};

constexpr Punto3 AsseX{1, 0, 0}, AsseY{0, 1, 0}, AsseZ{0, 0, 1}, IndietroZ{0, 0, -1};

// The outline swept round the z axis at a radius, its u across the bend and its v along the z axis; the first
// mouth in the plane y = 0, heading toward +y.
void curvaLiscia(Maglia& m, const Contorno& c, double raggio, double theta, double collare) {
    Fila prima;
    for (int j = 0; j <= PassiArco; ++j) {
        const double psi = theta * j / PassiArco;
        const Punto3 radiale{std::cos(psi), std::sin(psi), 0};
        const Fila fila = disponi(c, lungo({}, radiale, raggio), radiale, AsseZ);
        if (j > 0)
            m.fascia(prima, fila);
        else
            m.prolunga(fila, {0, -1, 0}, collare);
        prima = fila;
    }
    m.prolunga(prima, {-std::sin(theta), std::cos(theta), 0}, collare);
}

// Straight cylinders along the tangents of the axis arc at 0, θ/(n−1), ..., θ, each cut where the planes through
// the z axis halfway between two of them meet it; the end pieces stop at the mouths.
void curvaAGiunti(Maglia& m, double D, double raggio, double theta, int pezzi, double collare) {
    const double passo = theta / (pezzi - 1);
    const Contorno c = contornoCerchio(D);
    for (int i = 0; i < pezzi; ++i) {
        const double beta = i * passo;
        const Punto3 radiale{std::cos(beta), std::sin(beta), 0}, asse{-std::sin(beta), std::cos(beta), 0};
        const auto taglio = [&](double psi) {
            const Punto3 normale{-std::sin(psi), std::cos(psi), 0};
            Fila f;
            for (const Punto3& p : disponi(c, lungo({}, radiale, raggio), radiale, AsseZ))
                f.push_back(lungo(p, asse, -scalare(normale, p) / scalare(normale, asse)));
            return f;
        };
        const Fila inizio = taglio(std::max(0.0, (i - 0.5) * passo));
        const Fila fine = taglio(std::min(theta, (i + 0.5) * passo));
        m.fascia(inizio, fine);
        if (i == 0)
            m.prolunga(inizio, {0, -1, 0}, collare);
        if (i == pezzi - 1)
            m.prolunga(fine, asse, collare);
    }
}

// Straight lines from each point of the first outline, at z = 0, to the same point of the second, at z = L and
// moved by (x, y).
void loft(Maglia& m, const Contorno& primo, const Contorno& secondo, Punto3 centro2, double collare) {
    const Fila a = disponi(primo, {}, AsseX, AsseY), b = disponi(secondo, centro2, AsseX, AsseY);
    m.fascia(a, b);
    m.prolunga(a, IndietroZ, collare);
    m.prolunga(b, AsseZ, collare);
}

// Each corner of the rectangle joined to the quarter of the circle that faces it, each side to the circle's
// point straight across.
void quadroTondo(Maglia& m, double W, double H, double d, double L, double collare) {
    const Contorno cerchio = contornoCerchio(d);
    const auto spigolo = [&](double phi) {
        return Punto3{std::copysign(W / 2, std::cos(phi)), std::copysign(H / 2, std::sin(phi)), 0};
    };
    const auto alto = [&](int k) { return Punto3{cerchio[k].u, cerchio[k].v, L}; };
    for (int k = 0; k < PuntiCerchio; ++k)
        m.triangolo(spigolo(2 * std::numbers::pi * (k + 0.5) / PuntiCerchio), alto(k), alto(k + 1));
    for (int q = 0; q < 4; ++q) {
        const double phi = q * std::numbers::pi / 2;
        m.triangolo(spigolo(phi - std::numbers::pi / 4), spigolo(phi + std::numbers::pi / 4),
                    alto(q * PuntiCerchio / 4));
    }
    m.prolunga(disponi(contornoRettangolo(W, H), {}, AsseX, AsseY), IndietroZ, collare);
    m.prolunga(disponi(cerchio, {0, 0, L}, AsseX, AsseY), AsseZ, collare);
}

// A straight duct from z = 0, as long as the given length.
void condotto(Maglia& m, const Contorno& c, double lunghezza) {
    m.prolunga(disponi(c, {}, AsseX, AsseY), AsseZ, lunghezza);
}

void fondo(Maglia& m, const Contorno& c) {
    for (std::size_t k = 0; k + 1 < c.size(); ++k)
        m.triangolo({}, {c[k].u, c[k].v, 0}, {c[k + 1].u, c[k + 1].v, 0});
}

double areaMaglia(const Pezzo& p) {
    Maglia m;
    const double theta = p.angolo * std::numbers::pi / 180;
    const Contorno primoR = contornoRettangolo(p.W, p.H), primoC = contornoCerchio(p.D);
    const Contorno secondoR = contornoRettangolo(p.w, p.h), secondoC = contornoCerchio(p.d);
    switch (p.tipo) {
    case TipoPezzo::CurvaRettangolare:
        curvaLiscia(m, primoR, p.Ri + p.W / 2, theta, p.a);
        break;
    case TipoPezzo::CurvaCircolare:
        if (p.segmenti == 0)
            curvaLiscia(m, primoC, p.Rc, theta, p.a);
        else
            curvaAGiunti(m, p.D, p.Rc, theta, p.segmenti, p.a);
        break;
    case TipoPezzo::RiduzioneRettangolare: {
        // Flat on the face at -y, or at -x.
        const double x = p.direzione == Direzione::Larghezza ? (p.w - p.W) / 2 : 0;
        const double y = p.direzione == Direzione::Altezza ? (p.h - p.H) / 2 : 0;
        loft(m, primoR, secondoR, {x, y, p.L}, p.a);
        break;
    }
    case TipoPezzo::RiduzioneCircolare:
        loft(m, primoC, secondoC, {0, 0, p.L}, p.a);
        break;
    case TipoPezzo::RaccordoQuadroTondo:
        quadroTondo(m, p.W, p.H, p.d, p.L, p.a);
        break;
    case TipoPezzo::Salto:
        loft(m, primoR, primoR,
             {p.direzione == Direzione::Larghezza ? p.e : 0, p.direzione == Direzione::Altezza ? p.e : 0, p.L}, p.a);
        break;
    case TipoPezzo::StaccoRettangolare:
        condotto(m, secondoR, p.m + p.a);
        break;
    case TipoPezzo::StaccoCircolare:
        condotto(m, secondoC, p.m + p.a);
        break;
    case TipoPezzo::BragaRettangolare:
        condotto(m, primoR, p.L + 2 * p.a);
        condotto(m, secondoR, p.m + p.a);
        break;
    case TipoPezzo::BragaCircolare:
        condotto(m, primoC, p.L + 2 * p.a);
        condotto(m, secondoC, p.m + p.a);
        break;
    case TipoPezzo::TappoRettangolare:
        fondo(m, primoR);
        condotto(m, primoR, p.s);
        break;
    case TipoPezzo::TappoCircolare:
        fondo(m, primoC);
        condotto(m, primoC, p.s);
        break;
    }
    return m.mq();
}

// The mesh is good to about 10⁻⁵: its circles are polygons of 720 sides.
TEST(PezziSpeciali, AreaMatchesATriangleMesh) {
    using namespace pezzi_esempio;
    std::vector<Pezzo> pezzi;
    for (const CasoPezzo& k : CasiPezzo)
        pezzi.push_back(k.pezzo);
    const Pezzo altri[] = {
        cambiato(curvaR, [](Pezzo& p) { p.W = 1000, p.H = 200, p.Ri = 0, p.angolo = 45, p.a = 0; }),
        cambiato(curvaR, [](Pezzo& p) { p.W = 200, p.H = 800, p.Ri = 300, p.angolo = 180; }),
        cambiato(curvaC, [](Pezzo& p) { p.Rc = 200, p.angolo = 30; }),
        cambiato(curvaC, [](Pezzo& p) { p.segmenti = 2; }),
        cambiato(curvaC, [](Pezzo& p) { p.segmenti = 15, p.angolo = 180, p.Rc = 600; }),
        cambiato(curvaC, [](Pezzo& p) { p.segmenti = 4, p.angolo = 60; }),
        cambiato(riduzionePiana, [](Pezzo& p) { p.direzione = Direzione::Larghezza; }),
        cambiato(riduzioneR, [](Pezzo& p) { p.w = 1000, p.h = 250, p.L = 150; }),
        cambiato(riduzioneC, [](Pezzo& p) { p.d = 800, p.L = 100; }),
        cambiato(raccordo, [](Pezzo& p) { p.W = p.H = p.d = 400, p.L = 150; }),
        cambiato(raccordo, [](Pezzo& p) { p.W = 1000, p.H = 250, p.d = 300, p.L = 600; }),
        cambiato(raccordo, [](Pezzo& p) { p.W = 600, p.H = 400, p.d = 400; }),
        // Nearly flat: the corners' cones bend sharply where the circle crosses the rectangle's sides.
        cambiato(raccordo, [](Pezzo& p) { p.W = 900, p.H = 300, p.d = 500, p.L = 2; }),
        cambiato(salto, [](Pezzo& p) { p.direzione = Direzione::Larghezza, p.e = 600; }),
    };
    pezzi.insert(pezzi.end(), std::begin(altri), std::end(altri));
    for (const Pezzo& p : pezzi) {
        ASSERT_EQ(controllaPezzo(p), std::nullopt);
        const double area = areaLamiera(p);
        EXPECT_NEAR(areaMaglia(p), area, area / 10000) << descrizione(p.tipo).nome << " " << area;
    }
}

} // namespace
} // namespace quintavo
