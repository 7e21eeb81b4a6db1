// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/errore.h"
#include "document/computo.h"
#include "parameters/dati_azienda.h"
#include "parameters/prezzi.h"
#include "printing/page_surface.h"

#include <optional>

namespace quintavo {

// Prints the estimate's quote as the letter the client receives, in Arial: the firm's letterhead; the client with
// the address of the quote's data; the quote's number, date (the estimate's when the quote's data has none) and
// subject (the one proposed for the site when it has none); the table of its lines; subtotal and discount when
// there is one, and the box of the totals; the conditions of the price list with the firm's validity and payment
// terms; and room for the client to sign for acceptance. Pages are numbered "Pagina 1 di 2" when there are more
// than one. Returns why the quote cannot be made, before anything is printed, or the surface's failure.
std::optional<Errore> StampaPreventivo(PageSurface& pagina, const Computo& computo, const Prezzi& prezzi,
                                       const DatiAzienda& azienda);

} // namespace quintavo
