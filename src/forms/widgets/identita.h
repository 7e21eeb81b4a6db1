// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Who the program is and who makes it, as the windows show it.
namespace quintavo {

QString titoloProgramma();

// "Versione " followed by major, minor and revision number: Versione 2003.0.1.
QString testoVersione();

// The program's license, in words for the about box.
QString testoLicenza();

// The maker's firm name and line of business.
QString nomeDitta();
QString attivitaDitta();

// The main window's title naming the estimate's file: with the maker's "p.i." after a new estimate and a save,
// without it after an open.
QString titoloFinestraSalvato(const QString& percorso);
QString titoloFinestraAperto(const QString& percorso);

} // namespace quintavo
