// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <string>
#include <string_view>
#include <vector>

class QWidget;

namespace quintavo {

// How the messages of a file of defaults name what it holds: "parametri" or "prezzi".
struct Predefiniti {
    QString nomeFile; // COSTANTI.INI, PREZZI.INI
    QString cosa;
};

// "Salva come predefinite/i": writes the file beside the program, or the user's copy where the program's folder is
// read-only, and tells the user where it went the first time, or why it could not be written. Returns false,
// writing nothing, when the user chose not to save the characters persi that the file cannot hold.
bool salvaComePredefiniti(QWidget* finestra, const QString& cartellaProgramma, const Predefiniti& predefiniti,
                          const std::vector<std::string>& persi, std::string_view contenuto);

} // namespace quintavo
