// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/pezzo.h"
#include "forms/editors/editor_riga.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

class QLineEdit;
class QTabBar;

namespace quintavo {

struct ProblemaPezzo;
class DisegnoSviluppo;

// The dialog in which one fitting is entered or changed, in the frame of the row editors: the kind's picture with
// the letters of its sizes, a box for each size the kind is made from, the quantity, the joint, the insulation and
// the row's description. A tab above the picture shows instead the flat pattern of the sizes typed, as they are
// typed. It edits slot Indice of the document's estimate; OK refuses values that make no fitting, naming the field,
// and otherwise stores the fitting, which is computed once the dialog has closed.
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

    // Values that make no fitting: the box to correct and why.
    struct Rifiuto {
        QWidget* controllo;
        QString messaggio;
    };

    void carica();
    std::variant<Pezzo, Rifiuto> valori() const;
    // The fitting the boxes describe, or nothing after telling the user what to correct.
    std::optional<Pezzo> letto();
    void aggiornaSviluppo();
    QWidget* casellaDelProblema(const ProblemaPezzo& problema) const;
    void arrivo(QWidget* controllo) override;
    void conferma() override;

    const DescrizioneTipo& tipo_;
    std::vector<Casella> caselle_;
    QLineEdit* quantita_ = nullptr;
    QTabBar* schede_ = nullptr;
    DisegnoSviluppo* sviluppo_ = nullptr;
};

} // namespace quintavo
