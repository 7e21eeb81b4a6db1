// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/editors/editor_tronco.h"

#include "common/numbers.h"
#include "computation/elabora.h"
#include "desktop/testi.h"
#include "forms/documento/documento_computo.h"
#include "forms/widgets/messages.h"
#include "forms/widgets/number_texts.h"
#include "operations/operazioni.h"

#include <algorithm>
#include <cmath>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <utility>
#include <variant>

namespace quintavo {

namespace {

// The frame as the section editors have always placed it; the row's description takes a line of its own under the
// designed dialog.
DisposizioneCornice disposizione(const DescrizioneEditor& descrizione) {
    return {Qt::AlignLeft | Qt::AlignTop, {360, 2880, 3495, 615},  descrizione.nomeCanale,  20.4,
            Qt::AlignLeft | Qt::AlignTop, {360, 3600, 3615, 495},  {4320, 3720, 1095, 375}, {5880, 3720, 1095, 375},
            {360, 4290, 1095, 255},       {1560, 4260, 5415, 285}, {0, 0, 7332, 4800}};
}

// The mask colour of the duct pictures, pure green, as a colour number.
constexpr quint32 ColoreMaschera = 65280;
// The canvas without a dimension mark, in both picture sets.
const QString TelaBianca = QStringLiteral("Bianco");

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
    : EditorRiga(documento, principale), descrizione_(descrizione), immagini_(descrizione.forma) {
    setObjectName(QString::fromUtf8(descrizione.nome));
    std::vector<QWidget*> ordineTab;
    for (const CasellaMisura& c : descrizione_.caselle) {
        auto* etichetta = new QLabel(QString::fromUtf8(c.testoEtichetta), this);
        etichetta->setObjectName(QString::fromUtf8(c.nomeEtichetta));
        etichetta->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        posiziona(etichetta, c.posizioneEtichetta);
        auto* casella = new QLineEdit(this);
        casella->setObjectName(QString::fromUtf8(c.nome));
        posiziona(casella, c.posizione);
        caselle_.push_back(casella);
        ordineTab.push_back(casella);
    }
    creaCornice(disposizione(descrizione_), QString::fromUtf8(descrizione_.testoCanale), std::move(ordineTab),
                descrizione_.montaggio, descrizione_.isolamento);
    carica();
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
    const Tronco& dimensioni = nuovo && genere(*origine) == descrizione_.altraForma ? c.Tronchi[0] : *origine;

    for (std::size_t i = 0; i < caselle_.size(); ++i) {
        const MisuraTronco& misura = *descrizione_.caselle[i].misura;
        const std::optional<double>& valore =
            (misura.campo == &Tronco::Lunghezza ? *origine : dimensioni).*misura.campo;
        if (valore)
            caselle_[i]->setText(testoVirgola(*valore));
    }
    montaggio_.scegli(origine->Montaggio);
    isolamento_.scegli(origine->Isolamento);
    caricaNota(c);
}

void EditorTronco::mostraAnteprima(const QString& tela, bool flangia, bool isolato, const char* aiuto) {
    anteprima_->setPixmap(
        QPixmap::fromImage(immagini_.overlay(tela, chiaveCondotto(descrizione_.forma, flangia, isolato))));
    mostraAiuto(aiuto);
}

// The preview follows the field that receives the focus. A box shows its dimension with the selected joint and
// insulation; an option button shows the choice it stands for, selected or not yet, with the other group's
// selection.
void EditorTronco::arrivo(QWidget* controllo) {
    const bool flangia = montaggio_.secondaScelta();
    const bool isolato = isolamento_.secondaScelta();
    for (std::size_t i = 0; i < caselle_.size(); ++i)
        if (controllo == caselle_[i])
            return mostraAnteprima(QString::fromUtf8(descrizione_.caselle[i].tela), flangia, isolato,
                                   descrizione_.caselle[i].aiuto);
    if (controllo == nota_)
        return mostraAnteprima(TelaBianca, flangia, isolato, AiutoNota);
    for (std::size_t i = 0; i < 2; ++i) {
        if (controllo == montaggio_.bottoni[i])
            mostraAnteprima(TelaBianca, i == 1, isolato, descrizione_.montaggio.opzioni[i].aiuto);
        if (controllo == isolamento_.bottoni[i])
            mostraAnteprima(TelaBianca, flangia, i == 1, descrizione_.isolamento.opzioni[i].aiuto);
    }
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
    tronco.Montaggio = montaggio_.codiceScelto();
    tronco.Isolamento = isolamento_.codiceScelto();
    tronco.Descrizione = notaLetta();
    if (valore(tronco.Lunghezza) < 0 && !confermaLunghezzaNegativa(this, tronco, p.costanti)) {
        caselle_.back()->setFocus(Qt::OtherFocusReason);
        return;
    }
    documento_->confermaRiga([&tronco](Computo& c) { confermaTronco(c, tronco); });
    accetta();
}

} // namespace quintavo
