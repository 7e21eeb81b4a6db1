// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/dialogs/form_preventivo.h"

#include "common/decimali.h"
#include "common/numbers.h"
#include "computation/preventivo.h"
#include "desktop/dati_azienda_utente.h"
#include "forms/documento/documento_computo.h"
#include "forms/widgets/messages.h"
#include "forms/widgets/number_texts.h"
#include "forms/widgets/twips.h"
#include "operations/operazioni.h"

#include <algorithm>
#include <cmath>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace quintavo {

namespace {

constexpr RettangoloTwips Finestra{0, 0, 9600, 7320};
// Each row of boxes stands 405 twips below the one before it (y = 240 + riga * 405 in
// creaControlli), so row 5, the waste allowance, is at 2265.
constexpr int XEtichette = 240, LarghezzaEtichette = 1920, XCaselle = 2220, AltezzaCasella = 285;

// These values index ColonneVoci as well as the table's columns, so the two must stay in the same
// order.
enum Colonna { Descrizione, Unita, Quantita, Prezzo, ColonnaImporto };

// The extra items' columns, with their widths in twips; the description takes what is left.
struct ColonnaVoci {
    const char* titolo;
    int larghezza;
};
// The description's width of 0 is never applied: creaControlli sets widths only from Unita onwards
// and lets Descrizione stretch.
constexpr ColonnaVoci ColonneVoci[] = {
    {"Descrizione", 0}, {"Unità", 1050}, {"Quantità", 1050}, {"Prezzo \u20ac", 1200}, {"Importo \u20ac", 1260}};

// What a number box takes: how many decimals, up to what, for messages and for reading.
struct Numero {
    int decimali;
    std::int64_t massimo; // in units of the last decimal
};
// The waste allowance is read with the prices' decimals but is bounded by the percentage maximum.
constexpr Numero NumeroSfrido{DecimaliPrezzi, PercentualeMassima};
constexpr Numero NumeroQuantita{DecimaliQuantitaVoci, QuantitaMassimaVoci};
constexpr Numero NumeroPrezzo{DecimaliPrezzi, PrezzoMassimo};

// A box's value as a whole number of its last decimal; nothing for a box that holds anything but one number, more
// decimals than it takes, or a value out of its range.
std::optional<std::int64_t> valoreCasella(const QString& testo, const Numero& numero) {
    const auto letto = typedNumber(testo.toStdString());
    if (!letto)
        return std::nullopt;
    const auto scalato = scaledDecimal(*letto, numero.decimali);
    if (!scalato || *scalato < 0 || *scalato > numero.massimo ||
        static_cast<double>(*scalato) / std::pow(10.0, numero.decimali) != *letto)
        return std::nullopt;
    return scalato;
}

// Builds the refusal text that tells which values a box takes, such as "un numero da 0 a … con al
// più 2 decimali".
QString ammesso(const Numero& numero) {
    return QStringLiteral("un numero da 0 a %1 con al più %2 decimali")
        .arg(QString::fromStdString(italianDecimalText(numero.massimo, numero.decimali, 0, true)))
        .arg(numero.decimali);
}

// minimi is the least number of decimals shown: quantities get 0 and prices 2.
QString testoNumero(std::int64_t valore, int decimali, int minimi) {
    return QString::fromStdString(italianDecimalText(valore, decimali, minimi, false));
}

// Every refusal in leggiControlli ends with this line, since nothing reaches the estimate until
// every box has been read.
QString nonModificati() { return QStringLiteral("\nI dati del preventivo non sono stati modificati."); }

// How the client's copy shows the sheet, in the order of RigheLamiera.
constexpr const char* SceltaRighe[] = {"Lamiera e pezzi speciali, ognuno al suo prezzo",
                                       "Con la maggiorazione dei pezzi e lo sfrido in vista",
                                       "Pezzi speciali nella lamiera, al prezzo medio"};

} // namespace

