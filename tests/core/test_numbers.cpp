// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/cp1252.h"
#include "common/numbers.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace quintavo {
namespace {

struct Reading {
    const char* text;
    double value;
};

TEST(LeadingNumber, ReadsWhatTheUserTyped) {
    const Reading cases[] = {
        {"4.71", 4.71}, {" 4.71", 4.71}, {"4,71", 4},    {"1 200", 1200}, {"12 cm", 12},    {"\t1\n2", 12},
        {"abc", 0},     {"", 0},         {"-2.5", -2.5}, {"+3", 3},       {".5", 0.5},      {"-.5", -0.5},
        {"5.", 5},      {"1.2.3", 1.2},  {"1e3", 1000},  {"1E+2", 100},   {"2.5e-1", 0.25}, {"1e", 1},
        {"1e+", 1},     {"&H1F", 31},    {"&hff", 255},  {"&O17", 15},    {"&o8", 0},       {"&X1", 0},
        {"- 7", -7},    {"1,5", 1},      {"3 . 5", 3.5}, {"0x10", 0},     {"1e-400", 0},    {"007", 7},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(leadingNumber(c.text), c.value) << '"' << c.text << '"';
}

// Typed into a window a comma is a decimal point like the period; everything else reads as above.
TEST(TypedNumber, ReadsACommaAsTheDecimalPoint) {
    const Reading cases[] = {
        {"2,5", 2.5},      {"1,5", 1.5},   {"0,6", 0.6},   {",5", 0.5},      {"1 200", 1200}, {"2,5,3", 2.5},
        {"2.5", 2.5},      {"2,5.3", 2.5}, {"2.5,3", 2.5}, {"-1,25", -1.25}, {"1,5E2", 150},  {"&H1F,5", 31},
        {"4,71 kg", 4.71}, {"abc", 0},     {"", 0},        {"1 2,5", 12.5},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(typedNumber(c.text), c.value) << '"' << c.text << '"';
}

TEST(LeadingNumber, OverflowGivesAnInfiniteValueWithItsSign) {
    EXPECT_EQ(leadingNumber("1e400"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(leadingNumber("-1e400"), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(leadingNumber("0.0001e-400"), 0);
}

struct Formatted {
    double value;
    const char* str;
    const char* plain;
};

TEST(NumberTexts, StrFormAndPlainText) {
    const Formatted cases[] = {
        {4.71, " 4.71", "4.71"},
        {0.5, " .5", "0.5"},
        {-0.5, "-.5", "-0.5"},
        {0, " 0", "0"},
        {-0.0, " 0", "0"},
        {400, " 400", "400"},
        {-2, "-2", "-2"},
        {0.1 + 0.2, " .3", "0.3"},
        {123456789012345.0, " 123456789012345", "123456789012345"},
        {1e15, " 1E+15", "1E+15"},
        {0.0001, " .0001", "0.0001"},
        {0.00001, " 1E-05", "1E-05"},
        {2.0 / 3.0, " .666666666666667", "0.666666666666667"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(strForm(c.value), c.str) << c.value;
        EXPECT_EQ(numberText(c.value), c.plain) << c.value;
        EXPECT_EQ(leadingNumber(strForm(c.value)), std::stod(c.plain)) << "Str form reads back: " << c.value;
    }
}

TEST(Rounding, HalvesGoToTheEvenNeighbour) {
    const std::pair<double, double> whole[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {6.28, 6}, {0.5, 0}, {1.5, 2}};
    for (auto [x, r] : whole)
        EXPECT_EQ(roundHalfEven(x), r) << x;
    const std::pair<double, double> tenths[] = {{2.25, 2.2}, {2.35, 2.4}, {4.944, 4.9}, {0.25, 0.2}, {2.349, 2.3}};
    for (auto [x, r] : tenths)
        EXPECT_DOUBLE_EQ(roundTenth(x), r) << x;
}

TEST(Rounding, SixteenBitRange) {
    EXPECT_EQ(toInt16(500.5), 500);
    EXPECT_EQ(toInt16(501.5), 502);
    EXPECT_EQ(toInt16(32767.4), 32767);
    EXPECT_EQ(toInt16(32767.5), std::nullopt); // rounds to 32768
    EXPECT_EQ(toInt16(-32768.5), -32768);      // rounds to the even -32768
    EXPECT_EQ(toInt16(-32769), std::nullopt);
    EXPECT_EQ(toInt16(std::nan("")), std::nullopt);
}

TEST(Cp1252, WesternTextsRoundTripOneBytePerCharacter) {
    const std::string societa = "Società";
    const std::string bytes = utf8ToCp1252(societa);
    EXPECT_EQ(bytes, std::string("Societ\xE0", 7));
    EXPECT_EQ(cp1252ToUtf8(bytes), societa);
    EXPECT_EQ(utf8ToCp1252("€ “x” – ©"), "\x80 \x93x\x94 \x96 \xA9");
    EXPECT_EQ(cp1252ToUtf8("\x80\x81\xFF"), "€\xC2\x81ÿ");
    EXPECT_EQ(utf8ToCp1252("日本"), "??");
    EXPECT_EQ(utf8ToCp1252("a\xFF"
                           "b"),
              "a?b");
}

TEST(Cp1252, NamesEachCharacterItCannotHoldOnce) {
    using Lost = std::vector<std::string>;
    EXPECT_EQ(charactersNotInCp1252("Cantiere Łódź"), (Lost{"Ł", "ź"}));
    EXPECT_EQ(charactersNotInCp1252("Società € “Perù” ?"), Lost{});
    EXPECT_EQ(charactersNotInCp1252("Łódź Łask 日本 🙂"), (Lost{"Ł", "ź", "日", "本", "🙂"}));
    EXPECT_EQ(charactersNotInCp1252("a\xFF"), Lost{"\uFFFD"});
}

} // namespace
} // namespace quintavo
