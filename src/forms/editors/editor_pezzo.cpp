// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/editors/editor_pezzo.h"

#include "common/numbers.h"
#include "computation/pezzi_speciali.h"
#include "desktop/testi.h"
#include "document/programma.h"
#include "forms/widgets/bottone_gruppo.h"
#include "forms/widgets/cornice.h"
#include "forms/widgets/logo.h"
#include "forms/widgets/messages.h"
#include "forms/widgets/number_texts.h"
#include "forms/widgets/twips.h"
#include "operations/operazioni.h"

#include <algorithm>
#include <cmath>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <tuple>
#include <utility>

namespace quintavo {

namespace {

constexpr int LarghezzaFinestra = 7800;
constexpr RettangoloTwips PosizioneAnteprima{360, 480, 3465, 2175};
constexpr RettangoloTwips PosizioneAiuto{360, 2760, 3465, 735};
constexpr RettangoloTwips PosizioneNome{360, 3600, 3465, 495};
constexpr int XEtichette = 4080, LarghezzaEtichette = 1920, XCaselle = 6060, LarghezzaCaselle = 1260;
constexpr int PrimaRiga = 480, PassoRighe = 360, AltezzaCasella = 285;
constexpr int LarghezzaGruppi = 3240, AltezzaGruppi = 555;

// What the editor says of each size: its label, with the letter the picture marks it with, and its help line.
struct TestoCampo {
    const char* nome; // of its box, after "Text_", and of its label, after "Label_"
    const char* etichetta;
    const char* aiuto;
};

// Indexed by Campo.
constexpr std::array<TestoCampo, 16> TestiCampi = {{
    {"Larghezza", "Larghezza (W):", "Inserire la larghezza W del condotto in [mm]."},
    {"Altezza", "Altezza (H):", "Inserire l'altezza H del condotto in [mm]."},
    {"Diametro", "Diametro (D):", "Inserire il diametro D del condotto in [mm]."},
    {"Larghezza2", "Larghezza (w):", "Inserire la larghezza w della seconda bocca o della derivazione in [mm]."},
    {"Altezza2", "Altezza (h):", "Inserire l'altezza h della seconda bocca o della derivazione in [mm]."},
    {"Diametro2", "Diametro (d):", "Inserire il diametro d della seconda bocca o della derivazione in [mm]."},
    {"Lunghezza", "Lunghezza (L):", "Inserire la lunghezza L del pezzo in [mm]."},
    {"RaggioInterno",
     "Raggio interno (Ri):", "Inserire il raggio interno Ri della curva in [mm]; 0 per una curva a spigolo vivo."},
    {"RaggioAsse",
     "Raggio d'asse (Rc):", "Inserire il raggio Rc dell'asse della curva in [mm], almeno metà del diametro."},
    {"Angolo", "Angolo (\u03B8):", "Inserire l'angolo \u03B8 della curva in gradi, da 1 a 180."},
    {"Segmenti", "Pezzi (n):", "0 per una curva liscia, oppure il numero n dei pezzi saldati, da 2 a 15."},
    {"Spostamento", "Spostamento (e):", "Inserire lo spostamento e dell'asse della seconda bocca in [mm]."},
    {"Direzione", "Spostata:", "Scegliere verso quale lato si sposta la seconda bocca."},
    {"Stacco", "Stacco (m):", "Inserire la lunghezza m della derivazione fuori dal condotto in [mm]."},
    {"Bordo", "Bordo (s):", "Inserire l'altezza s del bordo che calza sul condotto in [mm]."},
    {"Collare", "Collare (a):", "Inserire la lunghezza a del collare di ogni bocca in [mm]; di solito 50."},
}};
static_assert(TestiCampi.size() == CampiPezzo.size());

constexpr const char* AiutoQuantita =
    "Quanti pezzi uguali conta la riga: peso, isolamento e giunti contano tante volte.";
constexpr const char* AiutoNota = "Una nota facoltativa per la riga: il locale, il tratto (per esempio \"Cucina\").";

const TestoCampo& testi(Campo campo) { return TestiCampi[static_cast<std::size_t>(campo)]; }

// The name of a field as the messages give it: "Larghezza dello stacco".
QString nomeCampo(const DescrizioneTipo& tipo, Campo campo) {
    const DescrizioneCampo& c = descrizione(campo);
    return daTesto(std::string(c.nome) + std::string(c.secondaBocca ? tipo.secondaBocca : std::string_view()));
}

// Sizes that must be above zero show nothing rather than a 0 the user would have to delete.
bool vuotoSeZero(Campo campo) {
    return campo != Campo::RaggioInterno && campo != Campo::Collare && campo != Campo::Segmenti;
}

// The directions a kind offers: an offset must move one way or the other.
std::vector<Direzione> direzioni(TipoPezzo tipo) {
    if (tipo == TipoPezzo::Salto)
        return {Direzione::Altezza, Direzione::Larghezza};
    return {Direzione::Centrata, Direzione::Altezza, Direzione::Larghezza};
}

std::array<std::pair<const char*, const char*>, 2> opzioniMontaggio(TipoPezzo tipo) {
    if (montaggioCircolare(tipo))
        return {{{"N", "Niples"}, {"F", "Flangia"}}};
    return {{{"B", "Baionetta"}, {"F", "Flangia"}}};
}

constexpr std::array<std::pair<const char*, const char*>, 2> OpzioniIsolamento = {{{"N", "No"}, {"S", "S\u00EC"}}};

// The last fitting of the kind above the row being made, whose sizes the editor proposes.
std::optional<Pezzo> precedente(const Computo& c, TipoPezzo tipo) {
    const int prima = c.Modalita == ModalitaNuovo && c.Inserimento > 0 ? c.Inserimento : c.Indice;
    for (int n = std::min(prima, c.NumTronchi + 1) - 1; n >= 1; --n)
        if (const auto& pezzo = c.Tronchi[n].PezzoSpeciale; pezzo && pezzo->tipo == tipo)
            return pezzo;
    return std::nullopt;
}

} // namespace

EditorPezzo::EditorPezzo(TipoPezzo tipo, QWidget* principale) : DialogoRiga(principale), tipo_(descrizione(tipo)) {
    setObjectName(QStringLiteral("EditorPezzo"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setWindowIcon(iconaRighelli());
    creaControlli();
    carica();
    caselle_.front().controllo->setFocus();
}

void EditorPezzo::creaControlli() {
    auto* anteprima = new QLabel(this);
    anteprima->setObjectName(QStringLiteral("Picture_Anteprima"));
    anteprima->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    anteprima->setLineWidth(2);
    anteprima->setAlignment(Qt::AlignCenter);
    anteprima->setAutoFillBackground(true);
    QPalette bianco = anteprima->palette();
    bianco.setColor(QPalette::Window, Qt::white);
    anteprima->setPalette(bianco);
    anteprima->setPixmap(QPixmap(QStringLiteral(":/anteprime/pezzi/") + daTesto(std::string(tipo_.nome))));
    posiziona(anteprima, PosizioneAnteprima);

    aiuto_ = new QLabel(this);
    aiuto_->setObjectName(QStringLiteral("Label_Descrizione"));
    aiuto_->setFrameStyle(QFrame::Box | QFrame::Plain);
    aiuto_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    aiuto_->setWordWrap(true);
    aiuto_->setMargin(2);
    posiziona(aiuto_, PosizioneAiuto);

    auto* nome = new QLabel(daTesto(std::string(tipo_.nome)), this);
    nome->setObjectName(QStringLiteral("Label_Pezzo"));
    nome->setFont(carattere(QStringLiteral("Times New Roman"), 15, true, true));
    QPalette blu = nome->palette();
    blu.setColor(QPalette::WindowText, QColor(0, 0, 255));
    nome->setPalette(blu);
    posiziona(nome, PosizioneNome);

    int y = PrimaRiga;
    const auto riga = [this, &y](const char* nome, const char* etichetta, QWidget* controllo) {
        aggiungiEtichetta(this, QStringLiteral("Label_") + QString::fromUtf8(nome), etichetta,
                          {XEtichette, y, LarghezzaEtichette, AltezzaCasella});
        controllo->setObjectName(QStringLiteral("Text_") + QString::fromUtf8(nome));
        posiziona(controllo, {XCaselle, y, LarghezzaCaselle, AltezzaCasella});
        controllo->installEventFilter(this);
        y += PassoRighe;
    };
    for (Campo campo : tipo_.campi) {
        QWidget* controllo = nullptr;
        if (campo == Campo::Direzione) {
            auto* elenco = new QComboBox(this);
            for (Direzione direzione : direzioni(tipo_.tipo))
                elenco->addItem(daTesto(std::string(quintavo::nome(direzione))), static_cast<int>(direzione));
            controllo = elenco;
        } else {
            controllo = new QLineEdit(this);
        }
        riga(testi(campo).nome, testi(campo).etichetta, controllo);
        caselle_.push_back({campo, controllo});
    }
    quantita_ = new QLineEdit(this);
    riga("Quantita", "Quantit\u00E0:", quantita_);

    y += PassoRighe / 3;
    for (auto [gruppo, testoGruppo, bottoni, opzioni] :
         {std::tuple{"Frame_Montaggio", "Montaggio", &montaggio_, opzioniMontaggio(tipo_.tipo)},
          std::tuple{"Frame_Isolamento", "Isolamento", &isolamento_, OpzioniIsolamento}}) {
        auto* cornice = new QGroupBox(QString::fromUtf8(testoGruppo), this);
        cornice->setObjectName(QString::fromUtf8(gruppo));
        impostaCornice(cornice);
        posiziona(cornice, {XEtichette, y, LarghezzaGruppi, AltezzaGruppi});
        std::array<BottoneGruppo*, 2> coppia{};
        for (std::size_t i = 0; i < 2; ++i) {
            coppia[i] = new BottoneGruppo(QString::fromUtf8(opzioni[i].second), cornice);
            coppia[i]->setObjectName(QStringLiteral("Option_") + QString::fromUtf8(opzioni[i].second));
            coppia[i]->setProperty("codice", QString::fromUtf8(opzioni[i].first));
            posiziona(coppia[i], {240 + static_cast<int>(i) * 1560, 240, 1335, 255});
            (*bottoni)[i] = coppia[i];
        }
        coppia[0]->accoppia(coppia[1]);
        y += AltezzaGruppi + 120;
    }

    for (auto [testo, nomePulsante, x, azione] :
         {std::tuple{"OK", "Command_OK", XEtichette, &EditorPezzo::conferma},
          std::tuple{"Annulla", "Command_Annulla", XEtichette + LarghezzaGruppi - 1095,
                     static_cast<void (EditorPezzo::*)()>(&EditorPezzo::annulla)}}) {
        auto* pulsante = new QPushButton(QString::fromUtf8(testo), this);
        pulsante->setObjectName(QString::fromUtf8(nomePulsante));
        pulsante->setAutoDefault(false);
        posiziona(pulsante, {x, y, 1095, 375});
        connect(pulsante, &QPushButton::clicked, this, azione);
    }
    ok_ = findChild<QPushButton*>(QStringLiteral("Command_OK"));
    // The description's line goes under both columns, however few boxes the kind has.
    y = std::max(y + 375 + 240, PosizioneNome.top + PosizioneNome.height + 120);

    // The description comes last for Tab, after the buttons, as in the section editors; Alt+D reaches it at once.
    nota_ = new QLineEdit(this);
    nota_->setObjectName(QStringLiteral("Text_Descrizione"));
    posiziona(nota_, {1560, y, XEtichette + LarghezzaGruppi - 1560, 285});
    nota_->installEventFilter(this);
    aggiungiEtichetta(this, QStringLiteral("Label_DescrizioneTronco"), "&Descrizione:", {360, y + 30, 1095, 255})
        ->setBuddy(nota_);
    setFixedSize(inPixel({0, 0, LarghezzaFinestra, y + 285 + 360}).size());
}

// The sizes of the fitting itself (a change), or of the last fitting of the kind above the row, or the kind's
// defaults; the joint and insulation likewise, else those of the row it follows.
void EditorPezzo::carica() {
    const Computo& c = programma().computo;
    const bool nuovo = c.Modalita == ModalitaNuovo;
    const int riga = nuovo && c.Inserimento > 0 ? c.Inserimento : c.Indice;
    setWindowTitle(
        QStringLiteral("%1 - %2 n. %3")
            .arg(daTesto(std::string(tipo_.nome)), nuovo ? QStringLiteral("Nuovo pezzo") : QStringLiteral("Pezzo"))
            .arg(riga));
    const Tronco& slot = c.Tronchi[c.Indice];
    Pezzo pezzo{.tipo = tipo_.tipo, .montaggio = opzioniMontaggio(tipo_.tipo)[0].first, .isolamento = "N"};
    if (!nuovo && slot.PezzoSpeciale)
        pezzo = *slot.PezzoSpeciale;
    else if (const auto prima = precedente(c, tipo_.tipo))
        pezzo = *prima;
    for (const Casella& casella : caselle_) {
        if (auto* elenco = qobject_cast<QComboBox*>(casella.controllo)) {
            elenco->setCurrentIndex(std::max(0, elenco->findData(static_cast<int>(pezzo.direzione))));
            continue;
        }
        const double valore =
            casella.campo == Campo::Segmenti ? pezzo.segmenti : pezzo.*descrizione(casella.campo).valore;
        if (valore != 0 || !vuotoSeZero(casella.campo))
            static_cast<QLineEdit*>(casella.controllo)->setText(testoVirgola(valore));
    }
    quantita_->setText(QString::number(pezzo.quantita));
    for (auto [bottoni, codice] : {std::pair{&montaggio_, pezzo.montaggio}, std::pair{&isolamento_, pezzo.isolamento}})
        (*bottoni)[(*bottoni)[1]->property("codice").toString().toStdString() == codice ? 1 : 0]->setChecked(true);
    if (!nuovo)
        nota_->setText(daTesto(testo(slot.Descrizione)));
}

// The fitting the boxes describe, or nothing after telling the user which box holds no number.
std::optional<Pezzo> EditorPezzo::letto() {
    Pezzo pezzo;
    pezzo.tipo = tipo_.tipo;
    const auto rifiuta = [this](QWidget* controllo, const QString& messaggio) {
        avvisa(this, messaggio);
        controllo->setFocus(Qt::OtherFocusReason);
        return std::nullopt;
    };
    for (const Casella& casella : caselle_) {
        if (auto* elenco = qobject_cast<QComboBox*>(casella.controllo)) {
            pezzo.direzione = static_cast<Direzione>(elenco->currentData().toInt());
            continue;
        }
        const auto numero = typedNumber(static_cast<QLineEdit*>(casella.controllo)->text().toStdString());
        if (!numero)
            return rifiuta(casella.controllo,
                           nomeCampo(tipo_, casella.campo) + QStringLiteral(": scrivere un numero."));
        if (casella.campo != Campo::Segmenti)
            pezzo.*descrizione(casella.campo).valore = *numero;
        else if (*numero == std::floor(*numero) && std::fabs(*numero) < 1000)
            pezzo.segmenti = static_cast<int>(*numero);
        else
            return rifiuta(casella.controllo, QStringLiteral("Segmenti: scrivere un numero intero."));
    }
    const auto quantita = typedNumber(quantita_->text().toStdString());
    if (!quantita || *quantita != std::floor(*quantita) || *quantita < 1 || *quantita > 9999)
        return rifiuta(quantita_, QStringLiteral("Quantit\u00E0: scrivere un numero intero da 1 a 9999."));
    pezzo.quantita = static_cast<int>(*quantita);
    pezzo.montaggio = montaggio_[montaggio_[1]->isChecked() ? 1 : 0]->property("codice").toString().toStdString();
    pezzo.isolamento = isolamento_[isolamento_[1]->isChecked() ? 1 : 0]->property("codice").toString().toStdString();
    if (const auto problema = controllaPezzo(pezzo)) {
        // A row too large for its quantity is told at the quantity.
        QWidget* fuoco = problema->valore == ProblemaPezzo::Valore::Quantita ? quantita_ : caselle_.front().controllo;
        for (const Casella& casella : caselle_)
            if (problema->valore == ProblemaPezzo::Valore::Misura && casella.campo == problema->campo)
                fuoco = casella.controllo;
        return rifiuta(fuoco, daTesto(problema->messaggio()) + QLatin1Char('.'));
    }
    return pezzo;
}

void EditorPezzo::conferma() {
    const std::optional<Pezzo> pezzo = letto();
    if (!pezzo)
        return;
    const QString nota = nota_->text().simplified();
    confermaPezzo(programma().computo, *pezzo,
                  nota.isEmpty() ? std::nullopt : std::optional<std::string>(nota.toStdString()));
    accetta();
}

// The help line follows the focus; typing replaces a box's old value.
bool EditorPezzo::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        const char* aiuto = watched == quantita_ ? AiutoQuantita : watched == nota_ ? AiutoNota : nullptr;
        for (const Casella& casella : caselle_)
            if (watched == casella.controllo)
                aiuto = testi(casella.campo).aiuto;
        if (aiuto)
            aiuto_->setText(QString::fromUtf8(aiuto));
        if (auto* box = qobject_cast<QLineEdit*>(watched))
            box->selectAll();
    }
    return QDialog::eventFilter(watched, event);
}

// As in the section editors: Enter moves to the next field, landing on the selected button of each group, or
// presses the focused button; from the insulation it goes to OK. Escape is Annulla.
void EditorPezzo::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        !(event->modifiers() & Qt::ControlModifier)) {
        if (auto* pulsante = qobject_cast<QPushButton*>(focusWidget()))
            pulsante->click();
        else if (focusWidget() == nota_)
            ok_->setFocus(Qt::OtherFocusReason);
        else
            focusNextChild();
        return;
    }
    if (event->key() == Qt::Key_Escape)
        return annulla();
    QDialog::keyPressEvent(event);
}

} // namespace quintavo
