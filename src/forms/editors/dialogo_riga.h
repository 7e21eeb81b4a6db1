// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "computation/elabora.h"
#include "desktop/testi.h"
#include "document/programma.h"
#include "forms/widgets/messages.h"
#include "operations/operazioni.h"

#include <optional>
#include <QDialog>
#include <QPointer>
#include <QShowEvent>

namespace quintavo {

// What the section and fitting editors share: they edit slot Indice of the program's estimate, and however the
// dialog closes (OK, Annulla, the close button, its destruction) its closing steps run once, for a dialog that was
// shown, and compute an accepted row. A failed computation is reported over the main window.
class DialogoRiga : public QDialog {
public:
    ~DialogoRiga() override {
        if (fase_ == Fase::Aperto)
            chiudi();
    }

protected:
    // principale is the window over which a failed computation is reported; it is no parent of the dialog.
    explicit DialogoRiga(QWidget* principale) : principale_(principale) {}

    void showEvent(QShowEvent* event) override {
        QDialog::showEvent(event);
        if (!event->spontaneous() && fase_ == Fase::Caricato)
            fase_ = Fase::Aperto;
    }
    void hideEvent(QHideEvent* event) override {
        QDialog::hideEvent(event);
        if (!event->spontaneous() && fase_ == Fase::Aperto)
            chiudi();
    }

    // After the row's values are confirmed: closes, which computes the row, and tells a failure.
    void accetta() {
        accept();
        if (calcolo_ && !calcolo_->ok())
            avvisa(principale_, daTesto(calcolo_->messaggio()));
    }
    void annulla() {
        annullaTronco(programma().computo);
        reject();
    }

private:
    enum class Fase { Caricato, Aperto, Chiuso };

    void chiudi() {
        fase_ = Fase::Chiuso;
        calcolo_ = fineModifica(programma().computo, programma().costanti);
    }

    QPointer<QWidget> principale_;
    Fase fase_ = Fase::Caricato;
    std::optional<RisultatoCalcolo> calcolo_; // of the accepted edit, made as the dialog closed
};

} // namespace quintavo
