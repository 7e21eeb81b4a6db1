// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace quintavo {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Whether the digits before the decimal point ("-12.345") are grouped in threes by the mark, which appears at
// least once. A first group that starts with 0 groups nothing: "0.500" is a half.
bool groupsThousands(std::string_view whole, char mark) {
    if (!whole.empty() && (whole.front() == '-' || whole.front() == '+'))
        whole.remove_prefix(1);
    const auto first = whole.find(mark);
    // The first group holds one to three digits: a mark at the very start, after four digits or
    // more, or after a leading 0 groups nothing.
    if (first == std::string_view::npos || first == 0 || first > 3 || whole.front() == '0')
        return false;
    // Every fourth position from the first mark must be the mark and every other one a digit:
    // "1.234.567" has its marks at 1 and 5.
    for (std::size_t i = 0; i < whole.size(); ++i)
        if (!((i >= first && (i - first) % 4 == 0) ? whole[i] == mark : isDigit(whole[i])))
            return false;
    // The text must end on a full group of three: "1.23" leaves (4 − 1) % 4 = 3 and fails, "1.234"
    // leaves 0 and passes.
    return (whole.size() - first) % 4 == 0;
}

// [sign] digits [. digits], with a digit on one side of the point at least: no exponent, no blank, nothing after.
bool isPlainDecimal(std::string_view s) {
    if (!s.empty() && (s.front() == '-' || s.front() == '+'))
        s.remove_prefix(1);
    const auto point = s.find('.');
    const std::string_view whole = s.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? std::string_view() : s.substr(point + 1);
    return whole.size() + fraction.size() > 0 && std::all_of(whole.begin(), whole.end(), isDigit) &&
           std::all_of(fraction.begin(), fraction.end(), isDigit);
}

} // namespace

std::optional<double> typedNumber(std::string_view text, char decimalPoint) {
    constexpr std::string_view blanks = " \t";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return std::nullopt;
    const std::string_view number = text.substr(first, text.find_last_not_of(blanks) - first + 1);

    // With the comma as decimal point, "1.5" has no comma and one period that groups nothing, so
    // the marks swap and it reads 1.5; "1.200" groups thousands and stays 1200.
    char grouping = decimalPoint == ',' ? '.' : ',';
    if (number.find(decimalPoint) == std::string_view::npos &&
        std::count(number.begin(), number.end(), grouping) == 1 && !groupsThousands(number, grouping))
        std::swap(decimalPoint, grouping);
    const std::string_view whole = number.substr(0, number.find(decimalPoint));
    // After the decimal point no grouping mark may follow, and before it the marks must group
    // thousands: "1,2.5" fails on the period after the comma.
    if (number.find(grouping, whole.size()) != std::string_view::npos ||
        (whole.find(grouping) != std::string_view::npos && !groupsThousands(whole, grouping)))
        return std::nullopt;

    // Grouping marks are dropped and the decimal point becomes the period that from_chars reads:
    // "1.200,5" becomes "1200.5".
    std::string plain;
    for (char c : number)
        if (c != grouping)
            plain += c == decimalPoint ? '.' : c;
    // This refuses exponents, a second point and stray characters, which from_chars would accept
    // or stop before.
    if (!isPlainDecimal(plain))
        return std::nullopt;
    // from_chars takes no leading '+' and is independent of the C locale.
    const std::size_t start = plain.front() == '+' ? 1 : 0;
    double value = 0;
    const auto [end, error] = std::from_chars(plain.data() + start, plain.data() + plain.size(), value);
    if (error != std::errc() || end != plain.data() + plain.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::string numberText(double value, bool keepLeadingZero) {
    if (value == 0)
        return "0"; // also for -0
    std::array<char, 64> buffer{};
    // Precision 15 in the general format drops trailing zeros and switches to the exponent form
    // for exponents below -4 or from 15 up, as printf's %g does.
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::general, 15);
    std::string text(buffer.data(), result.ptr);
    const auto e = text.find('e');
    if (e != std::string::npos)
        text[e] = 'E';
    // Only a fixed-form text can start with "0.", so exponent texts are untouched: 0.5 gives ".5",
    // -0.25 gives "-.25".
    if (!keepLeadingZero) {
        if (text.starts_with("0."))
            text.erase(0, 1);
        else if (text.starts_with("-0."))
            text.erase(1, 1);
    }
    return text;
}

std::string strForm(double value) {
    std::string text = numberText(value, false);
    if (text[0] != '-')
        text.insert(text.begin(), ' ');
    return text;
}

// The product is rounded, not the value: 0.25 gives 2.5, rounded to 2, so 0.2; 0.75 gives 0.8.
double roundTenth(double value) { return roundHalfEven(value * 10) / 10; }

} // namespace quintavo
