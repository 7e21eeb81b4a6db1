// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/computo.h"
#include "parameters/prezzi.h"

#include <optional>
#include <QString>

namespace quintavo {

// Writes the estimate's Excel workbook to the file as scriviFileIntero writes any file: a file already there stays
// intact unless the new one is completely written. On failure returns why, in words the user can act on.
std::optional<QString> scriviCartellaExcel(const QString& percorso, const Computo& computo, const Prezzi& prezzi);

} // namespace quintavo
