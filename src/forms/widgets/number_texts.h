// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "desktop/testi.h"

#include <optional>
#include <QString>
#include <string_view>

namespace quintavo {

// A number as the main window shows it: shortest form, no blank in front, no digit grouping, the decimal
// separator of the user's regional settings.
QString testoRegionale(double valore);

// The same for a field that may be unset, which shows as empty text.
QString testoRegionale(const std::optional<double>& valore);

// A number as a box shows it for the user to change, and as messages quote typed values: the shortest text that
// typedNumber reads back to the same value, with its decimal comma whatever the regional settings ("2,75"), no
// digit grouping and no exponent.
QString testoVirgola(double valore);

// Today in the user's short date form, always with four digits for the year: the date is printed on the client's
// reports, and the Italian short form would give two.
QString dataOdierna();

// Whether the text is a date in that form.
bool eData(const QString& testo);

} // namespace quintavo
