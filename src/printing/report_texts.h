// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "parameters/dati_azienda.h"

#include <cstddef>
#include <string>
#include <string_view>

// Texts and number forms shared by the printed reports.
namespace quintavo {

// The title every report starts with.
inline constexpr std::string_view TitoloStampa = "Q u i n t a v o";

// The one-line credit under the title of every report.
inline constexpr std::string_view RigaProduttore = "Arvenno - Canalizzazioni e impianti aeraulici";

// The line under the title of the table and parameter reports: the name of the firm that prints them, when the user
// has given one in the firm's data, else the credit above.
std::string rigaProduttore(const DatiAzienda& azienda);

// The value with the pattern "####0.0": at least one digit before the separator, exactly one after it, no digit
// grouping. Like the Format of the platform the reports come from, it rounds the value's decimal text (15
// significant digits) half away from zero, so 2.25 gives 2.3 and 0.15 gives 0.2 although neither is exact in
// binary. A negative value that rounds to zero prints as 0.0, without a sign.
std::string fixedForm(double value, std::string_view decimalSeparator);

// The value printed without a pattern: the Str form with the given decimal separator, so 2.72 gives " 2,72"
// with a comma.
std::string plainForm(double value, std::string_view decimalSeparator);

// The text in a field of the given width: blanks on its left when it is shorter, whole when it is longer, so that no
// figure loses its first digits (the columns stand far enough apart for a few characters more). Counts characters,
// not bytes, of the UTF-8 text.
std::string rightAligned(std::string_view text, int width);

// How many characters a UTF-8 text holds, and its first n characters (all of it when it is shorter).
std::size_t characterCount(std::string_view text);
std::string_view leadingCharacters(std::string_view text, std::size_t n);

} // namespace quintavo
