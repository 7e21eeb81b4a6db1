// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Number texts and rounding shared by every part of the program.
namespace quintavo {

// Reads the number at the start of a user's text: blanks, tabs and line feeds are ignored wherever they stand;
// then an optional sign, digits with at most one period, an optional exponent (E, sign, digits), or &H / &O
// followed by hexadecimal or octal digits. Reading stops at the first character that does not fit; a text that
// does not begin with a number reads as 0. A comma ends the number. An exponent too large for a double gives
// an infinite value, which callers that store the result must refuse.
double leadingNumber(std::string_view text);

// A number typed into a box of a window: the leading-number reading with a comma read as the decimal point too,
// as Italian users write it, so "2,5" reads as 2.5. A second comma or period ends the number ("2,5,3" is 2.5).
double typedNumber(std::string_view text);

// The same reading of a box that must hold a number and nothing else: nothing when the text does not begin with a
// number ("", "abc") or goes on after it with anything but blanks ("6,28abc", "2,5,3").
std::optional<double> typedNumberOnly(std::string_view text);

// Shortest decimal text of a value with at most 15 significant digits, a period as decimal point, no digit
// grouping and no blank; "-0" is written as "0". Very large or small values use the exponent form 1E+20.
// A value with a fraction between -1 and 1 keeps its zero before the point only when keepLeadingZero is set.
std::string numberText(double value, bool keepLeadingZero = true);

// The Str form: numberText without the zero before the point, with one blank in front of a value that is zero
// or positive: 4.71 gives " 4.71", 0.5 gives " .5", -0.5 gives "-.5".
std::string strForm(double value);

// Nearest whole number, exact halves to the even neighbour: 2.5 gives 2, 3.5 gives 4.
double roundHalfEven(double value);

// Tenth rounding: ten times the value rounded half to even, divided by ten.
double roundTenth(double value);

// The 16-bit signed range of whole dimensions and counts of tenths.
inline constexpr double Int16Min = -32768.0;
inline constexpr double Int16Max = 32767.0;
inline bool fitsInt16(double wholeValue) { return wholeValue >= Int16Min && wholeValue <= Int16Max; }

// A value rounded half to even as a 16-bit signed integer, or nothing when it does not fit.
std::optional<std::int16_t> toInt16(double value);

} // namespace quintavo
