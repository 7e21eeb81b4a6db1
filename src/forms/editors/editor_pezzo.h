// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/pezzo.h"
#include "forms/editors/dialogo_riga.h"

#include <array>
#include <optional>
#include <QDialog>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace quintavo {

// The dialog in which one fitting is entered or changed, in the look of the section editors: the kind's picture
// with the letters of its sizes, a box for each size the kind is made from, the quantity, the joint, the insulation
// and the row's description. It edits slot Indice of the program's estimate; OK refuses values that make no
// fitting, naming the field, and otherwise stores the fitting, which is computed once the dialog has closed.
class EditorPezzo : public DialogoRiga {
    Q_OBJECT

public:
    // principale is the window over which a failed computation is reported; it is no parent of the dialog.
    EditorPezzo(TipoPezzo tipo, DocumentoComputo& documento, QWidget* principale);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Casella {
        Campo campo;
        QWidget* controllo; // a box, or the list of directions
    };

    void creaControlli();
    void carica();
    std::optional<Pezzo> letto();
    void conferma();

    const DescrizioneTipo& tipo_;
    QLabel* aiuto_ = nullptr;
    std::vector<Casella> caselle_;
    QLineEdit* quantita_ = nullptr;
    QLineEdit* nota_ = nullptr;
    QPushButton* ok_ = nullptr;
    std::array<QRadioButton*, 2> montaggio_{};
    std::array<QRadioButton*, 2> isolamento_{};
};

} // namespace quintavo
