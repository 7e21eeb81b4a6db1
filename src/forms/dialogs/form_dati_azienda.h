// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "parameters/dati_azienda.h"

#include <optional>
#include <QDialog>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QSpinBox;

namespace quintavo {

// The firm's letterhead and terms, which every quote carries: name, address, tax numbers, telephone, e-mail, a logo
// picture, the days the quote holds and the payment terms. They are the user's own, kept in AZIENDA.INI in the
// user's configuration folder, and not part of any estimate: OK writes them there at once. The logo is copied beside
// them, so that the quote keeps it when the picture the user chose is moved or deleted.
class Form_DatiAzienda : public QDialog {
    Q_OBJECT

public:
    explicit Form_DatiAzienda(QWidget* parent = nullptr);

private:
    void creaControlli();
    void scegliLogo();
    void mostraLogo();
    void ok();
    // The data, the logo and the option written where the firm's folder is now; false, told, when they cannot be.
    bool salvaDati();
    // The logo's path in the configuration folder, copied there when the user chose another picture; nothing, with
    // the user told why, when the picture cannot be read or copied.
    std::optional<QString> logoSalvato();

    std::vector<QLineEdit*> caselle_; // in the order of the texts' table
    QSpinBox* validita_ = nullptr;
    QCheckBox* versionePrecedente_ = nullptr;
    QLineEdit* cartella_ = nullptr;
    QLabel* anteprima_ = nullptr;
    QString logo_; // the picture chosen, or the saved copy; empty for none
};

} // namespace quintavo
