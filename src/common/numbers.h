// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Number texts and rounding shared by every part of the program.
namespace quintavo {

// A number as the user types it into a box, or as a spreadsheet shows it in a cell: an optional sign, digits with
// the given decimal point (the comma, as Italians write it) and the other of comma and period between thousands
// ("1.200" is 1200, "1.200,5" is 1200.5); blanks around it are ignored. A lone grouping mark that cannot group
// thousands ("1.5", "0.500") is the decimal point, so that either form is understood. Nothing for anything else,
// which is not one whole number: "", "abc", "1O", "1e3", "2,5,3", "1 200", or a value too large for a double.
std::optional<double> typedNumber(std::string_view text, char decimalPoint = ',');

// Shortest decimal text of a value with at most 15 significant digits, a period as decimal point, no digit
// grouping and no blank; "-0" is written as "0". Very large or small values use the exponent form 1E+20.
// A value with a fraction between -1 and 1 keeps its zero before the point only when keepLeadingZero is set.
std::string numberText(double value, bool keepLeadingZero = true);

// The Str form: numberText without the zero before the point, with one blank in front of a value that is zero
// or positive: 4.71 gives " 4.71", 0.5 gives " .5", -0.5 gives "-.5".
std::string strForm(double value);

// Nearest whole number, exact halves to the even neighbour: 2.5 gives 2, 3.5 gives 4, -0.5 gives -0.
inline double roundHalfEven(double value) {
    // Below 2^52, adding 2^52 leaves no room for a fraction: the sum is rounded as every operation is, to nearest
    // with halves to even, and taking 2^52 away again is exact. Above, every double is whole. As nearbyint, without
    // a call into the C library at every rounding of the computation.
    constexpr double dueAlla52 = 4503599627370496.0;
    const double ampiezza = std::fabs(value);
    if (!(ampiezza < dueAlla52))
        return value;
    return std::copysign(ampiezza + dueAlla52 - dueAlla52, value);
}

// Tenth rounding: ten times the value rounded half to even, divided by ten.
double roundTenth(double value);

} // namespace quintavo
