// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// The estimates the user opened or saved last, most recent first, kept in the user's configuration folder (not
// beside the program, which may be shared or read-only), so every window of the program and every start shows
// the same list.
namespace quintavo {

inline constexpr int MassimoFileRecenti = 4;

QStringList fileRecenti();

// Puts the file at the top of the list, once, and keeps the list to its length. Returns whether the list changed:
// a file already at the top leaves it, and its settings file, alone.
bool ricordaFileRecente(const QString& percorso);

void dimenticaFileRecente(const QString& percorso);

} // namespace quintavo
