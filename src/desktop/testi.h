// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <string_view>

namespace quintavo {

// A text of the program's core, which is UTF-8, as Qt holds it.
inline QString daTesto(std::string_view testo) { return QString::fromUtf8(testo.data(), qsizetype(testo.size())); }

} // namespace quintavo
