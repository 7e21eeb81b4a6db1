// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/dialogs/form_prezzi.h"

#include "common/decimali.h"
#include "common/numbers.h"
#include "forms/dialogs/riquadri.h"
#include "forms/dialogs/salva_predefiniti.h"
#include "forms/documento/documento_computo.h"
#include "forms/widgets/bottone_gruppo.h"
#include "forms/widgets/messages.h"
#include "forms/widgets/number_texts.h"
#include "forms/widgets/twips.h"
#include "operations/operazioni.h"

#include <algorithm>
#include <array>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace quintavo {

namespace {

constexpr RettangoloTwips Finestra{0, 0, 9600, 6240};

enum class Riquadro { Lamiera, AltriPrezzi, ScontoIva, Condizioni };

struct Cornice {
    const char* nome;
    const char* titolo;
    RettangoloTwips posizione;
    const char* intestazione; // over the boxes; nullptr: none
};

// In the order of Riquadro. The rows of the first three start at the same height, so that they line up.
constexpr Cornice Cornici[] = {
    {"Frame_Lamiera", "Lamiera", {240, 240, 2535, 2772}, "Prezzo"},
    {"Frame_AltriPrezzi", "Altri prezzi", {3000, 240, 3480, 2772}, "Prezzo"},
    {"Frame_ScontoIVA", "Sconto e IVA", {6720, 240, 2640, 2772}, nullptr},
    {"Frame_Condizioni", "Condizioni", {240, 3240, 9120, 1815}, nullptr},
};

// Where the labels, boxes and units of a frame stand.
struct Colonna {
    int xEtichette, larghezzaEtichette, xCaselle, larghezzaUnita;
};

constexpr Colonna Colonne[] = {{360, 480, 960, 525}, {240, 1440, 1800, 525}, {240, 720, 1080, 300}};

// The boxes in the order of CampiPrezzi, which the focus follows.
struct Casella {
    Riquadro riquadro;
    int riga;
    const char* etichetta;
    const char* unita;
};

constexpr std::array<Casella, CampiPrezzi.size()> Caselle = {{
    {Riquadro::Lamiera, 0, " 6/10", "\u20ac/kg"},
    {Riquadro::Lamiera, 1, " 8/10", "\u20ac/kg"},
    {Riquadro::Lamiera, 2, "10/10", "\u20ac/kg"},
    {Riquadro::Lamiera, 3, "12/10", "\u20ac/kg"},
    {Riquadro::Lamiera, 4, "15/10", "\u20ac/kg"},
    {Riquadro::Lamiera, 5, "20/10", "\u20ac/kg"},
    {Riquadro::AltriPrezzi, 0, "Staffaggio", "\u20ac/kg"},
    {Riquadro::AltriPrezzi, 1, "Posa in opera", "\u20ac/kg"},
    {Riquadro::AltriPrezzi, 2, "Isolamento", "\u20ac/mq"},
    {Riquadro::ScontoIva, 0, "Sconto", "%"},
    {Riquadro::ScontoIva, 1, "IVA", "%"},
    // Under the insulation area: the surcharge on the sheet price for the fittings' sheet.
    {Riquadro::AltriPrezzi, 5, "Pezzi speciali +", "%"},
}};

constexpr int PrimaRiga = 570;

bool ePercentuale(const CampoPrezzi& campo) { return campo.massimo == PercentualeMassima; }

// The value as the box shows it and reads it back: a decimal comma, no grouping, prices with two decimals at
// least.
QString testoCasella(std::int64_t valore, const CampoPrezzi& campo) {
    return QString::fromStdString(italianDecimalText(valore, DecimaliPrezzi, ePercentuale(campo) ? 0 : 2, false));
}

} // namespace

