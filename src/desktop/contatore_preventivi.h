// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/dati_preventivo.h"

#include <optional>
#include <QString>
#include <string>
#include <string_view>
#include <variant>

// The counter of the quote numbers, kept in the firm's folder, which several users may share through the office's
// network: it is read, moved on and written whole under its lock, so that two programs never give out one number.
namespace quintavo {

// The counter in the folder, or why it cannot be read: the folder cannot be reached, or its file is damaged.
std::variant<ContatorePreventivi, QString> leggiContatore(const QString& cartella);

// Gives out the quote number numero in the year, under the counter's lock. A number the counter proposed
// (proposto) is taken afresh, since another program may have given it out meanwhile: the next free one is returned.
// A number typed by hand moves the counter on as dopoIlNumero says, and is returned as it is. When the counter
// cannot be reached or written, returns why, and gives out nothing.
std::variant<std::string, QString> registraNumero(const QString& cartella, std::string_view numero, bool proposto,
                                                  int anno);

// Carries a counter over to another folder, which keeps the larger of the two: no number is given out twice.
std::optional<QString> portaContatore(const QString& da, const QString& a);

} // namespace quintavo