Form_Preventivo::Form_Preventivo(DocumentoComputo& documento, QWidget* parent)
    : QDialog(parent), documento_(documento) {
    finestraFissa(this, "Form_Preventivo", "Dati del preventivo", Finestra);
    // The controls must exist before the boxes are filled: their pointer fields start out null.
    creaControlli();

    // A quote not yet numbered proposes the next number, today's date and a subject with the site.
    const Computo& computo = documento_.computo();
    const DatiPreventivo& dati = computo.Preventivo;
    // The counter's proposal is kept in proposto_ so that registraNumeroDato can tell at OK
    // whether the user left it unchanged.
    if (!dati.Numero.empty()) {
        numero_->setText(QString::fromStdString(dati.Numero));
    } else if (const auto contatore = contatorePreventivi();
               const auto* letto = std::get_if<ContatorePreventivi>(&contatore)) {
        proposto_ = QString::fromStdString(numeroProposto(*letto, QDate::currentDate().year()));
        numero_->setText(proposto_);
    } else {
        // No number rather than one another user may be given too.
        avvisa(this, QStringLiteral("Il contatore dei preventivi non si può leggere: %1. Nessun numero è proposto.")
                         .arg(std::get<QString>(contatore)));
    }
    data_->setText(dati.Data.empty() ? dataOdierna() : QString::fromStdString(dati.Data));
    indirizzo1_->setText(QString::fromStdString(dati.Indirizzo1));
    indirizzo2_->setText(QString::fromStdString(dati.Indirizzo2));
    oggetto_->setText(QString::fromStdString(dati.Oggetto.empty() ? oggettoProposto(computo.Cantiere) : dati.Oggetto));
    sfrido_->setText(testoNumero(dati.Sfrido, DecimaliPrezzi, 0));
    // The combo index is the RigheLamiera value itself, which works only while SceltaRighe follows
    // that enum's order.
    righe_->setCurrentIndex(static_cast<int>(dati.Righe));
    for (const VoceExtra& voce : dati.Voci)
        aggiungiVoce(voce);
}

