// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "parameters/parameter_file.h"
#include "parameters/prezzi.h"

#include <QString>

// The files of defaults that a new estimate starts from, read as both programs read them: whatever is wrong with
// a file, the program goes on with the values named in the warning, which the caller shows the user.
namespace quintavo {

template <class Valori> struct Caricati {
    Valori valori;
    QString avviso; // empty when the file was read as it is
};

// COSTANTI.INI (the user's copy, where there is one), or the factory parameters when it cannot be read, or else
// all zeros.
Caricati<FileParametri> caricaParametriPredefiniti(const QString& cartellaProgramma);

// PREZZI.INI (the user's copy, where there is one), or the default prices: all zero, IVA 22%.
Caricati<Prezzi> caricaListinoPrezzi(const QString& cartellaProgramma);

} // namespace quintavo
