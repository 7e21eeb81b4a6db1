// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/errore.h"
#include "printing/print_jobs.h"

#include <functional>
#include <memory>
#include <optional>
#include <QDialog>
#include <QStringList>
#include <vector>

class QCheckBox;
class QPrinter;
class QRadioButton;

namespace quintavo {

class DocumentoComputo;
struct Programma;

// Where the print dialog sends its reports: the system's default printer, unless a test puts another there.
struct Stampante {
    std::function<bool()> disponibile;
    std::function<std::optional<Errore>(const Report&)> stampa;
};

// Puts another printer in place of the default one; a Stampante without functions puts the default back.
void setStampante(Stampante stampante);

// The dialog in which the user chooses what to print: the sections, the parameter set in force, the thickness
// summary and the quote, or the factory parameter set. OK prints every chosen report as a job of its own and closes;
// Annulla closes without printing; Anteprima shows the chosen reports as they would print, one after the other. Without
// a printer the user may save the reports in one PDF file instead. Every failure is told.
class Form_Stampa : public QDialog {
    Q_OBJECT

public:
    // cartellaProgramma holds RIPRISTINA COSTANTI.INI, for the factory parameters. The PDF files are proposed
    // beside the estimate's file, when it has one.
    Form_Stampa(const DocumentoComputo& documento, const QString& cartellaProgramma, QWidget* parent = nullptr);
    ~Form_Stampa() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Stampa {
        QString nome; // names the report in messages
        Report report;
    };

    std::vector<Stampa> stampeScelte() const;
    void ok();
    void anteprima();
    void disegnaAnteprima(QPrinter& stampante, const std::vector<Stampa>& stampe);
    void diErroriAnteprima(QWidget* dove);
    void salvaComePdf(const std::vector<Stampa>& stampe);
    QString pdfProposto() const;

    // The estimate as it stands when the dialog opens, whose cursor the sections report runs.
    std::unique_ptr<Programma> programma_;
    QString file_; // the estimate's own
    QString cartellaProgramma_;
    QRadioButton* correnti_ = nullptr;
    QCheckBox* tronchi_ = nullptr;
    QCheckBox* parametri_ = nullptr;
    QCheckBox* riepilogo_ = nullptr;
    QCheckBox* preventivo_ = nullptr;
    QStringList erroriAnteprima_; // the preview's failures not told yet
};

} // namespace quintavo
