// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/decimali.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace quintavo {

namespace {

constexpr int SignificantDigits = 15;
constexpr std::size_t MaximumScaledDigits = 18;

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

} // namespace

std::string roundedDecimalDigits(double value, int decimals) {
    // |value| at 15 significant digits, and how many of them stand before the point (zero or less for a value
    // below 1, more than 15 for a large one).
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value),
                                      std::chars_format::scientific, SignificantDigits - 1);
    const std::string_view text(buffer.data(), result.ptr);
    const auto e = text.find('e');
    std::string significant;
    for (char c : text.substr(0, e))
        if (c != '.')
            significant.push_back(c);
    const int integerDigits = std::atoi(std::string(text.substr(e + 1)).c_str()) + 1;

    // The digits up to the last decimal kept, then rounded on the digit after it.
    const int kept = integerDigits + decimals;
    std::string digits;
    char roundingDigit = '0';
    if (kept >= SignificantDigits) {
        digits = significant + std::string(kept - SignificantDigits, '0');
    } else if (kept >= 0) {
        digits = significant.substr(0, kept);
        roundingDigit = significant[kept];
    }
    if (roundingDigit >= '5')
        increment(digits);
    const auto firstNonZero = digits.find_first_not_of('0');
    return firstNonZero == std::string::npos ? std::string() : digits.substr(firstNonZero);
}

std::optional<std::int64_t> scaledDecimal(double value, int decimals) {
    if (std::int64_t units = 0; decimals >= 0 && decimals <= 4 && exactlyScaled(value, decimals, units))
        return units;
    if (!std::isfinite(value))
        return std::nullopt;
    const std::string digits = roundedDecimalDigits(value, decimals);
    if (digits.size() > MaximumScaledDigits)
        return std::nullopt;
    std::int64_t scaled = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), scaled);
    return value < 0 ? -scaled : scaled;
}

std::string italianDecimalText(std::int64_t scaled, int decimals, int minDecimals, bool grouping) {
    // The magnitude's digits, with zeros in front so that there is at least one before the comma.
    const std::uint64_t magnitude = scaled < 0 ? 0 - static_cast<std::uint64_t>(scaled) : scaled;
    std::string digits = std::to_string(magnitude);
    if (digits.size() <= std::size_t(decimals))
        digits.insert(0, decimals + 1 - digits.size(), '0');
    const std::string whole = digits.substr(0, digits.size() - decimals);
    std::string fraction = digits.substr(digits.size() - decimals);
    while (fraction.size() > std::size_t(minDecimals) && fraction.back() == '0')
        fraction.pop_back();

    std::string text = scaled < 0 ? "-" : "";
    for (std::size_t i = 0; i < whole.size(); ++i) {
        if (grouping && i > 0 && (whole.size() - i) % 3 == 0)
            text += '.';
        text += whole[i];
    }
    if (!fraction.empty())
        text += ',' + fraction;
    return text;
}

std::string euroText(std::int64_t cents) {
    const std::string amount = italianDecimalText(cents, 2, 2, true);
    return cents < 0 ? "-\u20ac " + amount.substr(1) : "\u20ac " + amount;
}

void SommaDecimale::aggiungiTesto(double valore) {
    const auto scalato = scaledDecimal(valore, 4);
    esatta_ = esatta_ && scalato && !__builtin_add_overflow(diecimillesimi_, *scalato, &diecimillesimi_);
}

double SommaDecimale::valore() const {
    if (!esatta_)
        return binaria_;
    // Up to 2^53 the sum is a double, and one division gives the nearest binary fraction, as reading its text does.
    constexpr std::int64_t interoEsatto = std::int64_t{1} << 53;
    if (diecimillesimi_ >= -interoEsatto && diecimillesimi_ <= interoEsatto)
        return static_cast<double>(diecimillesimi_) / 10000;
    // Beyond, the sum's decimal text read back gives the nearest binary fraction of the exact sum.
    const std::uint64_t magnitudine =
        diecimillesimi_ < 0 ? 0 - static_cast<std::uint64_t>(diecimillesimi_) : diecimillesimi_;
    const std::string testo = (diecimillesimi_ < 0 ? "-" : "") + std::to_string(magnitudine / 10000) + "." +
                              std::to_string(10000 + magnitudine % 10000).substr(1);
    double somma = 0;
    std::from_chars(testo.data(), testo.data() + testo.size(), somma);
    return somma;
}

} // namespace quintavo
