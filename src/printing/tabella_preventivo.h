// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "computation/preventivo.h"
#include "printing/page_flow.h"

namespace quintavo {

// The quote's lines as a table: description, quantity with its unit, unit price and amount, under a heading on a
// grey band that comes again at the top of every further page the table runs onto. A description too long for its
// column takes more lines. Money in the Italian form, "€ 1.234,56".
void stampaVociPreventivo(PageFlow& flow, const Preventivo& preventivo);

// Under the table, kept on one page: with a discount the subtotal and the discount as invoices write it,
// "Sconto 5%" and "− € 494,37"; then a box with the taxable amount, IVA and the total.
void stampaTotaliPreventivo(PageFlow& flow, const Preventivo& preventivo, bool conSconto);

} // namespace quintavo
