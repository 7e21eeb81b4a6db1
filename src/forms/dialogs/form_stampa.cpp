// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/dialogs/form_stampa.h"

#include "desktop/dati_azienda_utente.h"
#include "desktop/file_su_disco.h"
#include "forms/documento/documento_computo.h"
#include "forms/widgets/cornice.h"
#include "forms/widgets/file_dialogs.h"
#include "forms/widgets/messages.h"
#include "forms/widgets/twips.h"
#include "printing/qt_page_surface.h"
#include "printing/stampa_parametri.h"
#include "printing/stampa_preventivo.h"
#include "printing/stampa_riepilogo.h"
#include "printing/stampa_tronchi.h"

#include <algorithm>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLocale>
#include <QPrinter>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <utility>

namespace quintavo {

namespace {

Stampante& sostituta() {
    static Stampante instance;
    return instance;
}

Stampante stampanteInUso() {
    if (sostituta().stampa)
        return sostituta();
    return {stampantePredefinitaDisponibile, stampaSuStampantePredefinita};
}

QString testoErrore(const Errore& errore) { return QString::fromStdString(errore.messaggio); }

} // namespace

void setStampante(Stampante stampante) { sostituta() = std::move(stampante); }

Form_Stampa::Form_Stampa(const DocumentoComputo& documento, const QString& cartellaProgramma, QWidget* parent)
    : QDialog(parent), programma_(std::make_unique<Programma>(documento.programma())), file_(documento.file()),
      cartellaProgramma_(cartellaProgramma) {
    setObjectName(QStringLiteral("Form_Stampa"));
    setWindowTitle(QStringLiteral("Stampa"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    // Riepilogo and Preventivo stand under Parametri with the other choices of CORRENTI, so STANDARD, the frame and
    // the dialog make room for two more rows of 240 twips; Anteprima follows Annulla at the buttons' own pitch.
    setFixedSize(inPixel({0, 0, 4680, 2424}).size());

    auto* frame = aggiungi<QGroupBox>(this, QStringLiteral("Frame1"), "Stampa", {480, 240, 2415, 1935});
    // The captions sit near their marks, so that "Parametri STANDARD" fits its width.
    impostaCornice(frame, QStringLiteral("QRadioButton, QCheckBox { spacing: 4px; }"));
    correnti_ =
        aggiungi<QRadioButton>(frame, QStringLiteral("Option_ParametriCorrenti"), "CORRENTI", {240, 240, 1575, 195});
    tronchi_ = aggiungi<QCheckBox>(frame, QStringLiteral("Check_Tronchi"), "Tronchi", {600, 480, 1215, 255});
    parametri_ =
        aggiungi<QCheckBox>(frame, QStringLiteral("Check_ParametriCorrenti"), "Parametri", {600, 720, 1215, 255});
    riepilogo_ = aggiungi<QCheckBox>(frame, QStringLiteral("Check_Riepilogo"), "Riepilogo", {600, 960, 1215, 255});
    preventivo_ = aggiungi<QCheckBox>(frame, QStringLiteral("Check_Preventivo"), "Preventivo", {600, 1200, 1215, 255});
    aggiungi<QRadioButton>(frame, QStringLiteral("Option_ParametriSTANDARD"), "Parametri STANDARD",
                           {240, 1560, 1935, 255});
    auto* ok = aggiungi<QPushButton>(this, QStringLiteral("Command_OK"), "OK", {3360, 360, 1095, 375});
    auto* annulla = aggiungi<QPushButton>(this, QStringLiteral("Command_Annulla"), "Annulla", {3360, 960, 1095, 375});
    auto* anteprima =
        aggiungi<QPushButton>(this, QStringLiteral("Command_Anteprima"), "Anteprima", {3360, 1560, 1095, 375});

    // Like every dialog of the program it has no default button.
    for (QPushButton* pulsante : {ok, annulla, anteprima})
        pulsante->setAutoDefault(false);
    correnti_->setChecked(true);
    tronchi_->setChecked(true);
    // The check boxes belong to CORRENTI: while STANDARD is chosen they take no clicks but keep their marks.
    for (QCheckBox* casella : {tronchi_, parametri_, riepilogo_, preventivo_})
        connect(correnti_, &QRadioButton::toggled, casella, &QWidget::setEnabled);
    connect(ok, &QPushButton::clicked, this, &Form_Stampa::ok);
    connect(annulla, &QPushButton::clicked, this, &QDialog::reject);
    connect(anteprima, &QPushButton::clicked, this, &Form_Stampa::anteprima);
}

Form_Stampa::~Form_Stampa() = default;

// Enter presses the button that has the focus, and nothing else; Escape is Annulla, as in every dialog.
void Form_Stampa::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (auto* pulsante = qobject_cast<QPushButton*>(focusWidget()))
            pulsante->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

// The reports in the order they print, each bound to the document's estimate and parameters as they are now. The
// user's firm, which heads them, is read once: the preview draws its pages again and again.
std::vector<Form_Stampa::Stampa> Form_Stampa::stampeScelte() const {
    std::vector<Stampa> stampe;
    const DatiAzienda azienda = datiAziendaUtente();
    Programma& programma = *programma_;
    if (!correnti_->isChecked()) {
        stampe.push_back({QStringLiteral("Parametri STANDARD"),
                          [cartella = percorsoFile(cartellaProgramma_), &programma, azienda](PageSurface& p) {
                              return StampaParametriStandard(p, cartella, programma.computo, azienda);
                          }});
        return stampe;
    }
    const std::string separatore = QLocale().decimalPoint().toStdString();
    if (tronchi_->isChecked())
        stampe.push_back({QStringLiteral("Tronchi"), [separatore, &programma, azienda](PageSurface& p) {
                              return StampaTronchi(p, programma.computo, separatore, azienda);
                          }});
    if (parametri_->isChecked())
        stampe.push_back({QStringLiteral("Parametri"), [&programma, azienda](PageSurface& p) {
                              return StampaParametriCorrenti(p, programma.costanti, programma.computo, azienda);
                          }});
    if (riepilogo_->isChecked())
        stampe.push_back({QStringLiteral("Riepilogo"), [separatore, &programma, azienda](PageSurface& p) {
                              return StampaRiepilogo(p, programma.computo, separatore, azienda);
                          }});
    if (preventivo_->isChecked())
        stampe.push_back({QStringLiteral("Preventivo"), [&programma, azienda](PageSurface& p) {
                              return StampaPreventivo(p, programma.computo, programma.prezzi, azienda);
                          }});
    return stampe;
}

// The dialog stays on the screen until every report has gone, and only then closes.
void Form_Stampa::ok() {
    const std::vector<Stampa> stampe = stampeScelte();
    const Stampante stampante = stampanteInUso();
    if (!stampe.empty() && !stampante.disponibile()) {
        salvaComePdf(stampe);
    } else {
        for (const Stampa& stampa : stampe)
            if (const auto errore = stampante.stampa(stampa.report))
                avvisa(this,
                       QStringLiteral("%1: la stampa non è riuscita.\n%2").arg(stampa.nome, testoErrore(*errore)));
    }
    accept();
}

// The preview is modal over this dialog and gives it back when it closes. Printed from the preview, the chosen
// reports are done, as after OK, and this dialog closes too.
void Form_Stampa::anteprima() {
    const std::vector<Stampa> stampe = stampeScelte();
    if (stampe.empty()) {
        avvisa(this, QStringLiteral("Nessuna stampa scelta: segnare almeno una casella sotto CORRENTI."));
        return;
    }
    QPrinter stampante(QPrinter::HighResolution);
    preparaPerAnteprima(stampante);
    QPrintPreviewDialog finestra(&stampante, this);
    finestra.setWindowTitle(QStringLiteral("Anteprima di stampa"));
    // Tall enough to read a whole page: at its own size the preview shows a page at half its size.
    const QRect schermo = screen()->availableGeometry();
    finestra.resize(std::max(finestra.sizeHint().width(), schermo.height() * 3 / 4), schermo.height() * 9 / 10);
    connect(&finestra, &QPrintPreviewDialog::paintRequested, this, [&](QPrinter* su) {
        disegnaAnteprima(*su, stampe);
        // Told once the preview is back in its event loop: a message box must not break in while it takes its
        // pages.
        QTimer::singleShot(0, &finestra, [&] { diErroriAnteprima(&finestra); });
    });
    const bool stampato = finestra.exec() == QDialog::Accepted;
    diErroriAnteprima(this); // those of a print from the preview, which closes it at once
    if (stampato)
        accept();
}

// The reports in the order OK prints them, through the surface it prints with, as one document in which each
// report starts a page of its own. The preview asks for them whenever its page changes, and once more to print.
void Form_Stampa::disegnaAnteprima(QPrinter& stampante, const std::vector<Stampa>& stampe) {
    QtPageSurface pagina(stampante, QStringLiteral("dall'anteprima"));
    std::vector<Report> reports;
    for (const Stampa& stampa : stampe)
        reports.push_back(stampa.report);
    const auto errori = stampaInSequenza(pagina, reports);
    for (std::size_t i = 0; i < stampe.size(); ++i)
        if (errori[i])
            erroriAnteprima_
                << QStringLiteral("%1: l'anteprima non è riuscita.\n%2").arg(stampe[i].nome, testoErrore(*errori[i]));
}

void Form_Stampa::diErroriAnteprima(QWidget* dove) {
    const QStringList errori = std::exchange(erroriAnteprima_, {});
    for (const QString& errore : errori)
        avvisa(dove, errore);
}

// One question and one file for all the reports: one PDF holds them in order, each with its own page numbers, as
// on paper.
void Form_Stampa::salvaComePdf(const std::vector<Stampa>& stampe) {
    const QString domanda =
        stampe.size() == 1 ? QStringLiteral("Nessuna stampante disponibile: la stampa non può essere eseguita.\n"
                                            "Salvarla in un file PDF?")
                           : QStringLiteral("Nessuna stampante disponibile: le stampe non possono essere eseguite.\n"
                                            "Salvarle in un file PDF?");
    if (chiedi(this, domanda) != Risposta::Si)
        return;
    const QString percorso = scegliFilePdf(this, pdfProposto());
    if (percorso.isEmpty())
        return;
    std::vector<Report> reports;
    for (const Stampa& stampa : stampe)
        reports.push_back(stampa.report);
    const auto errore = stampaSuPdf(
        [&](PageSurface& pagina) -> std::optional<Errore> {
            for (auto& errore : stampaInSequenza(pagina, reports))
                if (errore)
                    return errore;
            return std::nullopt;
        },
        percorso);
    if (errore)
        avvisa(this, QStringLiteral("Il file PDF non è stato salvato.\n%1").arg(testoErrore(*errore)));
}

// Beside the estimate's file, or among the user's documents while it has none, named after the estimate.
QString Form_Stampa::pdfProposto() const {
    const QString cartella = file_.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                                             : QFileInfo(file_).absolutePath();
    const QString computo = QFileInfo(QString::fromStdString(programma_->computo.NomeFile)).completeBaseName();
    return QDir(cartella).filePath(computo + QStringLiteral(".pdf"));
}

} // namespace quintavo
