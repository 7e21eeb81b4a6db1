// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/pezzo.h"
#include "forms/editors/editor_riga.h"

#include <optional>
#include <string>
#include <vector>

class QLineEdit;

namespace quintavo {

struct ProblemaPezzo;

// The dialog in which one fitting is entered or changed, in the frame of the row editors: the kind's picture with
// the letters of its sizes, a box for each size the kind is made from, the quantity, the joint, the insulation and
// the row's description. It edits slot Indice of the document's estimate; OK refuses values that make no fitting,
// naming the field, and otherwise stores the fitting, which is computed once the dialog has closed.
class EditorPezzo : public EditorRiga {
    Q_OBJECT

public:
    // principale is the window over which a failed computation is reported; it is no parent of the dialog.
    EditorPezzo(TipoPezzo tipo, DocumentoComputo& documento, QWidget* principale);

private:
    struct Casella {
        Campo campo;
        QWidget* controllo; // a box, or the list of directions
    };

    void carica();
    std::optional<Pezzo> letto();
    QWidget* casellaDelProblema(const ProblemaPezzo& problema) const;
    void arrivo(QWidget* controllo) override;
    void conferma() override;

    const DescrizioneTipo& tipo_;
    std::vector<Casella> caselle_;
    QLineEdit* quantita_ = nullptr;
};

} // namespace quintavo