Form_Prezzi::Form_Prezzi(DocumentoComputo& documento, const QString& cartellaProgramma, QWidget* parent)
    : QDialog(parent), documento_(documento), cartellaProgramma_(cartellaProgramma) {
    finestraFissa(this, "Form_Prezzi", "Prezzi", Finestra);
    creaControlli();

    const Prezzi& prezzi = documento_.programma().prezzi;
    for (std::size_t i = 0; i < caselle_.size(); ++i)
        caselle_[i]->setText(testoCasella(prezzi.*CampiPrezzi[i].membro, CampiPrezzi[i]));
    (prezzi.Superficie == SuperficieIsolamento::Interna ? interna_ : esterna_)->setChecked(true);
    condizioni_->setPlainText(QString::fromStdString(prezzi.Condizioni));
    // Typing replaces the first price at once.
    caselle_.front()->setFocus();
    caselle_.front()->selectAll();
}

void Form_Prezzi::creaControlli() {
    std::array<QGroupBox*, std::size(Cornici)> cornici{};
    for (std::size_t i = 0; i < std::size(Cornici); ++i) {
        const Cornice& c = Cornici[i];
        cornici[i] = aggiungiCornice(this, c.nome, c.titolo, c.posizione);
        if (c.intestazione)
            aggiungiIntestazione(cornici[i], QStringLiteral("Label_Intestazione%1").arg(i + 1), c.intestazione,
                                 Colonne[i].xCaselle, PrimaRiga);
    }

    // The focus goes down each frame in turn, as the boxes read, whatever their order in the file.
    struct Fermata {
        Riquadro riquadro;
        int riga;
        QWidget* controllo;
    };
    std::vector<Fermata> fermate;
    for (std::size_t i = 0; i < Caselle.size(); ++i) {
        const Casella& c = Caselle[i];
        const Colonna& colonna = Colonne[int(c.riquadro)];
        QGroupBox* cornice = cornici[std::size_t(c.riquadro)];
        const int y = PrimaRiga + c.riga * PassoRigheCaselle;
        auto* casella = aggiungiCasella(
            cornice, daTesto(CampiPrezzi[i].nome), c.etichetta, c.unita,
            {colonna.xEtichette, colonna.larghezzaEtichette, colonna.xCaselle, y, colonna.larghezzaUnita});
        casella->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        caselle_.push_back(casella);
        fermate.push_back({c.riquadro, c.riga, casella});

        // The insulation area goes with the insulation price, on the rows under it.
        if (CampiPrezzi[i].membro == &Prezzi::Isolamento) {
            QGroupBox* altri = cornici[std::size_t(Riquadro::AltriPrezzi)];
            aggiungiEtichetta(altri, QStringLiteral("Label_Superficie"), "Superficie",
                              {colonna.xEtichette, y + PassoRigheCaselle, colonna.larghezzaEtichette, AltezzaCasella});
            const auto superficie = [&](const char* nome, const char* testo, int riga) {
                auto* bottone = new BottoneGruppo(QString::fromUtf8(testo), altri);
                bottone->setObjectName(QString::fromUtf8(nome));
                posiziona(bottone, {colonna.xCaselle, y + riga * PassoRigheCaselle, 1320, AltezzaCasella});
                fermate.push_back({c.riquadro, c.riga + riga, bottone});
                return bottone;
            };
            auto* interna = superficie("Option_SuperficieInterna", "interna", 1);
            auto* esterna = superficie("Option_SuperficieEsterna", "esterna", 2);
            interna->accoppia(esterna);
            interna_ = interna, esterna_ = esterna;
        }
    }

    QGroupBox* testo = cornici[std::size_t(Riquadro::Condizioni)];
    condizioni_ = new QPlainTextEdit(testo);
    condizioni_->setObjectName(QStringLiteral("Text_Condizioni"));
    condizioni_->setTabChangesFocus(true);
    posiziona(condizioni_, {240, 300, 8640, 1155});
    aggiungiEtichetta(testo, QStringLiteral("Label_Condizioni"),
                      "Stampate in fondo al preventivo: validità, pagamento, consegna (al più 12 righe).",
                      {240, 1485, 8640, 255});

    auto* soloFile = aggiungi<QRadioButton>(this, QStringLiteral("Option_SoloFile"), "Salva solo nel File corrente",
                                            {240, 5280, 2400, 285});
    predefiniti_ = aggiungi<QRadioButton>(this, QStringLiteral("Option_Predefiniti"), "Salva come predefiniti",
                                          {240, 5640, 2400, 285});
    soloFile->setChecked(true);

    auto* annulla = aggiungi<QPushButton>(this, QStringLiteral("Command_Annulla"), "Annulla", {6705, 5520, 1215, 375});
    auto* ok = aggiungi<QPushButton>(this, QStringLiteral("Command_OK"), "OK", {8145, 5520, 1215, 375});
    // Enter in a box must not end the dialog: the user goes from box to box.
    for (QPushButton* pulsante : {annulla, ok})
        pulsante->setAutoDefault(false);
    connect(annulla, &QPushButton::clicked, this, &QDialog::reject);
    connect(ok, &QPushButton::clicked, this, &Form_Prezzi::ok);

    std::stable_sort(fermate.begin(), fermate.end(), [](const Fermata& a, const Fermata& b) {
        return std::pair(a.riquadro, a.riga) < std::pair(b.riquadro, b.riga);
    });
    std::vector<QWidget*> ordine;
    for (const Fermata& f : fermate)
        ordine.push_back(f.controllo);
    ordine.insert(ordine.end(), {condizioni_, soloFile, predefiniti_, annulla, ok});
    for (std::size_t i = 1; i < ordine.size(); ++i)
        setTabOrder(ordine[i - 1], ordine[i]);
}

