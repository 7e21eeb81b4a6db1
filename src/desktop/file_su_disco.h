// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <optional>
#include <QDateTime>
#include <QString>
#include <string_view>

// Files on disk as the windows name, read and write them.
namespace quintavo {

// A path chosen in a window, in the form the core's file functions take.
std::filesystem::path percorsoFile(const QString& percorso);

// Writes the whole file at once: a file already there stays intact unless the new one is completely written.
// On failure returns why, in words the user can act on.
std::optional<QString> scriviFileIntero(const QString& percorso, std::string_view bytes);

// A file's size and time of last change, as a program finds them when it opens or saves the file: another program
// that writes it since changes them.
struct ImprontaFile {
    qint64 dimensione = 0;
    QDateTime modificato;
    bool operator==(const ImprontaFile&) const = default;
};

// Nothing when there is no such file.
std::optional<ImprontaFile> improntaFile(const QString& percorso);

} // namespace quintavo
