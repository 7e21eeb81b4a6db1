// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/report_texts.h"

#include <gtest/gtest.h>
#include <string>

namespace quintavo {
namespace {

struct NumberCase {
    double value;
    const char* separator;
    const char* expected;
};

TEST(FixedForm, RoundsTheDecimalTextHalfAwayFromZero) {
    const NumberCase cases[] = {
        {12.34, ".", "12.3"},
        {0, ".", "0.0"},
        {12.34, ",", "12,3"},
        {0.25, ".", "0.3"}, // an exact half goes away from zero, not to the even 0.2
        {0.35, ".", "0.4"}, // 0.34999... in binary: the decimal text decides
        {0.15, ".", "0.2"}, // likewise
        {2.25, ",", "2,3"},
        {-2.25, ".", "-2.3"},
        {0.04, ".", "0.0"},
        {-0.04, ".", "0.0"}, // no sign on a zero
        {9.96, ".", "10.0"},
        {99999.95, ".", "100000.0"},
        {1234567.8, ".", "1234567.8"},
        {1e20, ".", "100000000000000000000.0"},
        {1e-20, ".", "0.0"},
        {2.72, ".", "2.7"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fixedForm(c.value, c.separator), c.expected) << c.value;
}

TEST(PlainForm, IsTheStrFormWithTheRegionalSeparator) {
    const NumberCase cases[] = {
        {2.72, ",", " 2,72"}, {2.72, ".", " 2.72"},  {500, ",", " 500"},
        {0.5, ",", " ,5"},    {-1.25, ",", "-1,25"}, {0, ",", " 0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(plainForm(c.value, c.separator), c.expected) << c.value;
}

// A figure wider than its field is printed whole: cut, 227977.2 kg would print as 27977.2.
TEST(RightAligned, PadsOnTheLeftAndNeverCuts) {
    struct Case {
        const char* text;
        int width;
        const char* expected;
    };
    const Case cases[] = {
        {" 500", 5, "  500"}, {"227977.2", 7, "227977.2"}, {"abc", 3, "abc"},         {"", 3, "   "},
        {"6/10", 5, " 6/10"}, {"x\u20acy", 2, "x\u20acy"}, {"\u20ac", 3, "  \u20ac"}, {"\u00e0bc", 3, "\u00e0bc"},
        {"abc", 0, "abc"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rightAligned(c.text, c.width), c.expected) << c.text << " in " << c.width;
}

} // namespace
} // namespace quintavo
