// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/file_predefiniti.h"

#include "desktop/cartelle.h"
#include "desktop/file_su_disco.h"
#include "desktop/testi.h"

#include <QDir>

namespace quintavo {

// Tries the file that fileCostantiDaLeggere names first, then NomeFileRipristino in the program
// folder, then values set to all defaults. Both reads write into the same caricati.valori.
Caricati<FileParametri> caricaParametriPredefiniti(const QString& cartellaProgramma) {
    Caricati<FileParametri> caricati;
    const auto errore = caricaFileParametri(percorsoFile(fileCostantiDaLeggere(cartellaProgramma)), caricati.valori);
    if (!errore)
        return caricati;
    const QString ripristino = QDir(cartellaProgramma).filePath(daTesto(NomeFileRipristino));
    if (const auto erroreRipristino = caricaFileParametri(percorsoFile(ripristino), caricati.valori)) {
        // Cleared so that the estimate starts from default values, not from whatever the two
        // failed reads may have left in them.
        caricati.valori = {};
        // The warning gives both files' errors, one per line, and then says that all parameters
        // are zero.
        caricati.avviso = daTesto(errore->messaggio) + QLatin1Char('\n') + daTesto(erroreRipristino->messaggio) +
                          QStringLiteral("\nIl computo parte con tutti i parametri a zero.");
        return caricati;
    }
    // The restore file loaded, so the warning names only the first error.
    caricati.avviso = daTesto(errore->messaggio) +
                      QStringLiteral("\nVengono usati i parametri di fabbrica del file RIPRISTINA COSTANTI.INI.");
    return caricati;
}

Caricati<Prezzi> caricaListinoPrezzi(const QString& cartellaProgramma) {
    Caricati<Prezzi> caricati;
    const QString percorso = filePredefinitoDaLeggere(cartellaProgramma, NomeFilePrezzi);
    if (const auto errore = caricaFilePrezzi(percorsoFile(percorso), caricati.valori)) {
        // A failed read is replaced by default-constructed Prezzi, and the warning names the
        // values the estimate will use.
        caricati.valori = {};
        caricati.avviso =
            daTesto(errore->messaggio) + QStringLiteral("\nVengono usati i prezzi predefiniti: tutti a zero, IVA 22%.");
    }
    return caricati;
}

} // namespace quintavo
