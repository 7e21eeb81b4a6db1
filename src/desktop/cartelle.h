// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <QString>
#include <string_view>

// Where the default parameter file COSTANTI.INI is read and written. It stays beside the program as long as the
// program's folder can be written, as in a folder the user unpacked or built the program in. An installed
// program's folder belongs to the system: there "Salva come predefinite" writes the user's own copy into the
// user's configuration folder, and from then on that copy starts every empty estimate. The factory file
// RIPRISTINA COSTANTI.INI is always read beside the program.
namespace quintavo {

// The COSTANTI.INI that starts an empty estimate.
QString fileCostantiDaLeggere(const QString& cartellaProgramma);

struct DestinazionePredefinito {
    QString percorso;
    // The defaults leave the program's folder for the first time: the user is to be told where they went.
    bool primaCopiaUtente = false;
};

// The same rules for another file of defaults kept beside COSTANTI.INI, such as the price list PREZZI.INI.
QString filePredefinitoDaLeggere(const QString& cartellaProgramma, std::string_view nomeFile);
// Where "Salva come predefinite" writes a file of defaults; makes the user's configuration folder when the file goes
// there.
DestinazionePredefinito destinazionePredefinito(const QString& cartellaProgramma, std::string_view nomeFile);

// The user's configuration folder, which takes the user's copy: ~/.config/Quintavo on Linux,
// %LOCALAPPDATA%\Quintavo on Windows.
QString cartellaConfigurazioneUtente();

// The program's own settings for the user (the recent estimates, how the main window was left): Quintavo.ini in
// the user's configuration folder, in the same form on every system.
QString fileImpostazioniUtente();

// Puts the user's configuration folder elsewhere, as tests do; an empty folder puts the real one back.
void setUserConfigFolder(const QString& folder);

// Whether a file can be created in the folder. Tried for real: permissions tell nothing about a read-only disk,
// and nothing at all for root.
bool cartellaScrivibile(const QString& cartella);

using WritableFolderCheck = std::function<bool(const QString& folder)>;

// Answers cartellaScrivibile instead of the real try; an empty check puts the real one back.
void setWritableFolderCheck(WritableFolderCheck check);

} // namespace quintavo
