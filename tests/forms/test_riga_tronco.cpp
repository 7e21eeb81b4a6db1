// SPDX-License-Identifier: GPL-3.0-or-later
#include "fixtures.h"
#include "forms/widgets/number_texts.h"

#include <gtest/gtest.h>

// The tests run under Italian regional settings (see main.cpp).
namespace quintavo {
namespace {

using test::testoRigaTronco;

// One case of the number text: a value and the exact text expected for it under Italian settings.
struct CasoNumero {
    double valore;
    const char* testo;
};

class TestoRegionale : public ::testing::TestWithParam<CasoNumero> {};

TEST_P(TestoRegionale, ShortestFormWithTheDecimalCommaAndNoGrouping) {
    EXPECT_EQ(testoRegionale(GetParam().valore), QString::fromUtf8(GetParam().testo));
}

// 0.1 + 0.2 is not exactly 0.3 as a double, yet it must show as "0,3"; 12345.6 and 1234567 must
// show without thousands separators.
INSTANTIATE_TEST_SUITE_P(Casi, TestoRegionale,
                         ::testing::Values(CasoNumero{0, "0"}, CasoNumero{2.5, "2,5"}, CasoNumero{0.5, "0,5"},
                                           CasoNumero{12345.6, "12345,6"}, CasoNumero{1234567, "1234567"},
                                           CasoNumero{-3.25, "-3,25"}, CasoNumero{0.1 + 0.2, "0,3"},
                                           CasoNumero{100, "100"}));

TEST(TestoRegionale, UnsetFieldIsEmpty) { EXPECT_EQ(testoRegionale(std::optional<double>()), ""); }

// Fills in the computed fields of a section. IsoExt is set to 99 but never appears in any expected
// row, so the row leaves it out.
Tronco calcolato(Tronco t, const char* spessore, double peso, double isoInt) {
    t.Spessore = spessore, t.Peso = peso, t.IsoInt = isoInt, t.IsoExt = 99;
    return t;
}

struct CasoRiga {
    int n;
    Tronco tronco;
    const char* riga;
};

class RigaTronco : public ::testing::TestWithParam<CasoRiga> {};

// The fields are the number, width (or the word "Diametro"), height (or diameter), length,
// mounting, insulation, thickness, weight, IsoInt and description. Even an empty last field is
// preceded by a tab.
TEST_P(RigaTronco, TenFieldsSeparatedByTabs) {
    EXPECT_EQ(testoRigaTronco(GetParam().n, GetParam().tronco), QString::fromUtf8(GetParam().riga));
}

Tronco rettangolare() {
    Tronco t;
    t.Tipo = "R", t.Larghezza = 500, t.Altezza = 300, t.Lunghezza = 1.5, t.Montaggio = "F", t.Isolamento = "S";
    return t;
}

Tronco circolare() {
    Tronco t;
    t.Tipo = "C", t.Diametro = 300, t.Lunghezza = 2, t.Montaggio = "N", t.Isolamento = "N";
    // Leftovers of an earlier rectangular section in the same slot are not shown.
    t.Larghezza = 800, t.Altezza = 400;
    // The expected row for this section shows "Diametro" and 300, not 800 and 400.
    return t;
}

// A rectangular section with only the description added, for the description case.
Tronco descritto(const char* descrizione) {
    Tronco t = rettangolare();
    t.Descrizione = descrizione;
    return t;
}

// 666 checks a three-digit section number, and 1234,5 checks that a weight has no grouping. The
// uncomputed case keeps every tab and leaves the three computed fields empty.
INSTANTIATE_TEST_SUITE_P(Casi, RigaTronco,
                         ::testing::Values(CasoRiga{1, calcolato(rettangolare(), "8/10", 12.3, 4.5),
                                                    "1\t500\t300\t1,5\tF\tS\t8/10\t12,3\t4,5\t"},
                                           CasoRiga{666, calcolato(circolare(), "6/10", 1234.5, 0),
                                                    "666\tDiametro\t300\t2\tN\tN\t6/10\t1234,5\t0\t"},
                                           // A section that could not be computed has no thickness, weight or area.
                                           CasoRiga{2, rettangolare(), "2\t500\t300\t1,5\tF\tS\t\t\t\t"},
                                           // The description last, on one line whatever blanks it holds.
                                           CasoRiga{3, descritto(" Cucina\tpiano\n terra "),
                                                    "3\t500\t300\t1,5\tF\tS\t\t\t\tCucina piano terra"}));

} // namespace
} // namespace quintavo
