// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/decimali.h"

#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace quintavo {
namespace {

TEST(ScaledDecimal, RoundsTheDecimalTextHalfAwayFromZero) {
    const struct {
        double value;
        int decimals;
        std::optional<std::int64_t> expected;
    } cases[] = {
        {2.35, 4, 23500},
        {1.005, 2, 101}, // 1.00499999... in binary: the decimal text decides, as in "€ 1,01"
        {0.15, 1, 2},
        {-2.25, 1, -23}, // away from zero, not to the even -22
        {19.8, 1, 198},
        {12.3 + 7.5, 1, 198}, // 19.8 summed in binary is 19.800000000000001
        {0.1 + 0.2, 1, 3},
        {-0.04, 1, 0},
        {0, 4, 0},
        {123456789012345.0, 3, 123456789012345000},
        {99999999999999.9, 1, 999999999999999}, // the largest whole tenths found without the text
        {-3276.7, 1, -32767},
        {0.30000000000000004, 4, 3000}, // 0.1 + 0.2: no whole number of units, read from the text
        {2.25, 1, 23},                  // an exact half, also away from zero
        {-0.0, 4, 0},
        {1e15, 4, std::nullopt}, // 19 digits
        {std::numeric_limits<double>::infinity(), 1, std::nullopt},
        {std::numeric_limits<double>::quiet_NaN(), 1, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(scaledDecimal(c.value, c.decimals), c.expected) << c.value << " at " << c.decimals;
}

// Whole tenths add up without binary remainders, whichever way each value's units are found; a sum beyond 2^53
// units is read back from its text; a value without a decimal form makes the sum binary.
TEST(SommaDecimale, AddsTheDecimalsTheValuesRead) {
    const struct {
        std::vector<double> valori;
        double attesa;
    } casi[] = {
        {std::vector<double>(28, 3.3), 92.4},
        {{0.1, 0.2}, 0.3},
        {{0.1 + 0.2, 0.1}, 0.4},
        {{2.0001, -0.0001}, 2},
        {{900000000000.1, 900000000000.1}, 1800000000000.2},
        {{1e300, 1.5}, 1e300},
        {{}, 0},
    };
    for (const auto& caso : casi) {
        SommaDecimale somma;
        for (double valore : caso.valori)
            somma.aggiungi(valore);
        EXPECT_EQ(somma.valore(), caso.attesa) << caso.valori.size() << " values";
    }
    SommaDecimale infinita;
    infinita.aggiungi(std::numeric_limits<double>::infinity());
    infinita.aggiungi(1);
    EXPECT_EQ(infinita.valore(), std::numeric_limits<double>::infinity());
}

TEST(ItalianDecimalText, CommaPointsBetweenThousandsAndTheDecimalsAsked) {
    const struct {
        std::int64_t scaled;
        int decimals, minDecimals;
        bool grouping;
        const char* expected;
    } cases[] = {
        {1234560, 2, 2, true, "12.345,60"},
        {1234560, 2, 2, false, "12345,60"},
        {5, 2, 2, true, "0,05"},
        {-22853, 2, 2, true, "-228,53"},
        {23500, 4, 2, true, "2,35"},
        {21250, 4, 2, true, "2,125"},
        {220000, 4, 0, false, "22"},
        {125000, 4, 0, false, "12,5"},
        {0, 4, 2, false, "0,00"},
        {198, 1, 1, true, "19,8"},
        {12345678, 1, 1, true, "1.234.567,8"},
        {123456789012345678, 2, 2, true, "1.234.567.890.123.456,78"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(italianDecimalText(c.scaled, c.decimals, c.minDecimals, c.grouping), c.expected) << c.scaled;
}

TEST(EuroText, SignBeforeTheEuro) {
    EXPECT_EQ(euroText(1234560), "\u20ac 12.345,60");
    EXPECT_EQ(euroText(0), "\u20ac 0,00");
    EXPECT_EQ(euroText(-2591), "-\u20ac 25,91");
    EXPECT_EQ(euroText(std::numeric_limits<std::int64_t>::min()), "-\u20ac 92.233.720.368.547.758,08");
}

} // namespace
} // namespace quintavo
