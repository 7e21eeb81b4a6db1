#include "printing/report_texts.h"

#include "common/numbers.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace quintavo {

namespace {

constexpr int SignificantDigits = 15;

// The decimal digits of |value| at 15 significant digits, and how many of them stand before the point (zero or
// less for a value below 1, more than 15 for a large one).
struct DecimalText {
    std::string digits;
    int integerDigits = 0;
};

DecimalText decimalText(double value) {
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value),
                                      std::chars_format::scientific, SignificantDigits - 1);
    const std::string_view text(buffer.data(), result.ptr);
    const auto e = text.find('e');
    DecimalText decimal;
    for (char c : text.substr(0, e))
        if (c != '.')
            decimal.digits.push_back(c);
    decimal.integerDigits = std::atoi(std::string(text.substr(e + 1)).c_str()) + 1;
    return decimal;
}

// Adds one to a text of decimal digits.
void increment(std::string& digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
}

bool isUtf8Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

} // namespace

std::string fixedForm(double value, std::string_view decimalSeparator) {
    if (!std::isfinite(value))
        return numberText(value);
    const DecimalText decimal = decimalText(value);

    // The value in tenths, as digits: those up to the first decimal, then rounded on the digit after it.
    const int kept = decimal.integerDigits + 1;
    std::string tenths;
    char roundingDigit = '0';
    if (kept >= SignificantDigits) {
        tenths = decimal.digits + std::string(kept - SignificantDigits, '0');
    } else if (kept >= 0) {
        tenths = decimal.digits.substr(0, kept);
        roundingDigit = decimal.digits[kept];
    }
    if (roundingDigit >= '5')
        increment(tenths);

    const auto firstNonZero = tenths.find_first_not_of('0');
    const bool zero = firstNonZero == std::string::npos;
    tenths = zero ? std::string() : tenths.substr(firstNonZero);
    if (tenths.size() < 2)
        tenths.insert(0, 2 - tenths.size(), '0');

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
    return str.substr(0, point) + std::string(decimalSeparator) + str.substr(point + 1);
}

std::string rightAligned(std::string_view text, int width) {
    if (width <= 0)
        return {};
    int characters = 0;
    for (std::size_t i = text.size(); i-- > 0;) {
        if (!isUtf8Continuation(text[i]) && ++characters == width)
            return std::string(text.substr(i));
    }
    return std::string(width - characters, ' ') + std::string(text);
}

} // namespace quintavo
