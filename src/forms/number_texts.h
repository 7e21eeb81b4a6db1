// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <QString>
#include <string_view>

namespace quintavo {

// A number as the main window shows it: shortest form, no blank in front, no digit grouping, the decimal
// separator of the user's regional settings.
QString testoRegionale(double valore);

// The same for a field that may be unset, which shows as empty text.
QString testoRegionale(const std::optional<double>& valore);

// A text of the program's core, which is UTF-8, as the windows show it.
inline QString daTesto(std::string_view testo) { return QString::fromUtf8(testo.data(), qsizetype(testo.size())); }

} // namespace quintavo
