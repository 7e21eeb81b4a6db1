// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/dialogs/form_dati_azienda.h"

#include "desktop/cartelle.h"
#include "desktop/contatore_preventivi.h"
#include "desktop/dati_azienda_utente.h"
#include "desktop/versione_precedente.h"
#include "forms/widgets/file_dialogs.h"
#include "forms/widgets/messages.h"
#include "forms/widgets/twips.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>

namespace quintavo {

namespace {

// Layout in twips: text rows start at PrimaRiga and step down by Passo, with labels at the left
// and boxes from XCaselle.
constexpr RettangoloTwips Finestra{0, 0, 8400, 5760};
constexpr int XEtichette = 240, LarghezzaEtichette = 1680, XCaselle = 2040, LarghezzaCaselle = 3600;
constexpr int PrimaRiga = 240, Passo = 405, AltezzaCasella = 285;

// One row of the texts' table: the suffix of both widgets' object names, the caption shown, and
// the DatiAzienda string that the box loads and saves. The constructor and salvaDati walk it in
// both directions.
struct TestoAzienda {
    const char* campo; // Text_<campo>, Label_<campo>
    const char* etichetta;
    std::string DatiAzienda::*membro;
};

// Rows appear top to bottom in this order and caselle_ is filled in it, so an index into Testi is
// also an index into caselle_. Pagamento must stay last, since creaControlli gives the last box
// its placeholder.
constexpr TestoAzienda Testi[] = {
    {"Nome", "Ragione sociale", &DatiAzienda::Nome},
    {"Indirizzo1", "Indirizzo", &DatiAzienda::Indirizzo1},
    {"Indirizzo2", "CAP e città", &DatiAzienda::Indirizzo2},
    {"PartitaIva", "Partita IVA", &DatiAzienda::PartitaIva},
    {"CodiceFiscale", "Codice fiscale", &DatiAzienda::CodiceFiscale},
    {"Telefono", "Telefono", &DatiAzienda::Telefono},
    {"Email", "E-mail", &DatiAzienda::Email},
    {"Pagamento", "Pagamento", &DatiAzienda::Pagamento},
};

// Top of row riga: row 0 at 240, row 3 at 240 + 3 × 405 = 1455.
int yRiga(int riga) { return PrimaRiga + riga * Passo; }

// The copy of the logo beside AZIENDA.INI keeps the picture's own extension, which tells its format.
QString fileLogoUtente(const QString& originale) {
    // For a chosen picture C:/Foto/Marchio.PNG the copy is logo.png in the firm's folder.
    return QDir(cartellaAzienda()).filePath(QStringLiteral("logo.") + QFileInfo(originale).suffix().toLower());
}

} // namespace

// The widgets are built first, since the loading below writes into caselle_ and the spin box. The
// chosen logo path is only kept and previewed here; it is copied only at OK.
Form_DatiAzienda::Form_DatiAzienda(QWidget* parent) : QDialog(parent) {
    finestraFissa(this, "Form_DatiAzienda", "Dati azienda", Finestra);
    creaControlli();

    const DatiAzienda dati = datiAziendaUtente();
    for (std::size_t i = 0; i < std::size(Testi); ++i)
        caselle_[i]->setText(QString::fromStdString(dati.*Testi[i].membro));
    validita_->setValue(dati.ValiditaGiorni);
    versionePrecedente_->setChecked(conservaVersionePrecedente());
    cartella_->setText(QDir::toNativeSeparators(cartellaAziendaCondivisa()));
    logo_ = QString::fromStdString(dati.Logo);
    mostraLogo();
}

void Form_DatiAzienda::creaControlli() {
    for (std::size_t i = 0; i < std::size(Testi); ++i) {
        const TestoAzienda& t = Testi[i];
        const int y = yRiga(static_cast<int>(i));
        aggiungiEtichetta(this, QStringLiteral("Label_%1").arg(QLatin1String(t.campo)), t.etichetta,
                          {XEtichette, y, LarghezzaEtichette, AltezzaCasella});
        auto* casella = aggiungi<QLineEdit>(this, QStringLiteral("Text_%1").arg(QLatin1String(t.campo)), "",
                                            {XCaselle, y, LarghezzaCaselle, AltezzaCasella});
        caselle_.push_back(casella);
    }
    caselle_.back()->setPlaceholderText(QStringLiteral("Bonifico bancario a 30 giorni data fattura"));
    // The rows under the texts keep the same step: with eight texts, validity sits at 240 + 8 ×
    // 405 = 3480, the .bak option at 3885 and the shared folder at 4290. That last row ends at
    // 4575, above the explanation at 4680.
    const int yValidita = yRiga(static_cast<int>(std::size(Testi)));
    aggiungiEtichetta(this, QStringLiteral("Label_Validita"), "Validità dell'offerta",
                      {XEtichette, yValidita, LarghezzaEtichette, AltezzaCasella});
    validita_ = new QSpinBox(this);
    validita_->setObjectName(QStringLiteral("Text_Validita"));
    posiziona(validita_, {XCaselle, yValidita, 900, AltezzaCasella});
    // QSpinBox clamps what it is given, so a stored validity outside 0 to 365 days is shown, and
    // then saved, clamped.
    validita_->setRange(0, 365);
    aggiungiEtichetta(this, QStringLiteral("Label_UnitaValidita"), "giorni",
                      {XCaselle + 960, yValidita, 600, AltezzaCasella});
    versionePrecedente_ = aggiungi<QCheckBox>(this, QStringLiteral("Check_VersionePrecedente"),
                                              "Conserva la versione precedente di ogni computo salvato (file .bak)",
                                              {XEtichette, yValidita + Passo, 5400, AltezzaCasella});
    const int yCartella = yValidita + 2 * Passo;
    aggiungiEtichetta(this, QStringLiteral("Label_CartellaAzienda"), "Cartella dell'azienda",
                      {XEtichette, yCartella, LarghezzaEtichette, AltezzaCasella});
    cartella_ = aggiungi<QLineEdit>(this, QStringLiteral("Text_CartellaAzienda"), "",
                                    {XCaselle, yCartella, LarghezzaCaselle, AltezzaCasella});
    cartella_->setPlaceholderText(QStringLiteral("nessuna: i dati restano dell'utente"));
    // The button is 375 high against the box's 285, so it starts 45 higher to sit centred on the
    // row.
    auto* sfoglia = aggiungi<QPushButton>(this, QStringLiteral("Command_SfogliaCartella"), "Sfoglia...",
                                          {5880, yCartella - 45, 1095, 375});
    connect(sfoglia, &QPushButton::clicked, this, [this] {
        // Browsing starts from the folder already written, or from home when the box is empty; an
        // empty answer leaves the box as it was.
        const QString scelta =
            scegliCartellaAzienda(this, cartella_->text().isEmpty() ? QDir::homePath() : cartella_->text());
        if (!scelta.isEmpty())
            cartella_->setText(QDir::toNativeSeparators(scelta));
    });

    // The logo at the right, as the quote's letterhead puts it at the left: its box keeps the picture's proportions.
    aggiungiEtichetta(this, QStringLiteral("Label_Logo"), "Logo", {5880, PrimaRiga, 2280, AltezzaCasella});
    anteprima_ = aggiungiEtichetta(this, QStringLiteral("Image_Logo"), "", {5880, 600, 2280, 1440}, Qt::AlignCenter);
    anteprima_->setFrameShape(QFrame::StyledPanel);
    auto* scegli =
        aggiungi<QPushButton>(this, QStringLiteral("Command_ScegliLogo"), "Scegli...", {5880, 2160, 1095, 375});
    auto* togli = aggiungi<QPushButton>(this, QStringLiteral("Command_TogliLogo"), "Togli", {7065, 2160, 1095, 375});
    connect(scegli, &QPushButton::clicked, this, &Form_DatiAzienda::scegliLogo);
    connect(togli, &QPushButton::clicked, this, [this] {
        // Togli only forgets the choice: no file is deleted, and at OK the data are saved with an
        // empty logo.
        logo_.clear();
        mostraLogo();
    });
    aggiungiEtichetta(this, QStringLiteral("Label_Spiegazione"),
                      "Stampati in testa a ogni preventivo. Senza dati, il preventivo porta il testo della società "
                      "dei parametri.",
                      {240, 4680, 5400, 600}, Qt::AlignLeft | Qt::AlignTop)
        ->setWordWrap(true);

    auto* annulla = aggiungi<QPushButton>(this, QStringLiteral("Command_Annulla"), "Annulla", {5505, 5160, 1215, 375});
    auto* ok = aggiungi<QPushButton>(this, QStringLiteral("Command_OK"), "OK", {6945, 5160, 1215, 375});
    // None of these buttons becomes the dialog's default when it takes the focus, as QDialog push
    // buttons otherwise do.
    for (QPushButton* pulsante : {sfoglia, scegli, togli, annulla, ok})
        pulsante->setAutoDefault(false);
    connect(annulla, &QPushButton::clicked, this, &QDialog::reject);
    connect(ok, &QPushButton::clicked, this, &Form_DatiAzienda::ok);
}

void Form_DatiAzienda::scegliLogo() {
    // The browser opens in the folder of the current picture or saved copy, else in the home
    // folder.
    const QString scelto = scegliImmagineLogo(this, logo_.isEmpty() ? QDir::homePath() : QFileInfo(logo_).path());
    if (scelto.isEmpty())
        return;
    // The file is decoded in full before it is accepted, so one that Qt cannot read is refused and
    // the previous choice stays.
    if (QImageReader(scelto).read().isNull()) {
        avvisa(this,
               QStringLiteral("Il file %1 non è un'immagine PNG o JPEG leggibile.").arg(QFileInfo(scelto).fileName()));
        return;
    }
    logo_ = scelto;
    mostraLogo();
}

void Form_DatiAzienda::mostraLogo() {
    // An empty or unloadable logo_ gives a null pixmap and the text Nessun logo. Otherwise the
    // picture fills the label less 4 pixels on each side, keeping its proportions.
    const QPixmap immagine(logo_);
    anteprima_->setPixmap(immagine.isNull() ? QPixmap()
                                            : immagine.scaled(anteprima_->size().shrunkBy({4, 4, 4, 4}),
                                                              Qt::KeepAspectRatio, Qt::SmoothTransformation));
    anteprima_->setText(immagine.isNull() ? QStringLiteral("Nessun logo") : QString());
}

std::optional<QString> Form_DatiAzienda::logoSalvato() {
    // No logo counts as success with an empty path; only a failed copy returns nothing.
    if (logo_.isEmpty())
        return QString();
    const QString copia = fileLogoUtente(logo_);
    // When logo_ already is the copy, as after reopening the dialog with a saved logo, nothing is
    // copied.
    if (QFileInfo(logo_).absoluteFilePath() == QFileInfo(copia).absoluteFilePath())
        return copia;
    QDir().mkpath(cartellaAzienda());
    // The copy is made beside the old one and takes its place only once whole.
    const QString nuova = copia + QStringLiteral(".nuovo");
    // A leftover .nuovo from an earlier failed try is removed first, because QFile::copy does not
    // overwrite an existing file.
    QFile::remove(nuova);
    // QFile::rename also refuses an existing target, so the old copy is removed just before it.
    // The first failing step stops the chain, and the partial .nuovo is deleted.
    if (!QFile::copy(logo_, nuova) || (QFile::exists(copia) && !QFile::remove(copia)) || !QFile::rename(nuova, copia)) {
        QFile::remove(nuova);
        avvisa(this,
               QStringLiteral("Il logo non è stato copiato in %1.\nI dati dell'azienda non sono stati modificati.")
                   .arg(QDir::toNativeSeparators(cartellaAzienda())));
        return std::nullopt;
    }
    return copia;
}

// A shared folder chosen anew takes the counter, which keeps the larger of the two, then the data and the logo; if
// they cannot be written there, the firm's folder stays the one before.
void Form_DatiAzienda::ok() {
    const QString prima = cartellaAziendaCondivisa();
    // The box shows native separators, so the text is turned back to forward slashes before
    // comparing. An empty box means no shared folder and skips the existence check.
    const QString condivisa = QDir::fromNativeSeparators(cartella_->text().trimmed());
    if (condivisa != prima) {
        if (!condivisa.isEmpty() && (!QDir(condivisa).exists() || !cartellaScrivibile(condivisa))) {
            avvisa(this, QStringLiteral("La cartella %1 non esiste o non si può scrivere.\nI dati dell'azienda non "
                                        "sono stati modificati.")
                             .arg(QDir::toNativeSeparators(condivisa)));
            return;
        }
        // The firm's folder is read before the setting changes and again after, so the counter
        // goes from the folder used until now to the one the new setting gives.
        const QString da = cartellaAzienda();
        impostaCartellaAziendaCondivisa(condivisa);
        if (const auto motivo = portaContatore(da, cartellaAzienda())) {
            // The old setting is put back and the dialog stays open with nothing saved.
            impostaCartellaAziendaCondivisa(prima);
            avvisa(this, QStringLiteral("Il contatore dei preventivi non è stato portato nella cartella %1: %2.\nI "
                                        "dati dell'azienda non sono stati modificati.")
                             .arg(QDir::toNativeSeparators(condivisa), *motivo));
            return;
        }
    }
    // salvaDati has already told the user why. Putting back the earlier folder is harmless when it
    // did not change.
    if (!salvaDati())
        impostaCartellaAziendaCondivisa(prima);
}

bool Form_DatiAzienda::salvaDati() {
    DatiAzienda dati;
    for (std::size_t i = 0; i < std::size(Testi); ++i)
        dati.*Testi[i].membro = caselle_[i]->text().trimmed().toStdString();
    dati.ValiditaGiorni = validita_->value();
    // The logo is copied before anything is written, so a failed copy leaves the data file
    // untouched.
    const auto logo = logoSalvato();
    if (!logo)
        return false;
    dati.Logo = logo->toStdString();
    if (!salvaDatiAzienda(dati)) {
        avvisa(this, QStringLiteral("Il file %1 non può essere scritto.\nI dati dell'azienda non sono stati salvati.")
                         .arg(QDir::toNativeSeparators(fileDatiAzienda())));
        return false;
    }
    // The .bak option and accept come only after the data file is written; on any failure the
    // dialog stays open with what the user typed.
    impostaConservaVersionePrecedente(versionePrecedente_->isChecked());
    accept();
    return true;
}

} // namespace quintavo
