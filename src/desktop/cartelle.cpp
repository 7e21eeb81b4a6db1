// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/cartelle.h"

#include "parameters/parameter_file.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace quintavo {

namespace {

// The hook set by setWritableFolderCheck, kept as a function-local static; while it is empty,
// cartellaScrivibile makes the real try.
WritableFolderCheck& writableCheck() {
    static WritableFolderCheck instance;
    return instance;
}

// The folder set by setUserConfigFolder; while it is empty, cartellaConfigurazioneUtente falls
// back to the standard location.
QString& userConfigFolder() {
    static QString instance;
    return instance;
}

QString fileIn(const QString& cartella, std::string_view nomeFile) {
    return QDir(cartella).filePath(QString::fromUtf8(nomeFile.data(), qsizetype(nomeFile.size())));
}

QString copiaUtente(std::string_view nomeFile) { return fileIn(cartellaConfigurazioneUtente(), nomeFile); }

} // namespace

QString fileCostantiDaLeggere(const QString& cartellaProgramma) {
    return filePredefinitoDaLeggere(cartellaProgramma, NomeFileCostanti);
}

// The user's copy wins only when both hold: the program's folder cannot be written and the copy
// exists. Otherwise the file beside the program is returned, even when it does not exist.
QString filePredefinitoDaLeggere(const QString& cartellaProgramma, std::string_view nomeFile) {
    if (!cartellaScrivibile(cartellaProgramma) && QFileInfo::exists(copiaUtente(nomeFile)))
        return copiaUtente(nomeFile);
    return fileIn(cartellaProgramma, nomeFile);
}

DestinazionePredefinito destinazionePredefinito(const QString& cartellaProgramma, std::string_view nomeFile) {
    if (cartellaScrivibile(cartellaProgramma))
        return {fileIn(cartellaProgramma, nomeFile), false};
    // A folder that cannot be made shows up when the file is written, with the reason.
    QDir().mkpath(cartellaConfigurazioneUtente());
    // primaCopiaUtente is true only while the user's copy does not exist yet, so only the first
    // save there asks for the user to be told.
    return {copiaUtente(nomeFile), !QFileInfo::exists(copiaUtente(nomeFile))};
}

QString cartellaConfigurazioneUtente() {
    if (!userConfigFolder().isEmpty())
        return userConfigFolder();
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
}

QString fileImpostazioniUtente() {
    return QDir(cartellaConfigurazioneUtente()).filePath(QStringLiteral("Quintavo.ini"));
}

void setUserConfigFolder(const QString& folder) { userConfigFolder() = folder; }

bool cartellaScrivibile(const QString& cartella) {
    if (writableCheck())
        return writableCheck()(cartella);
    // QTemporaryFile replaces XXXXXX with random characters, so two programs testing at once do
    // not collide. The file is removed when prova goes out of scope.
    QTemporaryFile prova(QDir(cartella).filePath(QStringLiteral(".quintavo-XXXXXX")));
    return prova.open();
}

void setWritableFolderCheck(WritableFolderCheck check) { writableCheck() = std::move(check); }

} // namespace quintavo
