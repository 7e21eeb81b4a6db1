// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/contatore_preventivi.h"

#include "desktop/file_su_disco.h"

#include <algorithm>
#include <functional>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QSettings>

namespace quintavo {

namespace {

// A file of its own, read afresh each time: the firm's INI file goes through QSettings, whose cache could miss a
// write another program made within the same instant.
constexpr char NomeFileContatore[] = "CONTATORE.INI";
// Earlier versions kept the counter in the firm's data.
constexpr char NomeFileAzienda[] = "AZIENDA.INI";
// A program holds the lock for a few milliseconds: one older than this was left by a program that stopped.
constexpr int BloccoVecchio = 30000; // ms
constexpr int AttesaBlocco = 5000;   // ms

QString fileIn(const QString& cartella, const char* nome) { return QDir(cartella).filePath(QLatin1String(nome)); }

ContatorePreventivi leggiFile(const QString& cartella) {
    QFile file(fileIn(cartella, NomeFileContatore));
    if (!file.open(QIODevice::ReadOnly)) {
        const QSettings azienda(fileIn(cartella, NomeFileAzienda), QSettings::IniFormat);
        return {azienda.value(QStringLiteral("Preventivi/Anno"), 0).toInt(),
                azienda.value(QStringLiteral("Preventivi/Ultimo"), 0).toInt()};
    }
    ContatorePreventivi contatore;
    for (const QByteArray& riga : file.readAll().split('\n')) {
        const QByteArray testo = riga.trimmed();
        if (testo.startsWith("Anno="))
            contatore.anno = testo.mid(5).toInt();
        else if (testo.startsWith("Ultimo="))
            contatore.ultimo = testo.mid(7).toInt();
    }
    return contatore;
}

std::optional<QString> scriviFile(const QString& cartella, const ContatorePreventivi& contatore) {
    const std::string testo = "[Preventivi]\r\nAnno=" + std::to_string(contatore.anno) +
                              "\r\nUltimo=" + std::to_string(contatore.ultimo) + "\r\n";
    return scriviFileIntero(fileIn(cartella, NomeFileContatore), testo);
}

QString nonRaggiungibile(const QString& cartella) {
    return QStringLiteral("la cartella %1 non è raggiungibile").arg(QDir::toNativeSeparators(cartella));
}

// Runs cambio on the counter under its lock and writes what it returns; the counter written, or why not.
std::variant<ContatorePreventivi, QString>
aggiorna(const QString& cartella, const std::function<ContatorePreventivi(const ContatorePreventivi&)>& cambio) {
    if (!QDir(cartella).exists())
        return nonRaggiungibile(cartella);
    QLockFile blocco(fileIn(cartella, NomeFileContatore) + QStringLiteral(".lock"));
    blocco.setStaleLockTime(BloccoVecchio);
    if (!blocco.tryLock(AttesaBlocco))
        return blocco.error() == QLockFile::LockFailedError
                   ? QStringLiteral("il contatore è occupato da un altro programma")
                   : QStringLiteral("la cartella %1 non si può scrivere").arg(QDir::toNativeSeparators(cartella));
    const ContatorePreventivi prima = leggiFile(cartella);
    const ContatorePreventivi dopo = cambio(prima);
    if (dopo != prima)
        if (auto motivo = scriviFile(cartella, dopo))
            return *motivo;
    return dopo;
}

} // namespace

std::optional<ContatorePreventivi> leggiContatore(const QString& cartella) {
    if (!QDir(cartella).exists())
        return std::nullopt;
    return leggiFile(cartella);
}

std::variant<std::string, QString> registraNumero(const QString& cartella, std::string_view numero, bool proposto,
                                                  int anno) {
    std::string dato(numero);
    auto esito = aggiorna(cartella, [&](const ContatorePreventivi& contatore) {
        if (proposto)
            dato = numeroProposto(contatore, anno);
        return dopoIlNumero(contatore, dato, anno);
    });
    if (auto* motivo = std::get_if<QString>(&esito))
        return *motivo;
    return dato;
}

std::optional<QString> portaContatore(const QString& da, const QString& a) {
    const auto partenza = leggiContatore(da);
    if (!partenza)
        return nonRaggiungibile(da);
    // The later year's counter, or the larger number of the same year.
    auto esito = aggiorna(a, [&](const ContatorePreventivi& arrivo) {
        if (partenza->anno != arrivo.anno)
            return partenza->anno > arrivo.anno ? *partenza : arrivo;
        return ContatorePreventivi{arrivo.anno, std::max(arrivo.ultimo, partenza->ultimo)};
    });
    if (auto* motivo = std::get_if<QString>(&esito))
        return *motivo;
    return std::nullopt;
}

} // namespace quintavo
