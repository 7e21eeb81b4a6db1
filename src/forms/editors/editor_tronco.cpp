// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/editors/editor_tronco.h"

#include "common/numbers.h"
#include "computation/elabora.h"
#include "desktop/testi.h"
#include "forms/documento/documento_computo.h"
#include "forms/widgets/bottone_gruppo.h"
#include "forms/widgets/cornice.h"
#include "forms/widgets/logo.h"
#include "forms/widgets/messages.h"
#include "forms/widgets/number_texts.h"
#include "operations/operazioni.h"

#include <algorithm>
#include <cmath>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <tuple>
#include <utility>
#include <variant>

namespace quintavo {

namespace {

// The row's description takes a line of its own under the designed dialog.
constexpr RettangoloTwips Finestra{0, 0, 7332, 4800};
constexpr RettangoloTwips PosizioneEtichettaDescrizione{360, 4290, 1095, 255};
constexpr RettangoloTwips PosizioneNota{1560, 4260, 5415, 285};
constexpr const char* AiutoNota = "Una nota facoltativa per la riga: il locale, il tratto (per esempio \"Cucina\").";
constexpr RettangoloTwips PosizioneAnteprima{360, 480, 3465, 2175};
constexpr RettangoloTwips PosizioneDescrizione{360, 2880, 3495, 615};
constexpr RettangoloTwips PosizioneCanale{360, 3600, 3615, 495};
constexpr RettangoloTwips PosizioneOK{4320, 3720, 1095, 375};
constexpr RettangoloTwips PosizioneAnnulla{5880, 3720, 1095, 375};

// The mask colour of the duct pictures, pure green, as a colour number.
constexpr quint32 ColoreMaschera = 65280;
// The canvas without a dimension mark, in both picture sets.
const QString TelaBianca = QStringLiteral("Bianco");

QRadioButton* scelto(const std::array<QRadioButton*, 2>& bottoni) {
    return bottoni[1]->isChecked() ? bottoni[1] : bottoni[0];
}

void scegli(const std::array<QRadioButton*, 2>& bottoni, const GruppoOpzioni& gruppo,
            const std::optional<std::string>& codice) {
    bottoni[testo(codice) == gruppo.opzioni[1].codice ? 1 : 0]->setChecked(true);
}

const char* codiceScelto(const std::array<QRadioButton*, 2>& bottoni, const GruppoOpzioni& gruppo) {
    return gruppo.opzioni[bottoni[1]->isChecked() ? 1 : 0].codice;
}

// The value a box gives its dimension, or why it is refused: a text that is not one number, a value out of the
// dimension's range, or a length finer than the tenth of a metre that the estimate keeps, which is not rounded
// behind the user's back.
std::variant<double, QString> misuraLetta(const MisuraTronco& misura, const QString& testo) {
    const std::string nome(misura.nome);
    const auto letto = typedNumber(testo.toStdString());
    if (!letto)
        return daTesto(nome + ": scrivere un numero " + intervalloMisura(misura).substr(nome.size() + 2));
    const auto ammessa = misuraAmmessa(misura, *letto);
    if (const auto* rifiuto = std::get_if<std::string>(&ammessa))
        return daTesto(*rifiuto);
    if (misura.unitaPerMisura > 1 && std::get<double>(ammessa) != *letto) {
        const double unita = *letto * misura.unitaPerMisura;
        return QStringLiteral("%1: al più un decimale, in metri (%2 o %3)")
            .arg(daTesto(nome), testoVirgola(std::floor(unita) / misura.unitaPerMisura),
                 testoVirgola(std::ceil(unita) / misura.unitaPerMisura));
    }
    return std::get<double>(ammessa);
}

// A negative length takes a length off the estimate: the user confirms it, told how much it takes off.
bool confermaLunghezzaNegativa(QWidget* editor, Tronco tronco, const Costanti& costanti) {
    QString quanto;
    if (!calcolaTronco(tronco, costanti) && tronco.Peso)
        quanto = QStringLiteral(" di %1 kg").arg(testoRegionale(-*tronco.Peso));
    return chiedi(editor, QStringLiteral("Lunghezza negativa: il tronco riduce il totale%1. Confermare?").arg(quanto),
                  Scelte::SiNo, Risposta::No) == Risposta::Si;
}

} // namespace

EditorTronco::EditorTronco(const DescrizioneEditor& descrizione, DocumentoComputo& documento, QWidget* principale)
    : DialogoRiga(documento, principale), descrizione_(descrizione), immagini_(descrizione.forma) {
    setObjectName(QString::fromUtf8(descrizione.nome));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(inPixel(Finestra).size());
    setWindowIcon(iconaRighelli());
    creaControlli();
    carica();
    // The first box takes the focus when the dialog shows, and with it the first preview.
    caselle_.front()->setFocus();
}

void EditorTronco::creaControlli() {
    anteprima_ = new QLabel(this);
    anteprima_->setObjectName(QStringLiteral("Picture_Anteprima"));
    anteprima_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    anteprima_->setLineWidth(2);
    anteprima_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    anteprima_->setAutoFillBackground(true);
    QPalette bianco = anteprima_->palette();
    bianco.setColor(QPalette::Window, Qt::white);
    anteprima_->setPalette(bianco);
    posiziona(anteprima_, PosizioneAnteprima);

    aiuto_ = new QLabel(this);
    aiuto_->setObjectName(QStringLiteral("Label_Descrizione"));
    aiuto_->setFrameStyle(QFrame::Box | QFrame::Plain);
    aiuto_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    aiuto_->setWordWrap(true);
    // A few pixels inside the border, so that a long help text does not touch it.
    aiuto_->setMargin(2);
    posiziona(aiuto_, PosizioneDescrizione);

    auto* canale = new QLabel(QString::fromUtf8(descrizione_.testoCanale), this);
    canale->setObjectName(QString::fromUtf8(descrizione_.nomeCanale));
    canale->setFont(carattere(QStringLiteral("Times New Roman"), 20.4, true, true));
    canale->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette blu = canale->palette();
    blu.setColor(QPalette::WindowText, QColor(0, 0, 255));
    canale->setPalette(blu);
    posiziona(canale, PosizioneCanale);

    std::vector<QWidget*> ordineTab;
    for (const CasellaMisura& c : descrizione_.caselle) {
        auto* etichetta = new QLabel(QString::fromUtf8(c.testoEtichetta), this);
        etichetta->setObjectName(QString::fromUtf8(c.nomeEtichetta));
        etichetta->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        posiziona(etichetta, c.posizioneEtichetta);
        auto* casella = new QLineEdit(this);
        casella->setObjectName(QString::fromUtf8(c.nome));
        posiziona(casella, c.posizione);
        casella->installEventFilter(this);
        caselle_.push_back(casella);
        ordineTab.push_back(casella);
    }
    for (auto [gruppo, bottoni] :
         {std::pair{&descrizione_.montaggio, &montaggio_}, std::pair{&descrizione_.isolamento, &isolamento_}}) {
        auto* cornice = new QGroupBox(QString::fromUtf8(gruppo->testo), this);
        cornice->setObjectName(QString::fromUtf8(gruppo->nome));
        impostaCornice(cornice);
        posiziona(cornice, gruppo->posizione);
        std::array<BottoneGruppo*, 2> coppia{};
        for (std::size_t i = 0; i < 2; ++i) {
            const Opzione& o = gruppo->opzioni[i];
            coppia[i] = new BottoneGruppo(QString::fromUtf8(o.testo), cornice);
            coppia[i]->setObjectName(QString::fromUtf8(o.nome));
            posiziona(coppia[i], o.posizione);
            coppia[i]->installEventFilter(this);
            (*bottoni)[i] = coppia[i];
            ordineTab.push_back(coppia[i]);
        }
        coppia[0]->accoppia(coppia[1]);
    }

    // Neither button is the dialog's default: Enter presses a button only when it has the focus.
    for (auto [pulsante, testo, nome, posizione, azione] :
         {std::tuple{&ok_, "OK", "Command_OK", PosizioneOK, &EditorTronco::conferma},
          std::tuple{&annulla_, "Annulla", "Command_Annulla", PosizioneAnnulla,
                     static_cast<void (EditorTronco::*)()>(&EditorTronco::annulla)}}) {
        *pulsante = new QPushButton(QString::fromUtf8(testo), this);
        (*pulsante)->setObjectName(QString::fromUtf8(nome));
        (*pulsante)->setAutoDefault(false);
        posiziona(*pulsante, posizione);
        connect(*pulsante, &QPushButton::clicked, this, azione);
        ordineTab.push_back(*pulsante);
    }

    // The description's line, under the buttons, comes after them for Tab too; Alt+D reaches it at once.
    nota_ = new QLineEdit(this);
    nota_->setObjectName(QStringLiteral("Text_Descrizione"));
    posiziona(nota_, PosizioneNota);
    nota_->installEventFilter(this);
    aggiungiEtichetta(this, QStringLiteral("Label_DescrizioneTronco"), "&Descrizione:", PosizioneEtichettaDescrizione)
        ->setBuddy(nota_);
    ordineTab.push_back(nota_);
    for (std::size_t i = 1; i < ordineTab.size(); ++i)
        setTabOrder(ordineTab[i - 1], ordineTab[i]);
}

// Fills the boxes and selects the options from the previous section (a new one), the section it goes before (an
// inserted one) or the section itself (a change). A section of the other shape proposes only its length, since the
// length is the one dimension that both shapes share; the others come from the defaults in slot 0. A change shows
// the section's description; a new section has none yet.
void EditorTronco::carica() {
    immagini_.setMaskColor(colorFromNumber(ColoreMaschera));
    const Computo& c = documento_->computo();
    const bool nuovo = c.Modalita == ModalitaNuovo;
    static const Tronco Vuoto;
    const Tronco* origine = &Vuoto;
    if (nuovo && c.Inserimento > 0) {
        setWindowTitle(QString::fromUtf8(descrizione_.titoloNuovo) + daTesto(strForm(c.Inserimento)));
        origine = &c.Tronchi[c.Inserimento];
    } else if (nuovo) {
        setWindowTitle(QString::fromUtf8(descrizione_.titoloNuovo) + daTesto(strForm(c.Indice)));
        origine = &c.Tronchi[std::max(c.Indice - 1, 0)];
    } else if (c.Modalita == ModalitaModifica) {
        setWindowTitle(QString::fromUtf8(descrizione_.titoloModifica) + daTesto(strForm(c.Indice)));
        origine = &c.Tronchi[c.Indice];
    } else {
        setWindowTitle(QString::fromUtf8(descrizione_.titoloProgetto));
    }
    const Tronco& dimensioni = nuovo && origine->Tipo == descrizione_.tipoAltraForma ? c.Tronchi[0] : *origine;

    for (std::size_t i = 0; i < caselle_.size(); ++i) {
        const MisuraTronco& misura = *descrizione_.caselle[i].misura;
        const std::optional<double>& valore =
            (misura.campo == &Tronco::Lunghezza ? *origine : dimensioni).*misura.campo;
        if (valore)
            caselle_[i]->setText(testoVirgola(*valore));
    }
    scegli(montaggio_, descrizione_.montaggio, origine->Montaggio);
    scegli(isolamento_, descrizione_.isolamento, origine->Isolamento);
    if (!nuovo)
        nota_->setText(daTesto(testo(origine->Descrizione)));
}

void EditorTronco::mostraAnteprima(const QString& tela, bool flangia, bool isolato, const char* aiuto) {
    anteprima_->setPixmap(
        QPixmap::fromImage(immagini_.overlay(tela, chiaveCondotto(descrizione_.forma, flangia, isolato))));
    aiuto_->setText(QString::fromUtf8(aiuto));
    anteprimaMostrata_ = true;
}

// The preview follows the field that receives the focus. A box shows its dimension with the selected joint and
// insulation; an option button shows the choice it stands for, selected or not yet, with the other group's
// selection.
void EditorTronco::regolaFuoco(QObject* controllo) {
    const bool flangia = montaggio_[1]->isChecked();
    const bool isolato = isolamento_[1]->isChecked();
    for (std::size_t i = 0; i < caselle_.size(); ++i) {
        if (controllo == caselle_[i]) {
            const CasellaMisura& casella = descrizione_.caselle[i];
            mostraAnteprima(QString::fromUtf8(casella.tela), flangia, isolato, casella.aiuto);
            // Typing replaces the old value.
            caselle_[i]->selectAll();
            return;
        }
    }
    if (controllo == nota_)
        return mostraAnteprima(TelaBianca, flangia, isolato, AiutoNota);
    for (std::size_t i = 0; i < 2; ++i) {
        if (controllo == montaggio_[i])
            mostraAnteprima(TelaBianca, i == 1, isolato, descrizione_.montaggio.opzioni[i].aiuto);
        if (controllo == isolamento_[i])
            mostraAnteprima(TelaBianca, flangia, i == 1, descrizione_.isolamento.opzioni[i].aiuto);
    }
}

bool EditorTronco::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        // Coming back from another window or from a context menu is no arrival at a field; the dialog's first
        // focus is.
        const Qt::FocusReason motivo = static_cast<QFocusEvent*>(event)->reason();
        if (!anteprimaMostrata_ || (motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason))
            regolaFuoco(watched);
    }
    return QDialog::eventFilter(watched, event);
}

