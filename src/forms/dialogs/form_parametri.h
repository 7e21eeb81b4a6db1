// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <vector>

class QLineEdit;
class QRadioButton;

namespace quintavo {

class DocumentoComputo;
struct FileParametri;

// The parameters dialog: one box for each value of the parameter set, the four defaults for new sections and
// the supports percentage. It holds no values of its own: the boxes are filled from the document's values when it
// opens and read back into them by OK, which also recomputes every section and, on request, makes the values the
// new defaults in COSTANTI.INI. What it changes is one step of the history. Enter presses no button; Esc is
// Annulla.
//
// Opened through apriFinestraSecondaria; cartellaProgramma holds COSTANTI.INI and RIPRISTINA COSTANTI.INI.
class Form_Parametri : public QWidget {
    Q_OBJECT

public:
    Form_Parametri(DocumentoComputo& documento, const QString& cartellaProgramma, QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void creaCaselle();
    void creaComandi();

    void ok();
    void ripristina();

    void riempiCaselle(const FileParametri& parametri);
    // False, with the user told why, when a box holds a value the computation cannot use.
    bool leggiCaselle(FileParametri& parametri);
    void salvaComePredefiniti(const FileParametri& parametri);

    DocumentoComputo& documento_;
    int serie_; // Ripristina and OK make one step
    QString cartellaProgramma_;
    QWidget* area_;                   // every control, at its designed place; centred in the maximised window
    std::vector<QLineEdit*> caselle_; // in the order of the table that binds them to their values
    QRadioButton* soloFile_ = nullptr;
    QRadioButton* predefinite_ = nullptr;
};

} // namespace quintavo
