// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/numbers.h"
#include "computation/elabora.h"
#include "computation/pezzi_speciali.h"
#include "fixtures.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace quintavo {
namespace {

// A duct's mouth with its joint, and the class a section of that size takes.
struct CasoRegole {
    double W = 0, H = 0, D = 0;
    const char* montaggio = "";
    std::string spessore;
};

void PrintTo(const CasoRegole& c, std::ostream* os) {
    *os << (c.D > 0 ? "Ø" + numberText(c.D) : numberText(c.W) + "×" + numberText(c.H)) << " " << c.montaggio;
}

// Each class limit of the example parameters, one millimetre below it and above it: a side of the limit still
// takes the class. The width and the height each on their own, the other side a small one; then the seam limit and
// the flange profile's, which fall within a class.
std::vector<CasoRegole> casiRegole() {
    const Costanti c = test::costantiEsempio();
    // With this small side no sheet and joint of these comes near a half of a tenth, where the fitting's order of
    // operations could round the other way.
    constexpr double Piccolo = 105;
    std::vector<CasoRegole> casi;
    for (int k = 0; k < NumeroClassi; ++k)
        for (double scarto : {-1.0, 0.0, 1.0}) {
            const std::string spessore(ClassiSpessore[std::min(scarto > 0 ? k + 1 : k, NumeroClassi - 1)].etichetta);
            const double lato = c.*ClassiSpessore[k].parametro + scarto;
            for (const char* montaggio : {"B", "F"}) {
                casi.push_back({.W = lato, .H = Piccolo, .montaggio = montaggio, .spessore = spessore});
                casi.push_back({.W = Piccolo, .H = lato, .montaggio = montaggio, .spessore = spessore});
            }
            for (const char* montaggio : {"N", "F"})
                casi.push_back(
                    {.D = c.*ClassiSpessore[k].parametroC + scarto, .montaggio = montaggio, .spessore = spessore});
        }
    for (double W : {854.0, 855.0, 856.0, 499.0, 500.0, 501.0})
        for (const char* montaggio : {"B", "F"})
            casi.push_back({.W = W, .H = Piccolo, .montaggio = montaggio, .spessore = W > 600 ? "10/10" : "8/10"});
    return casi;
}

class RegoleLamiera : public testing::TestWithParam<CasoRegole> {};

// A section one mounting distance long and a fitting of the same mouths and length, without collars: the same class
// and insulation, and the same sheet with its seams and the same joint (one whole, or two halves at its mouths). The
// section's sheet alone is whole-rounded first; a round one is not, so there the weights are the same.
TEST_P(RegoleLamiera, ASectionAndAFittingsMouthTakeTheSameClassSeamsAndJoint) {
    const CasoRegole& caso = GetParam();
    const Costanti c = test::costantiEsempio();
    const bool tondo = caso.D > 0;
    const double L = tondo ? c.ParametroLunghezzaC : c.ParametroLunghezza;
    Tronco tronco = tondo ? test::circolare(caso.D, L, caso.montaggio, "S")
                          : test::rettangolare(caso.W, caso.H, L, caso.montaggio, "S");
    ASSERT_EQ(calcolaTronco(tronco, c), std::nullopt);
    const Pezzo dritto{.tipo = tondo ? TipoPezzo::RiduzioneCircolare : TipoPezzo::RiduzioneRettangolare,
                       .W = caso.W,
                       .H = caso.H,
                       .D = caso.D,
                       .w = caso.W,
                       .h = caso.H,
                       .d = caso.D,
                       .L = L * 1000,
                       .a = 0,
                       .montaggio = caso.montaggio,
                       .isolamento = "S"};
    const RisultatoPezzo pezzo = calcolaPezzo(dritto, c);
    ASSERT_EQ(pezzo.problema, std::nullopt);

    EXPECT_EQ(tronco.Spessore, caso.spessore);
    EXPECT_EQ(pezzo.spessore, caso.spessore);
    EXPECT_EQ(pezzo.isoInt, tronco.IsoInt);
    EXPECT_EQ(pezzo.isoExt, tronco.IsoExt);
    if (tondo) {
        EXPECT_EQ(pezzo.peso, tronco.Peso);
        return;
    }
    const double lati = caso.W + caso.H;
    const double cuciture = lati + 40 <= 1000 ? 1 : 2;
    double peso = 0;
    for (int k = 0; k < NumeroClassi; ++k)
        if (ClassiSpessore[k].etichetta == caso.spessore)
            peso = roundHalfEven(c.*ClassiSpessore[k].peso);
    const double lamiera = (lati + 40 * cuciture) / 500 * peso * L;
    const double profilo =
        roundHalfEven(caso.W >= c.Flangia20 || caso.H >= c.Flangia20 ? c.PesoFlangia30 : c.PesoFlangia20);
    const double giunto = std::string(caso.montaggio) == "B" ? lati / 500 * c.PesoBaionetta * L / L
                                                             : (lati / 250 * profilo + c.PesoBulloni) * L / L;
    EXPECT_EQ(tronco.Peso, roundTenth(roundHalfEven(lamiera) + giunto));
    EXPECT_DOUBLE_EQ(pezzo.peso, roundTenth(lamiera + giunto));
}

INSTANTIATE_TEST_SUITE_P(OgniLimite, RegoleLamiera, testing::ValuesIn(casiRegole()));

} // namespace
} // namespace quintavo