void Form_Preventivo::creaControlli() {
    // A field name gives the pair its object names Label_… and Text_…. An empty label text adds no
    // label, so the second address line sits under the first one's label.
    const auto casella = [this](const char* campo, const char* etichetta, int riga, int larghezza) {
        const int y = 240 + riga * 405;
        if (*etichetta)
            aggiungiEtichetta(this, QStringLiteral("Label_%1").arg(QLatin1String(campo)), etichetta,
                              {XEtichette, y, LarghezzaEtichette, AltezzaCasella});
        return aggiungi<QLineEdit>(this, QStringLiteral("Text_%1").arg(QLatin1String(campo)), "",
                                   {XCaselle, y, larghezza, AltezzaCasella});
    };
    numero_ = casella("Numero", "Numero", 0, 1800);
    data_ = casella("Data", "Data", 1, 1800);
    // Beside number and date, in the room they leave.
    aggiungiEtichetta(this, QStringLiteral("Label_RigheLamiera"), "Lamiera nel preventivo del cliente",
                      {4440, 240, 4920, AltezzaCasella});
    righe_ = new QComboBox(this);
    righe_->setObjectName(QStringLiteral("Combo_RigheLamiera"));
    posiziona(righe_, {4440, 645, 4920, AltezzaCasella});
    for (const char* scelta : SceltaRighe)
        righe_->addItem(QString::fromUtf8(scelta));
    indirizzo1_ = casella("Indirizzo1", "Indirizzo del cliente", 2, 5400);
    indirizzo2_ = casella("Indirizzo2", "", 3, 5400);
    oggetto_ = casella("Oggetto", "Oggetto", 4, 7140);
    sfrido_ = casella("Sfrido", "Sfrido sulla lamiera", 5, 735);
    sfrido_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The label starts 60 twips past the end of the waste box: 2220 + 795 = 3015, against 2220 +
    // 735 = 2955.
    aggiungiEtichetta(this, QStringLiteral("Label_UnitaSfrido"), "% in più sui kg di lamiera",
                      {XCaselle + 795, 240 + 5 * 405, 3000, AltezzaCasella});

    auto* cornice = aggiungi<QGroupBox>(this, QStringLiteral("Frame_Voci"), "Altre voci", {240, 2760, 9120, 3840});
    voci_ = new QTableWidget(0, static_cast<int>(std::size(ColonneVoci)), cornice);
    voci_->setObjectName(QStringLiteral("Grid_Voci"));
    posiziona(voci_, {120, 300, 8880, 2940});
    QStringList titoli;
    for (const ColonnaVoci& c : ColonneVoci)
        titoli << QString::fromUtf8(c.titolo);
    voci_->setHorizontalHeaderLabels(titoli);
    voci_->horizontalHeader()->setSectionResizeMode(Descrizione, QHeaderView::Stretch);
    for (int c = Unita; c <= ColonnaImporto; ++c)
        voci_->setColumnWidth(c, pixel(ColonneVoci[c].larghezza));
    voci_->verticalHeader()->setDefaultSectionSize(pixel(AltezzaCasella + 30));
    voci_->setSelectionBehavior(QAbstractItemView::SelectRows);
    voci_->setTabKeyNavigation(true);
    // Only edits to quantity or price recompute a row's amount. The amount cell is written with
    // signals blocked, so writing it does not come back here.
    connect(voci_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (item->column() == Quantita || item->column() == Prezzo)
            mostraImporto(item->row());
    });

    auto* aggiungiPulsante =
        aggiungi<QPushButton>(cornice, QStringLiteral("Command_AggiungiVoce"), "Aggiungi voce", {120, 3360, 1455, 375});
    auto* eliminaPulsante =
        aggiungi<QPushButton>(cornice, QStringLiteral("Command_EliminaVoce"), "Elimina voce", {1695, 3360, 1455, 375});
    connect(aggiungiPulsante, &QPushButton::clicked, this, [this] {
        // An empty item gives a row whose number cells are blank, and editing starts at once in
        // its description.
        aggiungiVoce({});
        voci_->setCurrentCell(voci_->rowCount() - 1, Descrizione);
        voci_->editItem(voci_->currentItem());
    });
    connect(eliminaPulsante, &QPushButton::clicked, this, &Form_Preventivo::eliminaVoci);

    auto* annulla = aggiungi<QPushButton>(this, QStringLiteral("Command_Annulla"), "Annulla", {6705, 6780, 1215, 375});
    auto* ok = aggiungi<QPushButton>(this, QStringLiteral("Command_OK"), "OK", {8145, 6780, 1215, 375});
    // Enter in a box must not end the dialog: the user goes from box to box.
    for (QPushButton* pulsante : {aggiungiPulsante, eliminaPulsante, annulla, ok})
        pulsante->setAutoDefault(false);
    connect(annulla, &QPushButton::clicked, this, &QDialog::reject);
    connect(ok, &QPushButton::clicked, this, &Form_Preventivo::ok);
}

void Form_Preventivo::aggiungiVoce(const VoceExtra& voce) {
    // Signals are held while the row is built. The itemChanged handler therefore never sees a
    // half-built row, and mostraImporto is called once, by hand, at the end.
    const QSignalBlocker silenzio(voci_);
    const int riga = voci_->rowCount();
    voci_->insertRow(riga);
    voci_->setItem(riga, Descrizione, new QTableWidgetItem(QString::fromStdString(voce.Descrizione)));
    auto* unita = new QComboBox(voci_);
    for (std::string_view u : UnitaVoci)
        unita->addItem(daTesto(u));
    // In a non-editable combo, a unit that is not in UnitaVoci selects nothing, so the first unit
    // stays chosen.
    unita->setCurrentText(QString::fromStdString(voce.Unita));
    voci_->setCellWidget(riga, Unita, unita);
    // A default item leaves quantity and price blank rather than showing 0. A new row the user
    // leaves untouched is then empty and is skipped by leggiControlli.
    const bool nuova = voce == VoceExtra{};
    const auto numero = [](const QString& testo) {
        auto* cella = new QTableWidgetItem(testo);
        cella->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return cella;
    };
    voci_->setItem(riga, Quantita, numero(nuova ? QString() : testoNumero(voce.Quantita, DecimaliQuantitaVoci, 0)));
    voci_->setItem(riga, Prezzo, numero(nuova ? QString() : testoNumero(voce.Prezzo, DecimaliPrezzi, 2)));
    auto* importo = numero(QString());
    // The amount is only ever computed from quantity and price, so the user cannot type in it.
    importo->setFlags(importo->flags() & ~Qt::ItemIsEditable);
    voci_->setItem(riga, ColonnaImporto, importo);
    mostraImporto(riga);
}

