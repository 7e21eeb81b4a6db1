// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "computation/elabora.h"
#include "document/computo.h"

#include <optional>
#include <string>

// The operations that change the estimate, as the windows start and finish them.
namespace quintavo {

// Empties the estimate in place and takes the given parameter set (normally read from COSTANTI.INI). The
// slots are not cleared: NumTronchi 0 is what empties the estimate.
void nuovoComputo(Computo& computo, Costanti& costanti, const FileParametri& parametri, std::string dataOggi);

// Reserves the next slot for a section of kind "R" or "C" and sets Modalita to "Nuovo". Returns false, changing
// nothing, when the estimate already holds its largest number of sections.
bool iniziaAggiunta(Computo& computo, std::string_view tipo);

// Points Indice at section riga and sets Modalita to "Modifica". Returns false, changing nothing, when riga is
// no section of the estimate.
bool iniziaModifica(Computo& computo, int riga);

// The closing steps of a section editor: commits a new section when Esito is "OK", otherwise abandons the add
// or modify (emptying Modalita, so that a later full recomputation is not cut short). Returns whether the edit
// was accepted, in which case Elabora must follow.
bool passiChiusura(Computo& computo);

// The closing steps followed by the computation of an accepted edit.
std::optional<RisultatoCalcolo> fineModifica(Computo& computo, const Costanti& costanti);

// Removes section riga, moving every following section down one slot with all its fields, then recomputes the
// totals and the supports. Does nothing when riga is no section. The supports' problem, if any, is returned.
std::optional<std::string> eliminaTronco(Computo& computo, int riga);

} // namespace quintavo
