// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/dialogs/salva_predefiniti.h"

#include "desktop/cartelle.h"
#include "desktop/file_su_disco.h"
#include "forms/widgets/messages.h"

#include <QDir>

namespace quintavo {

bool salvaComePredefiniti(QWidget* finestra, const QString& cartellaProgramma, const Predefiniti& predefiniti,
                          const std::vector<std::string>& persi, std::string_view contenuto) {
    // If the user refuses to lose the characters the file cannot hold, nothing is written and the
    // caller learns it through false.
    if (!confermaCaratteriPersi(finestra, persi, predefiniti.nomeFile))
        return false;
    // destinazionePredefinito chooses between the program's folder and the user's copy, and says
    // whether this is the first time the user's copy is used.
    const DestinazionePredefinito destinazione =
        destinazionePredefinito(cartellaProgramma, predefiniti.nomeFile.toStdString());
    const QString percorso = QDir::toNativeSeparators(destinazione.percorso);
    // A failed write still returns true: the save was carried out as asked, and the message says
    // the new values hold only for the estimate in use.
    if (const auto motivo = scriviFileIntero(destinazione.percorso, contenuto)) {
        avvisa(finestra, QStringLiteral("Impossibile salvare i %1 predefiniti nel file %2: %3.\nI nuovi %1 valgono per "
                                        "il computo in uso, non per i prossimi.")
                             .arg(predefiniti.cosa, percorso, *motivo));
        return true;
    }
    // The redirect is told only when the user's copy is first taken; later saves there pass
    // silently.
    if (destinazione.primaCopiaUtente)
        avvisa(finestra, QStringLiteral("La cartella del programma %1 non è scrivibile: i %2 predefiniti sono stati "
                                        "salvati nel file %3.\nD'ora in poi i nuovi computi partono da quel file.")
                             .arg(QDir::toNativeSeparators(cartellaProgramma), predefiniti.cosa, percorso));
    return true;
}

} // namespace quintavo
