// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/editors/dialogo_riga.h"

#include "desktop/testi.h"
#include "forms/documento/documento_computo.h"
#include "forms/widgets/messages.h"

#include <QShowEvent>

namespace quintavo {

DialogoRiga::DialogoRiga(DocumentoComputo& documento, QWidget* principale)
    : documento_(&documento), principale_(principale) {}

DialogoRiga::~DialogoRiga() {
    // A dialog destroyed while still shown concludes its edit here.
    if (fase_ == Fase::Aperto)
        chiudi();
}

void DialogoRiga::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Only an application-made show opens the dialog, and only once. Spontaneous shows, such as
    // restoring it from minimised, do not count.
    if (!event->spontaneous() && fase_ == Fase::Caricato)
        fase_ = Fase::Aperto;
}

void DialogoRiga::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    // A spontaneous hide, such as minimising, does not close the edit.
    if (!event->spontaneous() && fase_ == Fase::Aperto)
        chiudi();
}

void DialogoRiga::accetta() {
    // accept hides the dialog, and the hide concludes the edit. So calcolo_ is set by the time it
    // is checked.
    accept();
    if (calcolo_ && !calcolo_->ok())
        avvisa(principale_, daTesto(calcolo_->messaggio()));
}

void DialogoRiga::annulla() {
    // The edit is abandoned before the hide, so the conclusion that follows finds it abandoned and
    // computes nothing.
    if (documento_)
        documento_->annullaRiga();
    reject();
}

void DialogoRiga::chiudi() {
    // The phase is set first, so a later hide or the destructor never concludes a second time.
    fase_ = Fase::Chiuso;
    if (documento_)
        calcolo_ = documento_->concludiRiga();
}

} // namespace quintavo
