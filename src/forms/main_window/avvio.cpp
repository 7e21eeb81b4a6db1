// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/main_window/avvio.h"

#include "forms/dialogs/frm_splash.h"
#include "forms/documento/documento_computo.h"
#include "forms/main_window/quintavo.h"

namespace quintavo {

void avviaProgramma(const QString& cartellaProgramma, const QStringList& argomenti) {
    auto* splash = new frmSplash;
    splash->setAttribute(Qt::WA_DeleteOnClose);
    // The main window is built only once the splash reports it has closed. QStringList::value
    // gives an empty string when there are no arguments, so then no file is opened.
    QObject::connect(splash, &frmSplash::chiuso, [cartellaProgramma, file = argomenti.value(0)] {
        auto* documento = new DocumentoComputo;
        auto* principale = new Quintavo(*documento, cartellaProgramma);
        // The document is parented to the window so that it is deleted along with it. The window
        // needs the document to be constructed, so the parent is set afterwards.
        documento->setParent(principale);
        principale->setAttribute(Qt::WA_DeleteOnClose);
        principale->mostraComeLasciata();
        principale->offriCopieAbbandonate();
        if (!file.isEmpty())
            principale->apriFileDato(file);
    });
    splash->show();
}

} // namespace quintavo
