// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace quintavo {

namespace {

bool isIgnoredBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }

// The user's text without the blanks that the reading skips, so that "1 200" reads as 1200.
std::string withoutBlanks(std::string_view text) {
    std::string compact;
    compact.reserve(text.size());
    for (char c : text)
        if (!isIgnoredBlank(c))
            compact.push_back(c);
    return compact;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The number at the start of a text without blanks: its value, where it ends, and whether there was one at all.
struct Reading {
    double value = 0;
    std::size_t end = 0;
    bool found = false;
};

Reading radixNumber(std::string_view digits, int radix) {
    Reading reading;
    for (char c : digits) {
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            break;
        if (digit >= radix)
            break;
        reading.value = reading.value * radix + digit;
        ++reading.end;
        reading.found = true;
    }
    return reading;
}

// Power of ten of the first significant digit of an unsigned decimal text, to tell an overflow from an underflow.
long decimalExponent(std::string_view number) {
    long exponent = 0;
    const auto e = number.find_first_of("eE");
    if (e != std::string_view::npos) {
        const char* digits = number.data() + e + (number[e + 1] == '+' ? 2 : 1);
        if (std::from_chars(digits, number.data() + number.size(), exponent).ec != std::errc())
            exponent = *digits == '-' ? -100000 : 100000; // far beyond any double either way
        number = number.substr(0, e);
    }
    const auto point = number.find('.');
    const std::string_view whole = number.substr(0, point);
    const auto firstWhole = whole.find_first_not_of('0');
    if (firstWhole != std::string_view::npos)
        return exponent + static_cast<long>(whole.size() - firstWhole);
    if (point == std::string_view::npos)
        return exponent;
    const auto fraction = number.substr(point + 1);
    const auto firstFraction = fraction.find_first_not_of('0');
    return exponent - static_cast<long>(firstFraction == std::string_view::npos ? fraction.size() : firstFraction);
}

} // namespace

namespace {

Reading readLeading(const std::string& s) {
    if (s.size() >= 2 && s[0] == '&') {
        const int radix = s[1] == 'h' || s[1] == 'H' ? 16 : s[1] == 'o' || s[1] == 'O' ? 8 : 0;
        if (radix == 0)
            return {};
        Reading reading = radixNumber(std::string_view(s).substr(2), radix);
        reading.end += 2;
        return reading;
    }

    // Find the longest prefix of the form [sign] digits [. digits] [E [sign] digits].
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ++i;
    const std::size_t mantissaStart = i;
    while (i < s.size() && isDigit(s[i]))
        ++i;
    bool anyDigit = i > mantissaStart;
    if (i < s.size() && s[i] == '.') {
        ++i;
        const std::size_t fractionStart = i;
        while (i < s.size() && isDigit(s[i]))
            ++i;
        anyDigit = anyDigit || i > fractionStart;
    }
    if (!anyDigit)
        return {};
    std::size_t end = i;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-'))
            ++j;
        const std::size_t exponentStart = j;
        while (j < s.size() && isDigit(s[j]))
            ++j;
        if (j > exponentStart)
            end = j;
    }

    // from_chars takes no leading '+' and is independent of the C locale.
    const std::size_t start = s[0] == '+' ? 1 : 0;
    Reading reading{0, end, true};
    if (std::from_chars(s.data() + start, s.data() + end, reading.value).ec == std::errc::result_out_of_range) {
        const double magnitude = decimalExponent(std::string_view(s).substr(mantissaStart, end - mantissaStart)) > 0
                                     ? std::numeric_limits<double>::infinity()
                                     : 0.0;
        reading.value = s[0] == '-' ? -magnitude : magnitude;
    }
    return reading;
}

std::string withCommasAsPoints(std::string_view text) {
    std::string withPoints(text);
    std::replace(withPoints.begin(), withPoints.end(), ',', '.');
    return withPoints;
}

} // namespace

double leadingNumber(std::string_view text) { return readLeading(withoutBlanks(text)).value; }

double typedNumber(std::string_view text) { return leadingNumber(withCommasAsPoints(text)); }

std::optional<double> typedNumberOnly(std::string_view text) {
    const std::string s = withoutBlanks(withCommasAsPoints(text));
    const Reading reading = readLeading(s);
    if (!reading.found || reading.end != s.size())
        return std::nullopt;
    return reading.value;
}

std::string numberText(double value, bool keepLeadingZero) {
    if (value == 0)
        return "0"; // also for -0
    std::array<char, 64> buffer{};
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::general, 15);
    std::string text(buffer.data(), result.ptr);
    const auto e = text.find('e');
    if (e != std::string::npos)
        text[e] = 'E';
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

double roundHalfEven(double value) {
    // nearbyint follows the current rounding mode, which is round-to-nearest-even unless someone changed it.
    return std::nearbyint(value);
}

double roundTenth(double value) { return roundHalfEven(value * 10) / 10; }

std::optional<std::int16_t> toInt16(double value) {
    const double whole = roundHalfEven(value);
    if (!fitsInt16(whole))
        return std::nullopt;
    return static_cast<std::int16_t>(whole);
}

} // namespace quintavo