// Enter walks the fields in order, landing on the selected button of each group, and ends on OK: the description
// is no stop of the walk, which those who type sections by it count on.
QWidget* EditorTronco::dopoInvio(QWidget* controllo) const {
    for (std::size_t i = 0; i + 1 < caselle_.size(); ++i)
        if (controllo == caselle_[i])
            return caselle_[i + 1];
    if (controllo == caselle_.back())
        return scelto(montaggio_);
    if (controllo == montaggio_[0] || controllo == montaggio_[1])
        return scelto(isolamento_);
    if (controllo == isolamento_[0] || controllo == isolamento_[1] || controllo == nota_)
        return ok_;
    return nullptr;
}

// The dialog has no default button: Enter moves on or presses the focused button; Escape is Annulla.
void EditorTronco::keyPressEvent(QKeyEvent* event) {
    const bool invio = (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
                       !(event->modifiers() & Qt::ControlModifier);
    if (invio) {
        // A move by the keyboard: the focused control shows its focus frame.
        setAttribute(Qt::WA_KeyboardFocusChange);
        QWidget* fuoco = focusWidget();
        if (auto* pulsante = qobject_cast<QPushButton*>(fuoco))
            pulsante->click();
        else if (QWidget* prossimo = dopoInvio(fuoco))
            prossimo->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        annulla();
        return;
    }
    QDialog::keyPressEvent(event);
}

// A value the section cannot take is refused, naming the box and the values it takes; a negative length is asked
// about.
void EditorTronco::conferma() {
    const Programma& p = documento_->programma();
    Tronco tronco = p.computo.Tronchi[p.computo.Indice];
    for (std::size_t i = 0; i < caselle_.size(); ++i) {
        const MisuraTronco& misura = *descrizione_.caselle[i].misura;
        const auto letta = misuraLetta(misura, caselle_[i]->text());
        if (const auto* rifiuto = std::get_if<QString>(&letta)) {
            avvisa(this, *rifiuto + QLatin1Char('.'));
            caselle_[i]->setFocus(Qt::OtherFocusReason);
            return;
        }
        tronco.*misura.campo = std::get<double>(letta);
    }
    tronco.Montaggio = codiceScelto(montaggio_, descrizione_.montaggio);
    tronco.Isolamento = codiceScelto(isolamento_, descrizione_.isolamento);
    const QString nota = nota_->text().simplified();
    tronco.Descrizione = nota.isEmpty() ? std::nullopt : std::optional<std::string>(nota.toStdString());
    if (valore(tronco.Lunghezza) < 0 && !confermaLunghezzaNegativa(this, tronco, p.costanti)) {
        caselle_.back()->setFocus(Qt::OtherFocusReason);
        return;
    }
    documento_->confermaRiga([&tronco](Computo& c) { confermaTronco(c, tronco); });
    accetta();
}

} // namespace quintavo
