// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/dati_preventivo.h"

#include <optional>
#include <string>
#include <string_view>

// The file of the quote counter, CONTATORE.INI: "[Preventivi]", then "Anno=<year>" and "Ultimo=<number>", one per
// line.
namespace quintavo {

// The largest number of a year the counter gives out: its next number always fits.
inline constexpr int MassimoNumeroPreventivo = 999999;

// The counter the text holds; nothing when it is not such a file, or its numbers are out of range: a damaged counter
// gives no number rather than starting again from one.
std::optional<ContatorePreventivi> leggiFileContatore(std::string_view testo);

std::string scriviFileContatore(const ContatorePreventivi& contatore);

} // namespace quintavo