void Form_Preventivo::eliminaVoci() {
    std::vector<int> righe;
    for (const QModelIndex& indice : voci_->selectionModel()->selectedRows())
        righe.push_back(indice.row());
    // With no whole row selected, the row of the current cell is the one removed.
    if (righe.empty() && voci_->currentRow() >= 0)
        righe.push_back(voci_->currentRow());
    // Rows are removed from the bottom up so that each removal leaves the indexes still to be
    // removed unchanged. With rows 1 and 3, removing 1 first would make the old row 3 into row 2.
    std::ranges::sort(righe, std::greater<>());
    for (int riga : righe)
        voci_->removeRow(riga);
}

// The amount as the quote will compute it, once quantity and price are numbers it takes.
void Form_Preventivo::mostraImporto(int riga) {
    // If either cell holds what the quote would refuse, the amount stays blank rather than showing
    // a value that OK would not accept.
    const auto quantita = valoreCasella(voci_->item(riga, Quantita)->text(), NumeroQuantita);
    const auto prezzo = valoreCasella(voci_->item(riga, Prezzo)->text(), NumeroPrezzo);
    const QSignalBlocker silenzio(voci_);
    voci_->item(riga, ColonnaImporto)
        ->setText(quantita && prezzo ? QString::fromStdString(italianDecimalText(
                                           importoVoce(VoceExtra{{}, {}, *quantita, *prezzo}), 2, 2, true))
                                     : QString());
}

std::optional<DatiPreventivo> Form_Preventivo::leggiControlli() {
    // Returning nullopt lets every check end the reading with a single return. The focus moves to
    // the box that was refused.
    const auto rifiuta = [this](QWidget* dove, const QString& perche) {
        avvisa(this, perche + nonModificati());
        dove->setFocus();
        return std::nullopt;
    };
    DatiPreventivo dati;
    dati.Numero = numero_->text().trimmed().toStdString();
    // The date is checked as typed and stored trimmed.
    if (!eData(data_->text()))
        return rifiuta(data_, QStringLiteral("Data: scrivere una data come %1.").arg(dataOdierna()));
    dati.Data = data_->text().trimmed().toStdString();
    dati.Indirizzo1 = indirizzo1_->text().trimmed().toStdString();
    dati.Indirizzo2 = indirizzo2_->text().trimmed().toStdString();
    dati.Oggetto = oggetto_->text().trimmed().toStdString();
    const auto sfrido = valoreCasella(sfrido_->text(), NumeroSfrido);
    if (!sfrido)
        return rifiuta(sfrido_, QStringLiteral("Sfrido: scrivere %1.").arg(ammesso(NumeroSfrido)));
    dati.Sfrido = *sfrido;
    dati.Righe = static_cast<RigheLamiera>(righe_->currentIndex());

    // Rows are read from the top, and the first faulty row stops the reading.
    for (int riga = 0; riga < voci_->rowCount(); ++riga) {
        const QString descrizione = voci_->item(riga, Descrizione)->text().simplified();
        const QString quantita = voci_->item(riga, Quantita)->text(), prezzo = voci_->item(riga, Prezzo)->text();
        // A row left empty is no item.
        if (descrizione.isEmpty() && quantita.trimmed().isEmpty() && prezzo.trimmed().isEmpty())
            continue;
        // The faulty cell is made current, and the message numbers the rows from 1, e.g. "Voce 3,
        // Quantità: …".
        const auto cella = [&](int colonna, const QString& perche) {
            voci_->setCurrentCell(riga, colonna);
            return rifiuta(voci_, QStringLiteral("Voce %1, %2").arg(riga + 1).arg(perche));
        };
        VoceExtra voce;
        if (descrizione.isEmpty())
            return cella(Descrizione, QStringLiteral("Descrizione: scrivere che cosa si fornisce."));
        voce.Descrizione = descrizione.toStdString();
        // aggiungiVoce puts a QComboBox in the unit column of every row, which is what makes this
        // cast hold.
        voce.Unita = static_cast<QComboBox*>(voci_->cellWidget(riga, Unita))->currentText().toStdString();
        const auto q = valoreCasella(quantita, NumeroQuantita);
        if (!q)
            return cella(Quantita, QStringLiteral("Quantità: scrivere %1.").arg(ammesso(NumeroQuantita)));
        const auto p = valoreCasella(prezzo, NumeroPrezzo);
        if (!p)
            return cella(Prezzo, QStringLiteral("Prezzo: scrivere %1.").arg(ammesso(NumeroPrezzo)));
        voce.Quantita = *q, voce.Prezzo = *p;
        dati.Voci.push_back(std::move(voce));
    }
    // The limit is checked after the empty rows are skipped, so it counts only rows that are real
    // items.
    if (dati.Voci.size() > MassimoVoci)
        return rifiuta(voci_, QStringLiteral("Il preventivo può avere al più %1 altre voci: ne ha %2.")
                                  .arg(MassimoVoci)
                                  .arg(dati.Voci.size()));
    return dati;
}

