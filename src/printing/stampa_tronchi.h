// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/errore.h"
#include "document/computo.h"
#include "parameters/dati_azienda.h"
#include "printing/page_surface.h"

#include <optional>
#include <string_view>

namespace quintavo {

// Prints the estimate as one document: on every page a header and the column headings, then up to 44 section
// lines, and after the last section the block of totals. Uses Indice as its section counter and leaves it at
// NumTronchi + 1. The decimal separator is the user's regional one (QLocale().decimalPoint() in the windows).
// The head of each page names the user's firm (azienda), when there is one, under the title. Returns the surface's
// failure, if the document could not be printed.
std::optional<Errore> StampaTronchi(PageSurface& pagina, Computo& computo, std::string_view separatoreDecimale,
                                    const DatiAzienda& azienda = {});

} // namespace quintavo