bool Form_Prezzi::leggiControlli(Prezzi& prezzi) {
    for (std::size_t i = 0; i < caselle_.size(); ++i) {
        const CampoPrezzi& campo = CampiPrezzi[i];
        // A box that holds anything but one number is refused as a value out of range.
        const auto numero = typedNumber(caselle_[i]->text().toStdString());
        const auto valore = numero ? valorePrezzi(*numero, campo) : std::nullopt;
        if (!valore) {
            avvisa(this, QStringLiteral("La casella «%1» del riquadro «%2» deve contenere %3.\nI prezzi non sono stati "
                                        "modificati.")
                             .arg(QString::fromUtf8(Caselle[i].etichetta).trimmed(),
                                  QString::fromUtf8(Cornici[int(Caselle[i].riquadro)].titolo),
                                  QString::fromStdString(ammessoIn(campo))));
            caselle_[i]->setFocus();
            caselle_[i]->selectAll();
            return false;
        }
        prezzi.*campo.membro = *valore;
    }
    prezzi.Superficie = interna_->isChecked() ? SuperficieIsolamento::Interna : SuperficieIsolamento::Esterna;

    // The lines as typed, without the empty ones the user may have left at the end.
    QString condizioni = condizioni_->toPlainText().remove(QLatin1Char('\r'));
    while (condizioni.endsWith(QLatin1Char('\n')))
        condizioni.chop(1);
    if (const int righe = int(condizioni.count(QLatin1Char('\n'))) + 1; righe > MassimoRigheCondizioni) {
        avvisa(this, QStringLiteral("Le condizioni possono avere al più %1 righe: ne hanno %2.\nI prezzi non sono "
                                    "stati modificati.")
                         .arg(MassimoRigheCondizioni)
                         .arg(righe));
        condizioni_->setFocus();
        return false;
    }
    prezzi.Condizioni = condizioni.toStdString();
    return true;
}

void Form_Prezzi::ok() {
    Prezzi prezzi = documento_.programma().prezzi;
    if (!leggiControlli(prezzi))
        return;
    if (predefiniti_->isChecked() && !salvaComePredefiniti(prezzi))
        return;
    documento_.esegui(QStringLiteral("Prezzi"), [&prezzi](Programma& p) { accettaPrezzi(p, std::move(prezzi)); });
    accept();
}

// False when the user chose not to save the conditions without the characters PREZZI.INI cannot hold: the dialog
// stays open for them to be changed.
bool Form_Prezzi::salvaComePredefiniti(const Prezzi& prezzi) {
    return quintavo::salvaComePredefiniti(this, cartellaProgramma_, {daTesto(NomeFilePrezzi), QStringLiteral("prezzi")},
                                          caratteriPersiFilePrezzi(prezzi), scriviFilePrezzi(prezzi));
}

} // namespace quintavo
