// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/editors/editor_riga.h"

#include "desktop/testi.h"
#include "forms/widgets/bottone_gruppo.h"
#include "forms/widgets/cornice.h"
#include "forms/widgets/logo.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <tuple>

namespace quintavo {

namespace {

// The picture's box is the same in both editors; the fitting editor lays its tabs and pattern over
// it.
constexpr RettangoloTwips PosizioneAnteprima{360, 480, 3465, 2175};

} // namespace

void Opzioni::scegli(const std::optional<std::string>& codice) const {
    // The comparison is exact, so only the second option's very code checks the second button: F
    // checks Flangia, while f checks the first button.
    bottoni[testo(codice) == gruppo.opzioni[1].codice ? 1 : 0]->setChecked(true);
}

bool Opzioni::secondaScelta() const { return bottoni[1]->isChecked(); }

// Anything but a checked second button counts as the first, so a group with neither button checked
// still yields the first code.
const char* Opzioni::codiceScelto() const { return gruppo.opzioni[secondaScelta() ? 1 : 0].codice; }

EditorRiga::EditorRiga(DocumentoComputo& documento, QWidget* principale) : DialogoRiga(documento, principale) {
    // Title, system menu and close only: there is no minimize or maximize, and the dialog keeps a
    // fixed size on Windows.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setWindowIcon(iconaRighelli());
}

void EditorRiga::creaCornice(const DisposizioneCornice& d, const QString& titolo, std::vector<QWidget*> caselle,
                             const GruppoOpzioni& montaggio, const GruppoOpzioni& isolamento) {
    // The layout's window rectangle, converted from twips to pixels, is the only size the dialog
    // takes.
    setFixedSize(inPixel(d.finestra).size());

    anteprima_ = new QLabel(this);
    anteprima_->setObjectName(QStringLiteral("Picture_Anteprima"));
    anteprima_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    anteprima_->setLineWidth(2);
    anteprima_->setAlignment(d.anteprima);
    // autoFillBackground makes the label paint the white Window colour set next; without it the
    // dialog's own background shows.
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
    posiziona(aiuto_, d.aiuto);

    auto* nome = new QLabel(titolo, this);
    nome->setObjectName(QString::fromUtf8(d.nomeTitolo));
    // The size in points comes from the layout: 15 for fittings, 20.4 for sections.
    nome->setFont(carattere(QStringLiteral("Times New Roman"), d.puntiTitolo, true, true));
    nome->setAlignment(d.allineamentoTitolo);
    QPalette blu = nome->palette();
    blu.setColor(QPalette::WindowText, QColor(0, 0, 255));
    nome->setPalette(blu);
    posiziona(nome, d.titolo);

    std::vector<QWidget*> ordineTab = std::move(caselle);
    // Each group's description is copied into its Opzioni, so codes and help texts outlive the
    // caller's temporary. Its buttons are children of the frame, placed inside it, and join the
    // Tab order after the boxes.
    for (auto [gruppo, opzioni] : {std::pair{&montaggio, &montaggio_}, std::pair{&isolamento, &isolamento_}}) {
        opzioni->gruppo = *gruppo;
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
            opzioni->bottoni[i] = coppia[i];
            ordineTab.push_back(coppia[i]);
        }
        coppia[0]->accoppia(coppia[1]);
    }

    // Neither button is the dialog's default: Enter presses a button only when it has the focus.
    QPushButton* annulla = nullptr;
    // The Tab order so far is the boxes and then both groups' buttons; OK and Annulla come next,
    // and the description comes last.
    for (auto [pulsante, testo, nomePulsante, posizione] :
         {std::tuple{&ok_, "OK", "Command_OK", d.ok}, std::tuple{&annulla, "Annulla", "Command_Annulla", d.annulla}}) {
        *pulsante = new QPushButton(QString::fromUtf8(testo), this);
        (*pulsante)->setObjectName(QString::fromUtf8(nomePulsante));
        (*pulsante)->setAutoDefault(false);
        posiziona(*pulsante, posizione);
        ordineTab.push_back(*pulsante);
    }
    // OK runs the editor's own conferma, which closes the dialog only when the row is stored.
    connect(ok_, &QPushButton::clicked, this, &EditorRiga::conferma);
    connect(annulla, &QPushButton::clicked, this, &EditorRiga::annulla);

    nota_ = new QLineEdit(this);
    nota_->setObjectName(QStringLiteral("Text_Descrizione"));
    posiziona(nota_, d.nota);
    // The & in the label gives Alt+D, and the buddy sends that focus to the description box.
    aggiungiEtichetta(this, QStringLiteral("Label_DescrizioneTronco"), "&Descrizione:", d.etichettaNota)
        ->setBuddy(nota_);
    ordineTab.push_back(nota_);

    // Each stop gets the dialog as event filter, so its FocusIn reaches arrivo, and setTabOrder
    // chains the stops in vector order.
    for (std::size_t i = 0; i < ordineTab.size(); ++i) {
        ordineTab[i]->installEventFilter(this);
        if (i > 0)
            setTabOrder(ordineTab[i - 1], ordineTab[i]);
    }
    // The first box takes the focus when the dialog shows, and with it the first help.
    ordineTab.front()->setFocus();
}

void EditorRiga::mostraAiuto(const char* aiuto) {
    // A field without help leaves the previous text rather than an empty line.
    if (aiuto)
        aiuto_->setText(QString::fromUtf8(aiuto));
}

void EditorRiga::caricaNota(const Computo& c) {
    if (c.Modalita == ModalitaModifica)
        nota_->setText(daTesto(testo(c.Tronchi[c.Indice].Descrizione)));
}

std::optional<std::string> EditorRiga::notaLetta() const {
    // simplified trims the text and collapses inner spaces, so a description of only spaces is
    // stored as none, and "  Cucina  " is stored as Cucina.
    const QString nota = nota_->text().simplified();
    return nota.isEmpty() ? std::nullopt : std::optional<std::string>(nota.toStdString());
}

bool EditorRiga::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        // Coming back from another window or from a context menu is no arrival at a field; the dialog's first
        // focus is.
        const Qt::FocusReason motivo = static_cast<QFocusEvent*>(event)->reason();
        if (!arrivato_ || (motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason)) {
            arrivato_ = true;
            arrivo(static_cast<QWidget*>(watched));
            if (auto* casella = qobject_cast<QLineEdit*>(watched))
                casella->selectAll();
        }
    }
    // The event is never consumed: the base filter still sees it.
    return DialogoRiga::eventFilter(watched, event);
}

// The description is no stop of the Enter walk, which those who type rows by it count on.
void EditorRiga::keyPressEvent(QKeyEvent* event) {
    // Ctrl+Enter is left to DialogoRiga.
    const bool invio = (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
                       !(event->modifiers() & Qt::ControlModifier);
    if (invio) {
        // A move by the keyboard: the focused control shows its focus frame.
        setAttribute(Qt::WA_KeyboardFocusChange);
        // A focused button is clicked. The description, last in Tab order, jumps to OK instead of
        // wrapping to the first box, and any other control moves to the next stop.
        QWidget* fuoco = focusWidget();
        if (auto* pulsante = qobject_cast<QPushButton*>(fuoco))
            pulsante->click();
        else if (fuoco == nota_)
            ok_->setFocus(Qt::OtherFocusReason);
        else
            focusNextChild();
        // Enter never reaches DialogoRiga, so no button can take it as the default.
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        // Escape runs annulla here instead of reaching the base handling.
        annulla();
        return;
    }
    DialogoRiga::keyPressEvent(event);
}

} // namespace quintavo
