// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/versione_precedente.h"

#include "desktop/cartelle.h"
#include "desktop/file_su_disco.h"

#include <QFile>
#include <QSettings>

namespace quintavo {

namespace {

const QString ChiaveVersionePrecedente = QStringLiteral("Salvataggio/VersionePrecedente");

} // namespace

QString fileVersionePrecedente(const QString& percorso) { return percorso + QStringLiteral(".bak"); }

bool conservaVersionePrecedente() {
    return QSettings(fileImpostazioniUtente(), QSettings::IniFormat).value(ChiaveVersionePrecedente, true).toBool();
}

void impostaConservaVersionePrecedente(bool conserva) {
    QSettings(fileImpostazioniUtente(), QSettings::IniFormat).setValue(ChiaveVersionePrecedente, conserva);
}

std::optional<QString> copiaVersionePrecedente(const QString& percorso) {
    QFile file(percorso);
    if (!conservaVersionePrecedente() || !file.exists())
        return std::nullopt;
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("il file non può essere letto");
    return scriviFileIntero(fileVersionePrecedente(percorso), file.readAll().toStdString());
}

} // namespace quintavo
