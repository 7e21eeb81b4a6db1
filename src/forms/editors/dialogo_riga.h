// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "computation/elabora.h"

#include <optional>
#include <QDialog>
#include <QPointer>

namespace quintavo {

class DocumentoComputo;

// What the section and fitting editors share: they edit slot Indice of the document's estimate, and however the
// dialog closes (OK, Annulla, the close button, its destruction) its closing steps run once, for a dialog that was
// shown, concluding the edit as one step of the history and computing an accepted row. A failed computation is
// reported over the main window.
class DialogoRiga : public QDialog {
public:
    ~DialogoRiga() override;

protected:
    // principale is the window over which a failed computation is reported; it is no parent of the dialog.
    DialogoRiga(DocumentoComputo& documento, QWidget* principale);

    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

    // After the row's values are confirmed: closes, which computes the row, and tells a failure.
    void accetta();
    void annulla();

    // The document as long as it lives.
    QPointer<DocumentoComputo> documento_;

private:
    enum class Fase { Caricato, Aperto, Chiuso };

    void chiudi();

    QPointer<QWidget> principale_;
    Fase fase_ = Fase::Caricato;
    std::optional<RisultatoCalcolo> calcolo_; // of the accepted edit, made as the dialog closed
};

} // namespace quintavo
