// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/dati_preventivo.h"

#include <optional>
#include <QDialog>
#include <string>
#include <vector>

class QComboBox;
class QLineEdit;
class QTableWidget;

namespace quintavo {

class DocumentoComputo;

// The quote's own data, kept with the estimate: its number (a new quote proposes the next of the user's counter),
// date, the client's address, subject, the waste allowance on the sheet, how the client's copy shows the sheet, and
// the extra items that are not sheet metal, each with its description, unit, quantity and price. OK reads every box
// with the typed-number reading, refusing what the quote cannot hold with a message that names the box, and the
// estimate takes the data as one step of its history; a number of the counter's form moves the counter on. Esc is
// Annulla.
class Form_Preventivo : public QDialog {
    Q_OBJECT

public:
    explicit Form_Preventivo(DocumentoComputo& documento, QWidget* parent = nullptr);

private:
    void creaControlli();
    void aggiungiVoce(const VoceExtra& voce);
    void eliminaVoci();
    void mostraImporto(int riga);
    void ok();
    void registraNumeroDato(std::string& numero);
    // The data the boxes hold; nothing, with the user told why and the box in question focused, when a box holds
    // what the quote cannot take.
    std::optional<DatiPreventivo> leggiControlli();

    DocumentoComputo& documento_;
    QLineEdit *numero_ = nullptr, *data_ = nullptr, *indirizzo1_ = nullptr, *indirizzo2_ = nullptr;
    QString proposto_; // the number the counter proposed, taken afresh at OK
    QLineEdit *oggetto_ = nullptr, *sfrido_ = nullptr;
    QComboBox* righe_ = nullptr;
    QTableWidget* voci_ = nullptr;
};

} // namespace quintavo
