// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/errore.h"
#include "document/computo.h"
#include "parameters/prezzi.h"
#include "printing/page_surface.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quintavo {

// Prints the estimate's quote as one document, under the page header of the sections report: a line for the
// sheet of each thickness class in use, the supports, the installation and the insulation, each with quantity,
// price and amount; the subtotal, discount, taxable amount, IVA and total; then the conditions, which run onto a
// further page should they not fit. Money in the Italian form, "€ 12.345,60". Returns why the quote cannot be
// made, before anything is printed, or the surface's failure.
std::optional<Errore> StampaPreventivo(PageSurface& pagina, const Computo& computo, const Prezzi& prezzi);

// A line of the conditions broken between words into lines of at most the given number of characters; a word
// longer than that is broken where the line ends. An empty line stays one empty line.
std::vector<std::string> righeACapo(std::string_view riga, int caratteri);

} // namespace quintavo
