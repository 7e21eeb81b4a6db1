// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/report_texts.h"
#include "printing/text_wrap.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace quintavo {
namespace {

// Every character as wide as the next, so that widths count characters.
double characters(std::string_view text) { return double(characterCount(text)); }

TEST(WrapText, BreaksBetweenWordsWithinTheWidth) {
    const struct {
        const char* text;
        double width;
        std::vector<std::string> lines;
    } cases[] = {
        {"", 10, {""}},
        {"Pagamento a vista", 20, {"Pagamento a vista"}},
        {"Pagamento a vista", 17, {"Pagamento a vista"}},
        {"Pagamento a vista", 11, {"Pagamento a", "vista"}},
        {"Validità 30 giorni", 8, {"Validità", "30", "giorni"}}, // "à" is one character
        {"Precisazioni", 5, {"Preci", "sazio", "ni"}},
        {"a Precisazioni b", 5, {"a", "Preci", "sazio", "ni b"}},
        {"a  b", 4, {"a  b"}},
        {"€€€ €", 3, {"€€€", "€"}},
        {"xyz", 0.5, {"x", "y", "z"}}, // narrower than a character: one a line rather than none
    };
    for (const auto& c : cases)
        EXPECT_EQ(wrapText(c.text, c.width, characters), c.lines) << c.text << " in " << c.width;
}

// A proportional font: the same characters wrap where their widths, not their count, reach the edge.
TEST(WrapText, MeasuresWithTheFontItIsGiven) {
    const auto wideM = [](std::string_view text) {
        double width = 0;
        for (char c : text)
            width += c == 'M' ? 3 : 1;
        return width;
    };
    EXPECT_EQ(wrapText("MM ii MM", 9, wideM), (std::vector<std::string>{"MM ii", "MM"}));
    EXPECT_EQ(wrapText("ii ii ii", 9, wideM), (std::vector<std::string>{"ii ii ii"}));
}

TEST(CutText, KeepsWhatFitsAndMarksWhatIsLeftOut) {
    const struct {
        const char* text;
        double width;
        const char* cut;
    } cases[] = {
        {"", 0, ""},
        {"Rossi S.r.l.", 12, "Rossi S.r.l."},
        {"Rossi S.r.l.", 11, "Rossi S.r.\u2026"},
        {"Città alta", 5, "Citt\u2026"}, // characters, not bytes
        {"Rossi", 1, "\u2026"},
        {"Rossi", 0.5, ""}, // not even the mark fits
    };
    for (const auto& c : cases)
        EXPECT_EQ(cutText(c.text, c.width, characters), c.cut) << c.text << " in " << c.width;
}

} // namespace
} // namespace quintavo
