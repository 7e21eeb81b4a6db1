// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/file_su_disco.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace quintavo {

namespace {

QString motivoScritturaFallita(const QString& percorso, bool creato) {
    const QFileInfo info(percorso);
    if (!info.dir().exists())
        return QStringLiteral("la cartella %1 non esiste").arg(QDir::toNativeSeparators(info.absolutePath()));
    if (info.isDir())
        return QStringLiteral("con quel nome esiste già una cartella");
    if (info.exists() && !info.isWritable())
        return QStringLiteral("il file è protetto dalla scrittura");
    return creato ? QStringLiteral("errore durante la scrittura (il disco potrebbe essere pieno)")
                  : QStringLiteral("non è permesso creare file in quella cartella");
}

} // namespace

std::filesystem::path percorsoFile(const QString& percorso) {
    // From UTF-16: the wide path on Windows, UTF-8 bytes elsewhere; native separators for the messages.
    return std::filesystem::path(QDir::toNativeSeparators(percorso).toStdU16String());
}

std::optional<QString> scriviFileIntero(const QString& percorso, std::string_view bytes) {
    QSaveFile file(percorso);
    // Unbuffered: with Qt 6.4 a write error met while flushing the buffer at commit() goes unnoticed, and the
    // empty temporary file replaces the old one as if the save had succeeded (a full disk shows it).
    const bool creato = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    if (creato && file.write(bytes.data(), qint64(bytes.size())) == qint64(bytes.size()) && file.commit())
        return std::nullopt;
    return motivoScritturaFallita(percorso, creato);
}

std::optional<ImprontaFile> improntaFile(const QString& percorso) {
    const QFileInfo file(percorso);
    if (!file.exists())
        return std::nullopt;
    return ImprontaFile{file.size(), file.lastModified()};
}

} // namespace quintavo
