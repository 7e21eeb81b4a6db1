// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/widgets/identita.h"

#include <QDir>

namespace quintavo {

QString titoloProgramma() { return QStringLiteral("Quintavo"); }

// The three build-time macros fill %1, %2 and %3 in turn, because each arg replaces the lowest
// placeholder still left.
QString testoVersione() {
    return QStringLiteral("Versione %1.%2.%3")
        .arg(QUINTAVO_VERSIONE_MAGGIORE)
        .arg(QUINTAVO_VERSIONE_MINORE)
        .arg(QUINTAVO_VERSIONE_REVISIONE);
}

QString testoLicenza() {
    return QStringLiteral("Software libero secondo la GNU General Public License, versione 3 o successiva: si può "
                          "ridistribuire e modificare. È fornito senza alcuna garanzia.");
}

QString nomeDitta() { return QStringLiteral("Arvenno"); }

QString attivitaDitta() { return QStringLiteral("Canalizzazioni in lamiera"); }

// toNativeSeparators shows the path with the platform's own separator, backslashes on Windows.
// Only the saved form carries the maker's "p.i." tag; the opened form below leaves it out.
QString titoloFinestraSalvato(const QString& percorso) {
    return QStringLiteral("Quintavo - [ p.i. Arvenno ] - ( %1 )").arg(QDir::toNativeSeparators(percorso));
}

QString titoloFinestraAperto(const QString& percorso) {
    return QStringLiteral("Quintavo - [ Arvenno ] - ( %1 )").arg(QDir::toNativeSeparators(percorso));
}

} // namespace quintavo
