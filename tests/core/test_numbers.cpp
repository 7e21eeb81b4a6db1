// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/cp1252.h"
#include "common/numbers.h"

#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace quintavo {
namespace {

// One reading of a number the user types, the same in every box and in the cells of a pasted or imported table;
// the tables choose the period as their decimal point where their cells show it.
struct Typed {
    const char* text;
    std::optional<double> value; // nothing: refused
    char point = ',';
};

TEST(TypedNumber, ReadsOneWholeNumberTheItalianWay) {
    const std::string tooLarge = "1" + std::string(400, '0');
    const Typed cases[] = {
        // The texts the issue lists, and what becomes of each.
        {"1.200", 1200},
        {"1.200,5", 1200.5},
        {"1,5", 1.5},
        {"1.5", 1.5},
        {" 12 ", 12},
        {"abc", {}},
        {"", {}},
        {"-5", -5},
        {"1O", {}},
        {"2,75", 2.75},
        {"1e3", {}},
        {"2,5,3", {}},
        // Thousands, and lone periods that cannot group them.
        {"1.234.567", 1234567},
        {"-1.200,5", -1200.5},
        {"123.456", 123456},
        {"1.20", 1.2},
        {"12.3456", 12.3456},
        {"1234.5", 1234.5},
        {"0.500", 0.5},
        {"1.2.3", {}},
        {"1.23,5", {}},
        {"1,5.3", {}},
        {".234,5", {}},
        {"1.200.5", {}},
        // Blanks only around the number; signs, and a point with digits on one side.
        {"\t7\t", 7},
        {"   ", {}},
        {"1 200", {}},
        {"12 cm", {}},
        {"- 7", {}},
        {"+3", 3},
        {",5", 0.5},
        {"-,5", -0.5},
        {"5,", 5},
        {",", {}},
        {"-", {}},
        // Nothing else is a number here: exponents, other bases, words, values beyond a double.
        {"1E+03", {}},
        {"2.5e-1", {}},
        {"&H1F", {}},
        {"0x10", {}},
        {"inf", {}},
        {"nan", {}},
        {"2,5 m", {}},
        {tooLarge.c_str(), {}},
        // An English spreadsheet's column, where the period is the decimal point.
        {"1,234.5", 1234.5, '.'},
        {"1,200", 1200, '.'},
        {"2,5", 2.5, '.'},
        {"2.5", 2.5, '.'},
        {"1.234,5", {}, '.'},
    };
    for (const auto& c : cases)
        EXPECT_EQ(typedNumber(c.text, c.point), c.value) << '"' << c.text << "\" with " << c.point;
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
        EXPECT_EQ(std::stod(strForm(c.value)), std::stod(c.plain)) << "Str form reads back: " << c.value;
    }
}

TEST(Rounding, HalvesGoToTheEvenNeighbour) {
    const std::pair<double, double> whole[] = {
        {2.5, 2},    {3.5, 4}, {-2.5, -2}, {6.28, 6}, {0.5, 0}, {1.5, 2}, {4503599627370495.5, 4503599627370496.0},
        {1e20, 1e20}};
    for (auto [x, r] : whole)
        EXPECT_EQ(roundHalfEven(x), r) << x;
    const std::pair<double, double> tenths[] = {{2.25, 2.2}, {2.35, 2.4}, {4.944, 4.9}, {0.25, 0.2}, {2.349, 2.3}};
    for (auto [x, r] : tenths)
        EXPECT_DOUBLE_EQ(roundTenth(x), r) << x;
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
    // Overlong forms, surrogates and values past Unicode are no characters: an overlong double quote would otherwise
    // reach a file's quoted field as a bare quote.
    EXPECT_EQ(utf8ToCp1252("a\xC0\xA2"
                           "b"),
              "a?b");
    EXPECT_EQ(utf8ToCp1252("\xE0\x80\xA2\xED\xA0\x80\xF4\x90\x80\x80"), "???");
    EXPECT_FALSE(isUtf8("\xC0\xA2"));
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
