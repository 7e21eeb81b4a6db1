/*
 * Decides where the constants file is read from and written to: the program folder when a file can
 * be created there, otherwise a copy in the user's configuration folder. That folder and the
 * writability test are function-local statics that the two setters replace for every later call.
 * While they are empty, Qt's application config location and a trial temporary file are used.
 */
#include "forms/cartelle.h"

#include "parameters/parameter_file.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace quintavo {

namespace {

WritableFolderCheck& writableCheck() {
    static WritableFolderCheck instance;
    return instance;
}

QString& userConfigFolder() {
    static QString instance;
    return instance;
}

QString fileCostantiIn(const QString& cartella) { return QDir(cartella).filePath(QString::fromUtf8(NomeFileCostanti)); }

QString copiaUtente() { return fileCostantiIn(cartellaConfigurazioneUtente()); }

} // namespace

QString fileCostantiDaLeggere(const QString& cartellaProgramma) {
    // The user's copy is read only when the program folder cannot be written and the copy exists.
    if (!cartellaScrivibile(cartellaProgramma) && QFileInfo::exists(copiaUtente()))
        return copiaUtente();
    return fileCostantiIn(cartellaProgramma);
}

DestinazioneCostanti destinazioneCostanti(const QString& cartellaProgramma) {
    if (cartellaScrivibile(cartellaProgramma))
        return {fileCostantiIn(cartellaProgramma), false};
    // A folder that cannot be made shows up when the file is written, with the reason.
    QDir().mkpath(cartellaConfigurazioneUtente());
    // The flag is true when this write will create the user's copy.
    return {copiaUtente(), !QFileInfo::exists(copiaUtente())};
}

QString cartellaConfigurazioneUtente() {
    if (!userConfigFolder().isEmpty())
        return userConfigFolder();
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
}

void setUserConfigFolder(const QString& folder) { userConfigFolder() = folder; }

bool cartellaScrivibile(const QString& cartella) {
    if (writableCheck())
        return writableCheck()(cartella);
    // The trial file is removed when it goes out of scope; only whether it opened counts.
    QTemporaryFile prova(QDir(cartella).filePath(QStringLiteral(".quintavo-XXXXXX")));
    return prova.open();
}

void setWritableFolderCheck(WritableFolderCheck check) { writableCheck() = std::move(check); }

} // namespace quintavo
