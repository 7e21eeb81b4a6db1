// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/report_texts.h"

#include "common/decimali.h"
#include "common/numbers.h"

#include <algorithm>
#include <cmath>

namespace quintavo {

namespace {

// Continuation bytes have the form 10xxxxxx; counting only the other bytes counts characters, so
// "è", two bytes, counts as one.
bool isUtf8Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

} // namespace

std::string rigaProduttore(const DatiAzienda& azienda) {
    // An empty firm name falls back to the credit.
    return azienda.Nome.empty() ? std::string(RigaProduttore) : azienda.Nome;
}

std::string fixedForm(double value, std::string_view decimalSeparator) {
    if (!std::isfinite(value))
        return numberText(value);
    // The code treats the result as the value's digits in tenths without a sign, with an empty
    // result for zero. Padding makes 0.3, "3", into "03", which prints as "0,3".
    std::string tenths = roundedDecimalDigits(value, 1);
    const bool zero = tenths.empty();
    if (tenths.size() < 2)
        tenths.insert(0, 2 - tenths.size(), '0');

    // A sign only for a nonzero result, so −0.04 prints as 0.0.
    std::string text = value < 0 && !zero ? "-" : "";
    text += tenths.substr(0, tenths.size() - 1);
    text += decimalSeparator;
    text += tenths.back();
    return text;
}

std::string plainForm(double value, std::string_view decimalSeparator) {
    const std::string str = strForm(value);
    const auto point = str.find('.');
    if (point == std::string::npos)
        return str;
    // Only the first point is swapped for the separator; a text without a point comes back
    // unchanged.
    return str.substr(0, point) + std::string(decimalSeparator) + str.substr(point + 1);
}

std::string rightAligned(std::string_view text, int width) {
    const int characters = static_cast<int>(characterCount(text));
    // max stops a longer text from asking for a negative count: "12,5" in width 6 gets two blanks.
    return std::string(std::max(0, width - characters), ' ') + std::string(text);
}

std::size_t characterCount(std::string_view text) {
    return std::size_t(std::count_if(text.begin(), text.end(), [](char c) { return !isUtf8Continuation(c); }));
}

std::string_view leadingCharacters(std::string_view text, std::size_t n) {
    std::size_t i = 0;
    for (std::size_t seen = 0; i < text.size(); ++i) {
        // The loop stops at the first byte of character n, counting from 0, so the result ends
        // after n whole characters with their continuation bytes. For "èa" with n = 1 it stops at
        // byte 2 and gives "è".
        if (!isUtf8Continuation(text[i]) && seen++ == n)
            break;
    }
    return text.substr(0, i);
}

} // namespace quintavo
