// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/contatore_preventivi.h"

#include "desktop/dati_azienda_utente.h"
#include "desktop/file_su_disco.h"
#include "formats/file_contatore.h"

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
// A program holds the lock for a few milliseconds: one older than this was left by a program that stopped.
constexpr int BloccoVecchio = 30000; // ms
constexpr int AttesaBlocco = 5000;   // ms

QString fileIn(const QString& cartella, const char* nome) { return QDir(cartella).filePath(QLatin1String(nome)); }

QString nonValido(const QString& cartella) {
    return QStringLiteral("il file %1 non è un contatore valido")
        .arg(QDir::toNativeSeparators(fileIn(cartella, NomeFileContatore)));
}

// A folder without the counter's file starts from the counter earlier versions kept in the firm's data.
std::variant<ContatorePreventivi, QString> leggiFile(const QString& cartella) {
    QFile file(fileIn(cartella, NomeFileContatore));
    if (!file.open(QIODevice::ReadOnly)) {
        if (file.exists())
            return nonValido(cartella);
        const QSettings azienda(fileIn(cartella, NomeFileAzienda), QSettings::IniFormat);
        bool anno = false, ultimo = false;
        const ContatorePreventivi precedente{azienda.value(QStringLiteral("Preventivi/Anno"), 0).toInt(&anno),
                                             azienda.value(QStringLiteral("Preventivi/Ultimo"), 0).toInt(&ultimo)};
        if (!anno || !ultimo || precedente.ultimo < 0 || precedente.ultimo > MassimoNumeroPreventivo)
            return nonValido(cartella);
        return precedente;
    }
    if (auto contatore = leggiFileContatore(file.readAll().toStdString()))
        return *contatore;
    return nonValido(cartella);
}

std::optional<QString> scriviFile(const QString& cartella, const ContatorePreventivi& contatore) {
    if (contatore.ultimo > MassimoNumeroPreventivo)
        return QStringLiteral("il contatore è arrivato all'ultimo numero dell'anno, %1").arg(MassimoNumeroPreventivo);
    return scriviFileIntero(fileIn(cartella, NomeFileContatore), scriviFileContatore(contatore));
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
    const auto letto = leggiFile(cartella);
    if (const auto* motivo = std::get_if<QString>(&letto))
        return *motivo;
    const ContatorePreventivi prima = std::get<ContatorePreventivi>(letto);
    const ContatorePreventivi dopo = cambio(prima);
    if (dopo != prima)
        if (auto motivo = scriviFile(cartella, dopo))
            return *motivo;
    return dopo;
}

} // namespace

std::variant<ContatorePreventivi, QString> leggiContatore(const QString& cartella) {
    if (!QDir(cartella).exists())
        return nonRaggiungibile(cartella);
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
    const auto letto = leggiContatore(da);
    if (const auto* motivo = std::get_if<QString>(&letto))
        return *motivo;
    const auto partenza = std::get<ContatorePreventivi>(letto);
    // The later year's counter, or the larger number of the same year.
    auto esito = aggiorna(a, [&](const ContatorePreventivi& arrivo) {
        if (partenza.anno != arrivo.anno)
            return partenza.anno > arrivo.anno ? partenza : arrivo;
        return ContatorePreventivi{arrivo.anno, std::max(arrivo.ultimo, partenza.ultimo)};
    });
    if (auto* motivo = std::get_if<QString>(&esito))
        return *motivo;
    return std::nullopt;
}

} // namespace quintavo