// The counter gives out a proposed number afresh: another user may have had it meanwhile. A number typed by hand
// stays, and moves the counter on.
void Form_Preventivo::registraNumeroDato(std::string& numero) {
    // The number counts as proposed only when there was a proposal and the box still holds exactly
    // that text.
    const bool proposto = !proposto_.isEmpty() && QString::fromStdString(numero) == proposto_;
    const auto esito = registraNumeroPreventivo(numero, proposto, QDate::currentDate().year());
    if (const auto* motivo = std::get_if<QString>(&esito)) {
        // A proposed number that could not be given is dropped. A typed one is kept, even though
        // the counter may not have moved past it.
        if (proposto) {
            numero.clear();
            avvisa(this, QStringLiteral("Il numero del preventivo non è stato dato: %1. Il preventivo resta senza "
                                        "numero.")
                             .arg(*motivo));
        } else {
            avvisa(this, QStringLiteral("Il numero del preventivo non è stato registrato in %1: %2. Il prossimo "
                                        "preventivo potrebbe proporre lo stesso numero.")
                             .arg(QDir::toNativeSeparators(cartellaAzienda()), *motivo));
        }
        return;
    }
    // The number the counter answers with replaces the one in the box. When they differ, the user
    // is told of the change.
    const std::string& dato = std::get<std::string>(esito);
    if (dato != numero)
        avvisa(this, QStringLiteral("Il numero %1 è stato dato nel frattempo a un altro preventivo: questo preventivo "
                                    "ha il numero %2.")
                         .arg(QString::fromStdString(numero), QString::fromStdString(dato)));
    numero = dato;
}

void Form_Preventivo::ok() {
    auto dati = leggiControlli();
    if (!dati)
        return;
    // A quote without a number never touches the counter. Registration comes after every box has
    // been read, so a refused box costs no number.
    if (!dati->Numero.empty())
        registraNumeroDato(dati->Numero);
    // The data go in through esegui as one step of the estimate's history, named "Dati del
    // preventivo".
    documento_.esegui(QStringLiteral("Dati del preventivo"),
                      [&dati](Programma& p) { accettaDatiPreventivo(p.computo, *std::move(dati)); });
    accept();
}

} // namespace quintavo
