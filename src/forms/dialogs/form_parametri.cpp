// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/dialogs/form_parametri.h"

#include "common/numbers.h"
#include "desktop/file_su_disco.h"
#include "document/computo.h"
#include "forms/dialogs/riquadri.h"
#include "forms/dialogs/salva_predefiniti.h"
#include "forms/documento/documento_computo.h"
#include "forms/widgets/messages.h"
#include "forms/widgets/number_texts.h"
#include "forms/widgets/twips.h"
#include "operations/operazioni.h"

#include <algorithm>
#include <array>
#include <QDir>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <variant>

namespace quintavo {

namespace {

// Where a box's value lives in the parameter set as a whole.
using Valore = std::variant<double Costanti::*, double Ricorrenti::*, double FileParametri::*>;

// A reference into parametri, const with it.
template <class Parametri> auto& valoreIn(Parametri& parametri, const Valore& valore) {
    if (const auto* campo = std::get_if<double Costanti::*>(&valore))
        return parametri.costanti.**campo;
    if (const auto* campo = std::get_if<double Ricorrenti::*>(&valore))
        return parametri.ricorrenti.**campo;
    return parametri.*std::get<double FileParametri::*>(valore);
}

// The least value a box takes. The computation cannot use at zero or below: the mounting distances, which every
// section's length is divided by, the classes' weights and the class limits, since a limit of zero leaves no class.
// A negative supports percentage would take weight off the estimate.
enum class Minimo { Nessuno, Zero, SopraZero };

Minimo minimoDi(const Valore& valore) {
    if (valore == Valore{&FileParametri::Percentuale})
        return Minimo::Zero;
    if (valore == Valore{&Costanti::ParametroLunghezza} || valore == Valore{&Costanti::ParametroLunghezzaC})
        return Minimo::SopraZero;
    return std::any_of(ClassiSpessore.begin(), ClassiSpessore.end(),
                       [&](const ClasseSpessore& classe) {
                           return valore == Valore{classe.peso} || valore == Valore{classe.parametro} ||
                                  valore == Valore{classe.parametroC};
                       })
               ? Minimo::SopraZero
               : Minimo::Nessuno;
}

constexpr RettangoloTwips Finestra{0, 0, 11880, 8592};

enum class Riquadro { Rettangolare, Circolari, Pesi, Ricorrenti, Varie };

struct Cornice {
    const char* nome;
    const char* titolo;
    RettangoloTwips posizione;
    int primaRiga; // top of the first row of boxes, inside the frame: below the headings where there are some
};

// In the order of Riquadro.
constexpr Cornice Cornici[] = {
    {"Frame_Rettangolare", "Rettangolare", {720, 240, 2535, 3132}, 720},
    {"Frame_Circolari", "Circolari", {4200, 240, 6375, 3132}, 720},
    {"Frame_Pesi", "Pesi", {720, 3480, 5775, 2772}, 570},
    {"Frame_Ricorrenti", "Ricorrenti", {7320, 3480, 3255, 2772}, 570},
    {"Frame_Varie", "Varie", {720, 6360, 4095, 1575}, 360},
};

// A column of boxes in a frame, with the rows' labels at its left and the units at the right of the boxes.
struct Colonna {
    Riquadro riquadro;
    const char* intestazione; // over the boxes; nullptr: none
    int xEtichette;
    int larghezzaEtichette; // 0: the rows go by the labels of the first column of the frame
    int xCaselle;
    int larghezzaUnita;
};

enum NumeroColonna {
    ColonnaRettangolare,
    ColonnaDiametri,
    ColonnaNiples,
    ColonnaSpessoriFlangia,
    ColonnaLarghezzeFlangia,
    ColonnaPesi,
    ColonnaAltriPesi,
    ColonnaRicorrenti,
    ColonnaVarie,
};

// In the order of NumeroColonna.
constexpr Colonna Colonne[] = {
    {Riquadro::Rettangolare, "Fino a diametro", 360, 480, 960, 300},
    {Riquadro::Circolari, "Fino a diametro", 360, 480, 960, 300},
    {Riquadro::Circolari, "Lunghezza Niples", 0, 0, 2340, 300},
    {Riquadro::Circolari, "Spessore Flangia", 0, 0, 3720, 300},
    {Riquadro::Circolari, "Larghezza Flangia", 0, 0, 5100, 300},
    {Riquadro::Pesi, "Peso", 360, 480, 960, 525},
    {Riquadro::Pesi, "Peso", 2640, 1095, 3840, 810},
    {Riquadro::Ricorrenti, nullptr, 360, 1020, 1440, 300},
    {Riquadro::Varie, nullptr, 360, 1830, 2280, 300},
};

struct Casella {
    const char* campo; // the box is Text_<campo>
    NumeroColonna colonna;
    int riga;
    const char* etichetta;
    const char* unita;
    Valore valore;
};

// The 49 boxes, bound to their values; the focus follows this order.
const Casella Caselle[] = {
    {"Parametro1", ColonnaRettangolare, 0, " 6/10", "mm", &Costanti::Parametro1},
    {"Parametro2", ColonnaRettangolare, 1, " 8/10", "mm", &Costanti::Parametro2},
    {"Parametro3", ColonnaRettangolare, 2, "10/10", "mm", &Costanti::Parametro3},
    {"Parametro4", ColonnaRettangolare, 3, "12/10", "mm", &Costanti::Parametro4},
    {"Parametro5", ColonnaRettangolare, 4, "15/10", "mm", &Costanti::Parametro5},
    {"Parametro6", ColonnaRettangolare, 5, "20/10", "mm", &Costanti::Parametro6},

    {"ParametroC1", ColonnaDiametri, 0, " 6/10", "mm", &Costanti::ParametroC1},
    {"ParametroC2", ColonnaDiametri, 1, " 8/10", "mm", &Costanti::ParametroC2},
    {"ParametroC3", ColonnaDiametri, 2, "10/10", "mm", &Costanti::ParametroC3},
    {"ParametroC4", ColonnaDiametri, 3, "12/10", "mm", &Costanti::ParametroC4},
    {"ParametroC5", ColonnaDiametri, 4, "15/10", "mm", &Costanti::ParametroC5},
    {"ParametroC6", ColonnaDiametri, 5, "20/10", "mm", &Costanti::ParametroC6},
    {"Niples1", ColonnaNiples, 0, " 6/10", "mm", &Costanti::Niples1},
    {"Niples2", ColonnaNiples, 1, " 8/10", "mm", &Costanti::Niples2},
    {"Niples3", ColonnaNiples, 2, "10/10", "mm", &Costanti::Niples3},
    {"Niples4", ColonnaNiples, 3, "12/10", "mm", &Costanti::Niples4},
    {"Niples5", ColonnaNiples, 4, "15/10", "mm", &Costanti::Niples5},
    {"Niples6", ColonnaNiples, 5, "20/10", "mm", &Costanti::Niples6},
    {"SFlangia1", ColonnaSpessoriFlangia, 0, " 6/10", "mm", &Costanti::SFlangia1},
    {"SFlangia2", ColonnaSpessoriFlangia, 1, " 8/10", "mm", &Costanti::SFlangia2},
    {"SFlangia3", ColonnaSpessoriFlangia, 2, "10/10", "mm", &Costanti::SFlangia3},
    {"SFlangia4", ColonnaSpessoriFlangia, 3, "12/10", "mm", &Costanti::SFlangia4},
    {"SFlangia5", ColonnaSpessoriFlangia, 4, "15/10", "mm", &Costanti::SFlangia5},
    {"SFlangia6", ColonnaSpessoriFlangia, 5, "20/10", "mm", &Costanti::SFlangia6},
    {"LFlangia1", ColonnaLarghezzeFlangia, 0, " 6/10", "mm", &Costanti::LFlangia1},
    {"LFlangia2", ColonnaLarghezzeFlangia, 1, " 8/10", "mm", &Costanti::LFlangia2},
    {"LFlangia3", ColonnaLarghezzeFlangia, 2, "10/10", "mm", &Costanti::LFlangia3},
    {"LFlangia4", ColonnaLarghezzeFlangia, 3, "12/10", "mm", &Costanti::LFlangia4},
    {"LFlangia5", ColonnaLarghezzeFlangia, 4, "15/10", "mm", &Costanti::LFlangia5},
    {"LFlangia6", ColonnaLarghezzeFlangia, 5, "20/10", "mm", &Costanti::LFlangia6},

    {"Peso6", ColonnaPesi, 0, " 6/10", "kg/mq", &Costanti::Peso6},
    {"Peso8", ColonnaPesi, 1, " 8/10", "kg/mq", &Costanti::Peso8},
    {"Peso10", ColonnaPesi, 2, "10/10", "kg/mq", &Costanti::Peso10},
    {"Peso12", ColonnaPesi, 3, "12/10", "kg/mq", &Costanti::Peso12},
    {"Peso15", ColonnaPesi, 4, "15/10", "kg/mq", &Costanti::Peso15},
    {"Peso20", ColonnaPesi, 5, "20/10", "kg/mq", &Costanti::Peso20},
    {"PesoFerro", ColonnaAltriPesi, 0, "Ferro", "kg/dmc", &Costanti::PesoFerro},
    {"PesoBaionetta", ColonnaAltriPesi, 1, "Baionetta", "kg/m", &Costanti::PesoBaionetta},
    {"PesoFlangia20", ColonnaAltriPesi, 2, "Flangia 20", "kg/m", &Costanti::PesoFlangia20},
    {"PesoFlangia30", ColonnaAltriPesi, 3, "Flangia 30", "kg/m", &Costanti::PesoFlangia30},
    {"PesoBulloni", ColonnaAltriPesi, 4, "Bulloni/Angoli", "kg/8angoli", &Costanti::PesoBulloni},

    {"Larghezza", ColonnaRicorrenti, 0, "Larghezza", "mm", &Ricorrenti::Larghezza},
    {"Altezza", ColonnaRicorrenti, 1, "Altezza", "mm", &Ricorrenti::Altezza},
    {"Diametro", ColonnaRicorrenti, 2, "Diametro", "mm", &Ricorrenti::Diametro},
    {"Lunghezza", ColonnaRicorrenti, 3, "Lunghezza", "m", &Ricorrenti::Lunghezza},
    {"Percentuale", ColonnaRicorrenti, 4, "Percentuale", "%", &FileParametri::Percentuale},

    {"ParametroLunghezza", ColonnaVarie, 0, "Montaggio Rettangolari", "m", &Costanti::ParametroLunghezza},
    {"ParametroLunghezzaC", ColonnaVarie, 1, "Montaggio Circolari", "m", &Costanti::ParametroLunghezzaC},
    {"Flangia20", ColonnaVarie, 2, "Flangia 20 fino a", "mm", &Costanti::Flangia20},
};

// A heading may take two lines, centred over its boxes.
constexpr int LarghezzaIntestazione = 1065;

const Colonna& colonnaDi(const Casella& casella) { return Colonne[casella.colonna]; }
const Cornice& corniceDi(const Colonna& colonna) { return Cornici[int(colonna.riquadro)]; }

// The box's heading and label, as the messages name it: "Peso 8/10", "Montaggio Rettangolari".
QString titoloCasella(const Casella& casella) {
    const QString etichetta = QString::fromUtf8(casella.etichetta).trimmed();
    const char* intestazione = colonnaDi(casella).intestazione;
    return intestazione ? QString::fromUtf8(intestazione) + QLatin1Char(' ') + etichetta : etichetta;
}

// The same with the frame where another box has the same heading and label: "Fino a diametro 6/10 (Circolari)".
QString nomeCasella(const Casella& casella) {
    const QString titolo = titoloCasella(casella);
    const auto uguali = std::count_if(std::begin(Caselle), std::end(Caselle),
                                      [&](const Casella& c) { return titoloCasella(c) == titolo; });
    return uguali > 1 ? QStringLiteral("%1 (%2)").arg(titolo, QString::fromUtf8(corniceDi(colonnaDi(casella)).titolo))
                      : titolo;
}

} // namespace

Form_Parametri::Form_Parametri(DocumentoComputo& documento, const QString& cartellaProgramma, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      documento_(documento), serie_(documento.nuovaSerie()), cartellaProgramma_(cartellaProgramma),
      area_(new QWidget(this)) {
    setObjectName(QStringLiteral("Form_Parametri"));
    area_->resize(inPixel(Finestra).size());
    setWindowTitle(QStringLiteral("Paramentri"));
    creaCaselle();
    creaComandi();

    const Programma& p = documento_.programma();
    riempiCaselle(parametriDi(p.costanti, p.computo));

    // Restored from maximised, the window stands at its designed size in the middle of the screen.
    resize(inPixel(Finestra).size());
    move(screen()->availableGeometry().center() - rect().center());
    setWindowState(Qt::WindowMaximized);
}

void Form_Parametri::creaCaselle() {
    std::array<QGroupBox*, std::size(Cornici)> cornici{};
    for (std::size_t i = 0; i < std::size(Cornici); ++i)
        cornici[i] = aggiungiCornice(area_, Cornici[i].nome, Cornici[i].titolo, Cornici[i].posizione);

    for (std::size_t i = 0; i < std::size(Colonne); ++i) {
        const Colonna& colonna = Colonne[i];
        if (colonna.intestazione)
            aggiungiIntestazione(cornici[std::size_t(colonna.riquadro)],
                                 QStringLiteral("Label_Intestazione%1").arg(i + 1), colonna.intestazione,
                                 colonna.xCaselle, corniceDi(colonna).primaRiga, LarghezzaIntestazione);
    }

    for (const Casella& c : Caselle) {
        const Colonna& colonna = colonnaDi(c);
        const int y = corniceDi(colonna).primaRiga + c.riga * PassoRigheCaselle;
        caselle_.push_back(aggiungiCasella(
            cornici[std::size_t(colonna.riquadro)], QString::fromUtf8(c.campo), c.etichetta, c.unita,
            {colonna.xEtichette, colonna.larghezzaEtichette, colonna.xCaselle, y, colonna.larghezzaUnita}));
    }
}

void Form_Parametri::creaComandi() {
    soloFile_ = aggiungi<QRadioButton>(area_, QStringLiteral("Option_SoloFile"), "Salva solo nel File corrente",
                                       {7920, 6720, 2400, 285});
    predefinite_ = aggiungi<QRadioButton>(area_, QStringLiteral("Option_Predefinite"), "Salva come predefinite",
                                          {7920, 7080, 2400, 285});
    soloFile_->setChecked(true);

    // Plain buttons in a plain window: Enter presses none of them.
    connect(aggiungi<QPushButton>(area_, QStringLiteral("Command_Ripristina"), "Ripristina Predefiniti",
                                  {5280, 7560, 1935, 375}),
            &QPushButton::clicked, this, &Form_Parametri::ripristina);
    connect(aggiungi<QPushButton>(area_, QStringLiteral("Command_Annulla"), "Annulla", {7920, 7560, 1215, 375}),
            &QPushButton::clicked, this, &QWidget::close);
    connect(aggiungi<QPushButton>(area_, QStringLiteral("Command_OK"), "OK", {9360, 7560, 1215, 375}),
            &QPushButton::clicked, this, &Form_Parametri::ok);
}

void Form_Parametri::riempiCaselle(const FileParametri& parametri) {
    for (std::size_t i = 0; i < caselle_.size(); ++i)
        caselle_[i]->setText(testoVirgola(valoreIn(parametri, Caselle[i].valore)));
}

// A box that holds anything but one number, or a value the computation cannot use, is refused, named with what it
// expects; the values in force, which the dialog opened with, give the example.
bool Form_Parametri::leggiCaselle(FileParametri& parametri) {
    const FileParametri inVigore = parametriDi(documento_.programma().costanti, documento_.computo());
    for (std::size_t i = 0; i < caselle_.size(); ++i) {
        const Casella& casella = Caselle[i];
        const Minimo minimo = minimoDi(casella.valore);
        const auto ammesso = [minimo](std::optional<double> numero) {
            return numero && (minimo == Minimo::Nessuno || *numero > 0 || (minimo == Minimo::Zero && *numero == 0));
        };
        const auto numero = typedNumber(caselle_[i]->text().toStdString());
        if (!ammesso(numero)) {
            const double esempio = valoreIn(inVigore, casella.valore);
            const QString quale = minimo == Minimo::SopraZero ? QStringLiteral(" maggiore di 0")
                                  : minimo == Minimo::Zero    ? QStringLiteral(" non negativo")
                                                              : QString();
            avvisa(this,
                   QStringLiteral("%1: scrivere un numero%2 in %3%4.\nI parametri non sono stati modificati.")
                       .arg(nomeCasella(casella), quale, QString::fromUtf8(casella.unita),
                            ammesso(esempio) ? QStringLiteral(", per esempio ") + testoVirgola(esempio) : QString()));
            caselle_[i]->setFocus();
            caselle_[i]->selectAll();
            return false;
        }
        valoreIn(parametri, casella.valore) = *numero;
    }
    return true;
}

void Form_Parametri::ok() {
    FileParametri parametri = parametriDi(documento_.programma().costanti, documento_.computo());
    if (!leggiCaselle(parametri))
        return;
    if (predefinite_->isChecked())
        salvaComePredefiniti(parametri);
    RisultatoCalcolo risultato;
    documento_.esegui(
        QStringLiteral("Parametri"), [&](Programma& p) { risultato = accettaParametri(p, parametri); }, serie_);
    if (!risultato.ok())
        avvisa(this, QString::fromStdString(risultato.messaggio()));
    close();
}

void Form_Parametri::salvaComePredefiniti(const FileParametri& parametri) {
    quintavo::salvaComePredefiniti(this, cartellaProgramma_,
                                   {QString::fromUtf8(NomeFileCostanti), QStringLiteral("parametri")},
                                   caratteriPersiFileParametri(parametri), scriviFileParametri(parametri));
}

// Escape closes the window as Annulla does, from any box; the values stay as they were.
void Form_Parametri::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape)
        close();
    else
        QWidget::keyPressEvent(event);
}

// Maximised, the window keeps its designed layout in its middle.
void Form_Parametri::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    area_->move(std::max(0, (width() - area_->width()) / 2), std::max(0, (height() - area_->height()) / 2));
}

// The factory values are in force from this moment, whether the dialog then ends with OK or not.
void Form_Parametri::ripristina() {
    const QString percorso = QDir(cartellaProgramma_).filePath(QString::fromUtf8(NomeFileRipristino));
    FileParametri fabbrica;
    if (const auto errore = caricaFileParametri(percorsoFile(percorso), fabbrica)) {
        avvisa(this,
               QString::fromStdString(errore->messaggio) + QStringLiteral("\nI parametri non sono stati modificati."));
        return;
    }
    documento_.esegui(
        QStringLiteral("Parametri"), [&fabbrica](Programma& p) { ripristinaParametri(p, fabbrica); }, serie_);
    riempiCaselle(fabbrica);
}

} // namespace quintavo
