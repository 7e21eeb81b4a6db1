// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/numbers.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

// Decimal numbers held exactly: values rounded from their decimal text, whole numbers of hundredths or
// ten-thousandths, and their Italian texts. Money is never summed or multiplied in binary fractions.
namespace quintavo {

// The digits of |value| rounded half away from zero at the given number of decimal places, read from the value's
// decimal text at 15 significant digits, so that the number written in a file or typed by the user decides, not
// its nearest binary fraction: 2.25 gives "23" and 0.15 gives "2" at one place. No leading zeros: a value that
// rounds to zero gives "".
std::string roundedDecimalDigits(double value, int decimals);

// The value as a whole number of units of 10^-decimals, rounded in the same way; nothing when it is not finite or
// does not fit in 18 digits.
std::optional<std::int64_t> scaledDecimal(double value, int decimals);

// Whether the value is the double nearest to a whole number of units of 10^-decimals below 10^15, as every value the
// program rounds itself is, and which: its text at 15 significant digits is that number's own, so scaledDecimal
// gives it without the text. Decimals from 0 to 4.
inline bool exactlyScaled(double value, int decimals, std::int64_t& units) {
    constexpr double scales[] = {1, 10, 100, 1000, 10000};
    const double scaled = roundHalfEven(value * scales[decimals]);
    if (!(std::fabs(scaled) < 1e15) || scaled / scales[decimals] != value)
        return false;
    units = static_cast<std::int64_t>(scaled);
    return true;
}

// A whole number of units of 10^-decimals in the Italian form: a comma before the decimals, and with grouping a
// point between thousands. Decimals beyond minDecimals are written only when they are not zero: 23500 with 4
// decimals gives "2,35" with minDecimals 2 and "2,35" with 0; 220000 gives "22,00" and "22".
std::string italianDecimalText(std::int64_t scaled, int decimals, int minDecimals, bool grouping);

// An amount of money in cents as Italian documents write it: "€ 12.345,60", "-€ 228,53".
std::string euroText(std::int64_t cents);

// A sum of the values as their decimal texts add up, exactly to the fourth decimal: weights, areas and lengths are
// whole tenths, and so is their sum (28 × 3.3 gives 92.4, not the 92.3999999999999 of binary fractions). A value
// without such a form (not finite, or too large) makes it the plain sum of binary fractions.
class SommaDecimale {
public:
    void aggiungi(double valore) {
        // Rows without insulation, or not computed, add nothing.
        if (valore == 0)
            return;
        binaria_ += valore;
        std::int64_t scalato = 0;
        if (exactlyScaled(valore, 4, scalato))
            esatta_ = esatta_ && !__builtin_add_overflow(diecimillesimi_, scalato, &diecimillesimi_);
        else
            aggiungiTesto(valore);
    }
    double valore() const;

private:
    void aggiungiTesto(double valore);

    std::int64_t diecimillesimi_ = 0;
    double binaria_ = 0;
    bool esatta_ = true;
};

} // namespace quintavo
