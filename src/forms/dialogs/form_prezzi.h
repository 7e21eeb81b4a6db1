// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "parameters/prezzi.h"

#include <QDialog>
#include <vector>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;

namespace quintavo {

class DocumentoComputo;

// The price list in force for the estimate's quote, in the look of the parameters dialog: one box for each price,
// the discount and IVA, the insulation area the price per square metre applies to and the conditions. The boxes
// are filled from the prices in force when the dialog opens; OK reads them back, refusing a value the price list
// cannot hold, and with "Salva come predefiniti" also writes PREZZI.INI, from which every new estimate takes its
// prices. Neither Enter nor a button's default answers for the user; Esc is Annulla.
//
// Opened through apriFinestraSecondaria; cartellaProgramma holds PREZZI.INI (or the user's copy does).
class Form_Prezzi : public QDialog {
    Q_OBJECT

public:
    Form_Prezzi(DocumentoComputo& documento, const QString& cartellaProgramma, QWidget* parent = nullptr);

private:
    void creaControlli();
    void ok();
    // False, with the user told why and the box in question focused, when a box holds what the list cannot take.
    bool leggiControlli(Prezzi& prezzi);
    bool salvaComePredefiniti(const Prezzi& prezzi);

    DocumentoComputo& documento_;
    QString cartellaProgramma_;
    std::vector<QLineEdit*> caselle_; // in the order of CampiPrezzi
    QRadioButton* interna_ = nullptr;
    QRadioButton* esterna_ = nullptr;
    QPlainTextEdit* condizioni_ = nullptr;
    QRadioButton* predefiniti_ = nullptr;
};

} // namespace quintavo
