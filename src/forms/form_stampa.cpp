#include "forms/form_stampa.h"

#include "document/programma.h"
#include "forms/disk_files.h"
#include "forms/file_dialogs.h"
#include "forms/messages.h"
#include "forms/twips.h"
#include "printing/stampa_parametri.h"
#include "printing/stampa_tronchi.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>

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

template <class Controllo>
Controllo* crea(QWidget* dove, const char* nome, const char* testo, const RettangoloTwips& posizione) {
    auto* controllo = new Controllo(QString::fromUtf8(testo), dove);
    controllo->setObjectName(QString::fromUtf8(nome));
    posiziona(controllo, posizione);
    return controllo;
}

QString testoErrore(const Errore& errore) { return QString::fromStdString(errore.messaggio); }

} // namespace

void setStampante(Stampante stampante) { sostituta() = std::move(stampante); }

Form_Stampa::Form_Stampa(const QString& cartellaProgramma, const QString& percorsoComputo, QWidget* parent)
    : QDialog(parent), cartellaProgramma_(cartellaProgramma), percorsoComputo_(percorsoComputo) {
    setObjectName(QStringLiteral("Form_Stampa"));
    setWindowTitle(QStringLiteral("Stampa"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(inPixel({0, 0, 4680, 1944}).size());

    auto* frame = crea<QGroupBox>(this, "Frame1", "Stampa", {480, 240, 2415, 1455});
    // The frame's line runs through the middle of its title, leaving room above the first choice, which stands
    // close under it; the captions sit near their marks, so that "Parametri STANDARD" fits its width.
    frame->setStyleSheet(QStringLiteral("QGroupBox { border: 1px solid palette(mid); border-radius: 2px;"
                                        " margin-top: 0.5em; }"
                                        "QGroupBox::title { subcontrol-origin: margin; left: 6px; padding: 0 2px; }"
                                        "QRadioButton, QCheckBox { spacing: 4px; }"));
    correnti_ = crea<QRadioButton>(frame, "Option_ParametriCorrenti", "CORRENTI", {240, 240, 1575, 195});
    tronchi_ = crea<QCheckBox>(frame, "Check_Tronchi", "Tronchi", {600, 480, 1215, 255});
    parametri_ = crea<QCheckBox>(frame, "Check_ParametriCorrenti", "Parametri", {600, 720, 1215, 255});
    crea<QRadioButton>(frame, "Option_ParametriSTANDARD", "Parametri STANDARD", {240, 1080, 1935, 255});
    auto* ok = crea<QPushButton>(this, "Command_OK", "OK", {3360, 360, 1095, 375});
    auto* annulla = crea<QPushButton>(this, "Command_Annulla", "Annulla", {3360, 960, 1095, 375});

    correnti_->setChecked(true);
    tronchi_->setChecked(true);
    // The check boxes belong to CORRENTI: while STANDARD is chosen they take no clicks but keep their marks.
    for (QCheckBox* casella : {tronchi_, parametri_})
        connect(correnti_, &QRadioButton::toggled, casella, &QWidget::setEnabled);
    connect(ok, &QPushButton::clicked, this, &Form_Stampa::ok);
    connect(annulla, &QPushButton::clicked, this, &QDialog::reject);
}

// The reports in the order they print, each bound to the program-wide estimate and parameters as they are now.
std::vector<Form_Stampa::Stampa> Form_Stampa::stampeScelte() const {
    std::vector<Stampa> stampe;
    if (!correnti_->isChecked()) {
        stampe.push_back(
            {QStringLiteral("Parametri STANDARD"), [cartella = percorsoFile(cartellaProgramma_)](PageSurface& p) {
                 return StampaParametriStandard(p, cartella, programma().computo);
             }});
        return stampe;
    }
    if (tronchi_->isChecked())
        stampe.push_back(
            {QStringLiteral("Tronchi"), [separatore = QLocale().decimalPoint().toStdString()](PageSurface& p) {
                 return StampaTronchi(p, programma().computo, separatore);
             }});
    if (parametri_->isChecked())
        stampe.push_back({QStringLiteral("Parametri"), [](PageSurface& p) {
                              return StampaParametriCorrenti(p, programma().costanti, programma().computo);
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

// One question for all the reports, then a save dialog for each of them: cancelling one skips only that one.
void Form_Stampa::salvaComePdf(const std::vector<Stampa>& stampe) {
    const QString domanda =
        stampe.size() == 1 ? QStringLiteral("Nessuna stampante disponibile: la stampa non può essere eseguita.\n"
                                            "Salvarla in un file PDF?")
                           : QStringLiteral("Nessuna stampante disponibile: le stampe non possono essere eseguite.\n"
                                            "Salvarle in file PDF, una per file?");
    if (!chiedi(this, domanda))
        return;
    for (const Stampa& stampa : stampe) {
        const QString percorso = scegliFilePdf(this, pdfProposto(stampa.nome));
        if (percorso.isEmpty())
            continue;
        if (const auto errore = stampaSuPdf(stampa.report, percorso))
            avvisa(this,
                   QStringLiteral("%1: il file PDF non è stato salvato.\n%2").arg(stampa.nome, testoErrore(*errore)));
    }
}

// Beside the estimate's file, or among the user's documents while it has none, named after the estimate.
QString Form_Stampa::pdfProposto(const QString& nome) const {
    const QString cartella = percorsoComputo_.isEmpty()
                                 ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                                 : QFileInfo(percorsoComputo_).absolutePath();
    const QString computo = QFileInfo(QString::fromStdString(programma().computo.NomeFile)).completeBaseName();
    return QDir(cartella).filePath(computo + QLatin1Char('-') + nome + QStringLiteral(".pdf"));
}

} // namespace quintavo
