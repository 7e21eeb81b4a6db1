// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/versione_precedente.h"

#include "desktop/cartelle.h"
#include "desktop/file_su_disco.h"

#include <filesystem>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <system_error>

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
    // The safe writer puts a new file in the old one's place and leaves the old file's data alone: a hard link keeps
    // that data as the previous version without writing it again. Where the folder takes no links (some network
    // shares), a copy.
    const QString precedente = fileVersionePrecedente(percorso);
    // A symbolic link is written through to its target, which a link to the link would follow.
    if (!QFileInfo(percorso).isSymLink()) {
        std::error_code errore;
        std::filesystem::remove(precedente.toStdU16String(), errore);
        std::filesystem::create_hard_link(percorso.toStdU16String(), precedente.toStdU16String(), errore);
        if (!errore)
            return std::nullopt;
    }
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("il file non può essere letto");
    return scriviFileIntero(precedente, file.readAll().toStdString());
}

} // namespace quintavo
