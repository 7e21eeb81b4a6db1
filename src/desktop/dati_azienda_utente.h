// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/dati_preventivo.h"
#include "parameters/dati_azienda.h"

#include <QString>

// The firm's letterhead and terms and the counter of the quote numbers, kept for the user in AZIENDA.INI in the
// user's configuration folder: they belong to whoever sends quotes, not to an estimate, and not to the program's
// folder.
namespace quintavo {

inline constexpr char NomeFileAzienda[] = "AZIENDA.INI";

QString fileDatiAzienda();

// What the user set, or the defaults when nothing was.
DatiAzienda datiAziendaUtente();
ContatorePreventivi contatorePreventivi();

// False when the file could not be written.
bool salvaDatiAzienda(const DatiAzienda& dati);
bool salvaContatorePreventivi(const ContatorePreventivi& contatore);

} // namespace quintavo
