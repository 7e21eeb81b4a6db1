// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/record_format.h"
#include "document/dati_preventivo.h"

// The quote's data in an estimate file: a record "Preventivo" with the number, date, address, subject, waste
// allowance, the count of extra items and, when it is not the usual one, how the client's copy shows the sheet;
// then a record "Voce" for each item. They come last, and only when the quote has data, so that a file without them
// is written as it always was and a reader that stops earlier never sees them.
namespace quintavo {

void scriviDatiPreventivo(RecordWriter& out, const DatiPreventivo& dati);
bool datiPreventivoSeguono(const RecordReader& in);
// Reads the records from number record on and moves record past them; dati changes only when they read whole.
bool leggiDatiPreventivo(RecordReader& in, int& record, DatiPreventivo& dati);

} // namespace quintavo
