// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "formats/tabella_tronchi.h"

#include <optional>
#include <QDialog>
#include <QPointer>

namespace quintavo {

class DocumentoComputo;

// The rows read from the clipboard or a CSV file, before anything is added: each accepted with the section it
// gives, or refused with the reason, and the columns left out. OK adds the accepted rows after row dopo and
// computes them, as one step of the history named nome; Annulla adds nothing.
//
// Opened through apriFinestraSecondaria; principale is the window over which a failed computation is reported.
class Form_RigheLette : public QDialog {
    Q_OBJECT

public:
    Form_RigheLette(DocumentoComputo& documento, const QString& nome, const QString& titolo, TabellaTronchi tabella,
                    int dopo, QWidget* principale);

private:
    void ok();

    DocumentoComputo& documento_;
    QString nome_;
    TabellaTronchi tabella_;
    int dopo_;
    QPointer<QWidget> principale_;
};

// A section as the list shows it: "Rettangolare 500 × 300 mm, 1,5 m, Flangia, isolato – Cucina"; with the length
// as it was read, when the section keeps it rounded: "2,75 m → 2,8 m".
QString descriviTronco(const Tronco& tronco, const std::optional<double>& lunghezzaLetta = std::nullopt);

} // namespace quintavo
