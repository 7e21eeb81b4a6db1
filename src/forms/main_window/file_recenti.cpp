// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/main_window/file_recenti.h"

#include "desktop/cartelle.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace quintavo {

namespace {

// The settings key under which the list is stored, in the user's INI file.
const QString Chiave = QStringLiteral("FileRecenti");

QSettings impostazioni() { return QSettings(fileImpostazioniUtente(), QSettings::IniFormat); }

// Absolute and cleaned, so different spellings of one file compare equal when searching the list.
QString percorsoPieno(const QString& percorso) { return QDir::cleanPath(QFileInfo(percorso).absoluteFilePath()); }

void salvaElenco(QStringList elenco) {
    // The oldest entries, at the end, are the ones dropped.
    while (elenco.size() > MassimoFileRecenti)
        elenco.removeLast();
    impostazioni().setValue(Chiave, elenco);
}

} // namespace

QStringList fileRecenti() {
    QStringList elenco = impostazioni().value(Chiave).toStringList();
    // Empty entries are dropped, and a longer stored list is cut to the limit.
    elenco.removeAll(QString());
    return elenco.mid(0, MassimoFileRecenti);
}

bool ricordaFileRecente(const QString& percorso) {
    const QString pieno = percorsoPieno(percorso);
    QStringList elenco = fileRecenti();
    // Already at the top: nothing is written.
    if (!elenco.isEmpty() && elenco.first() == pieno)
        return false;
    // Removing it first keeps each path in the list only once.
    elenco.removeAll(pieno);
    elenco.prepend(pieno);
    salvaElenco(elenco);
    return true;
}

void dimenticaFileRecente(const QString& percorso) {
    QStringList elenco = fileRecenti();
    elenco.removeAll(percorsoPieno(percorso));
    salvaElenco(elenco);
}

} // namespace quintavo
