// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/editors/editor_pezzo.h"

#include "common/numbers.h"
#include "computation/pezzi_speciali.h"
#include "desktop/testi.h"
#include "document/genere.h"
#include "forms/documento/documento_computo.h"
#include "forms/editors/disegno_sviluppo.h"
#include "forms/widgets/messages.h"
#include "forms/widgets/number_texts.h"
#include "forms/widgets/twips.h"
#include "operations/operazioni.h"

#include <algorithm>
#include <cmath>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabBar>
#include <utility>

namespace quintavo {

namespace {

constexpr int LarghezzaFinestra = 7800;
constexpr RettangoloTwips PosizioneAiuto{360, 2760, 3465, 735};
constexpr RettangoloTwips PosizioneNome{360, 3600, 3465, 495};
constexpr RettangoloTwips PosizioneSchede{360, 120, 3465, 345}; // over the picture
// Two columns stand right of the picture, with labels from x 4080 and boxes from x 6060. The
// groups, OK and Annulla also line up on XEtichette.
constexpr int XEtichette = 4080, LarghezzaEtichette = 1920, XCaselle = 6060, LarghezzaCaselle = 1260;
// Each row of the right column stands PassoRighe below the last, so the k-th row, counted from 0,
// has its top at 480 + 360k; the fourth is at 1560.
constexpr int PrimaRiga = 480, PassoRighe = 360, AltezzaCasella = 285;
// Size of each option frame. Both frames start at XEtichette and span the label column and part of
// the box column.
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
// A Campo added without a text here, or a text left over, stops the build, since testi indexes
// this table by the field's number.
static_assert(TestiCampi.size() == CampiPezzo.size());

constexpr const char* AiutoQuantita =
    "Quanti pezzi uguali conta la riga: peso, isolamento e giunti contano tante volte.";

// Casts the field to its position in TestiCampi, so the table must keep the order of Campo.
const TestoCampo& testi(Campo campo) { return TestiCampi[static_cast<std::size_t>(campo)]; }

// The name of a field as the messages give it: "Larghezza dello stacco".
QString nomeCampo(const DescrizioneTipo& tipo, Campo campo) {
    // The kind's words for its second opening are appended only to fields the description marks as
    // belonging to it; other fields keep their bare name.
    const DescrizioneCampo& c = descrizione(campo);
    return daTesto(std::string(c.nome) + std::string(c.secondaBocca ? tipo.secondaBocca : std::string_view()));
}

// Sizes that must be above zero show nothing rather than a 0 the user would have to delete.
bool vuotoSeZero(Campo campo) {
    // These three take 0 as a real value, as the help lines say for the inner radius and the
    // pieces, so their box shows a 0; every other field shows an empty box for 0.
    return campo != Campo::RaggioInterno && campo != Campo::Collare && campo != Campo::Segmenti;
}

// The directions a kind offers: an offset must move one way or the other.
std::vector<Direzione> direzioni(TipoPezzo tipo) {
    // A Salto has no centred choice, so its list opens on Altezza when the stored direction is not
    // in it.
    if (tipo == TipoPezzo::Salto)
        return {Direzione::Altezza, Direzione::Larghezza};
    return {Direzione::Centrata, Direzione::Altezza, Direzione::Larghezza};
}

// The groups' buttons; each group stands where the kind's boxes leave room for it. No help of their own: the help
// line keeps the last field's.
constexpr RettangoloTwips Prima{240, 240, 1335, 255}, Seconda{1800, 240, 1335, 255};
// The position is left empty here and set by alPosto under the kind's rows. A stored F checks
// Flangia; any other code checks Baionetta.
constexpr GruppoOpzioni MontaggioRettangolare{
    "Frame_Montaggio",
    "Montaggio",
    {},
    {{{"Option_Baionetta", "Baionetta", Prima, "B", nullptr}, {"Option_Flangia", "Flangia", Seconda, "F", nullptr}}}};
// Round kinds offer Niples in place of Baionetta, while the flange keeps the code F, so a stored F
// checks it in either group.
constexpr GruppoOpzioni MontaggioCircolare{
    "Frame_Montaggio",
    "Montaggio",
    {},
    {{{"Option_Niples", "Niples", Prima, "N", nullptr}, {"Option_Flangia", "Flangia", Seconda, "F", nullptr}}}};
// A stored S checks Sì; the N that carica proposes, like any other code, checks No.
constexpr GruppoOpzioni Isolamento{
    "Frame_Isolamento",
    "Isolamento",
    {},
    {{{"Option_No", "No", Prima, "N", nullptr}, {"Option_S\u00EC", "S\u00EC", Seconda, "S", nullptr}}}};

// Both groups share the frame name Frame_Montaggio, so the dialog's object tree looks the same for
// either shape.
const GruppoOpzioni& montaggioDi(TipoPezzo tipo) {
    return montaggioCircolare(tipo) ? MontaggioCircolare : MontaggioRettangolare;
}

// Takes the group by value, so the constexpr table keeps its empty position and each call returns
// a placed copy.
GruppoOpzioni alPosto(GruppoOpzioni gruppo, int y) {
    gruppo.posizione = {XEtichette, y, LarghezzaGruppi, AltezzaGruppi};
    return gruppo;
}

// The last fitting of the kind above the row being made, whose sizes the editor proposes.
std::optional<Pezzo> precedente(const Computo& c, TipoPezzo tipo) {
    // The row being made is the insertion point when a new row is inserted, else Indice. The
    // search starts just above it, no higher than the last row, and stops at 1, so slot 0 is never
    // offered: inserting at 5 tries 4, 3, 2, 1, and a new row 9 after 6 rows tries 6 down to 1.
    const int prima = c.Modalita == ModalitaNuovo && c.Inserimento > 0 ? c.Inserimento : c.Indice;
    for (int n = std::min(prima, c.NumTronchi + 1) - 1; n >= 1; --n)
        if (const Pezzo* pezzo = pezzoDi(c.Tronchi[n]); pezzo && pezzo->tipo == tipo)
            return *pezzo;
    // No fitting of the kind above, so carica keeps the kind's defaults.
    return std::nullopt;
}

} // namespace

// Builds the boxes first, then the frame around them, then the tabs over the picture. It then
// wires every change to the pattern and only then loads the values.
EditorPezzo::EditorPezzo(TipoPezzo tipo, DocumentoComputo& documento, QWidget* principale)
    : EditorRiga(documento, principale), tipo_(descrizione(tipo)) {
    setObjectName(QStringLiteral("EditorPezzo"));
    std::vector<QWidget*> ordineTab;
    int y = PrimaRiga;
    // Places one label and its control on the current row, names them Label_ and Text_ plus the
    // field's name, adds the control to the Tab order and moves y one row down.
    const auto riga = [this, &y, &ordineTab](const char* nome, const char* etichetta, QWidget* controllo) {
        aggiungiEtichetta(this, QStringLiteral("Label_") + QString::fromUtf8(nome), etichetta,
                          {XEtichette, y, LarghezzaEtichette, AltezzaCasella});
        controllo->setObjectName(QStringLiteral("Text_") + QString::fromUtf8(nome));
        posiziona(controllo, {XCaselle, y, LarghezzaCaselle, AltezzaCasella});
        ordineTab.push_back(controllo);
        y += PassoRighe;
    };
    for (Campo campo : tipo_.campi) {
        QWidget* controllo = nullptr;
        // The direction is a list whose items carry the Direzione as an int, which valori reads
        // back and carica finds with findData.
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
    // The quantity is always the last row, after the kind's own fields.
    quantita_ = new QLineEdit(this);
    riga("Quantita", "Quantit\u00E0:", quantita_);

    // Everything below the rows is stacked from the y they leave. With four fields plus the
    // quantity, y ends at 2280, so Montaggio starts at 2400, Isolamento at 3075 and the buttons at
    // 3750.
    const int yMontaggio = y + PassoRighe / 3;
    const int yIsolamento = yMontaggio + AltezzaGruppi + 120;
    const int yPulsanti = yIsolamento + AltezzaGruppi + 120;
    // The description's line goes under both columns, however few boxes the kind has.
    const int yNota = std::max(yPulsanti + 375 + 240, PosizioneNome.top + PosizioneNome.height + 120);
    // In that four-field case the note's line is at max(4365, 4215) = 4365, and the window is 4365
    // + 285 + 360 = 5010 high. OK sits on the groups' left edge and Annulla ends on their right
    // edge, both 1095 wide.
    const DisposizioneCornice disposizione{Qt::AlignCenter,
                                           PosizioneAiuto,
                                           "Label_Pezzo",
                                           15,
                                           Qt::AlignLeft | Qt::AlignVCenter,
                                           PosizioneNome,
                                           {XEtichette, yPulsanti, 1095, 375},
                                           {XEtichette + LarghezzaGruppi - 1095, yPulsanti, 1095, 375},
                                           {360, yNota + 30, 1095, 255},
                                           {1560, yNota, XEtichette + LarghezzaGruppi - 1560, 285},
                                           {0, 0, LarghezzaFinestra, yNota + 285 + 360}};
    // creaCornice creates anteprima_, so the picture, the tabs and the pattern must come after it;
    // the joint group follows the kind's shape.
    creaCornice(disposizione, daTesto(std::string(tipo_.nome)), std::move(ordineTab),
                alPosto(montaggioDi(tipo_.tipo), yMontaggio), alPosto(Isolamento, yIsolamento));
    // The picture is the Qt resource named after the kind.
    anteprima_->setPixmap(QPixmap(QStringLiteral(":/anteprime/pezzi/") + daTesto(std::string(tipo_.nome))));

    // The picture or the pattern, one in place of the other. The tabs take no focus, so that Tab walks the boxes as
    // ever; Alt with their letter switches them.
    schede_ = new QTabBar(this);
    schede_->setObjectName(QStringLiteral("TabStrip_Anteprima"));
    schede_->addTab(QStringLiteral("Dise&gno"));
    schede_->addTab(QStringLiteral("S&viluppo"));
    schede_->setFocusPolicy(Qt::NoFocus);
    schede_->setDrawBase(false);
    posiziona(schede_, PosizioneSchede);
    sviluppo_ = new DisegnoSviluppo(this);
    // The pattern takes exactly the picture's rectangle, which creaCornice has already placed.
    sviluppo_->setGeometry(anteprima_->geometry());
    // It starts hidden because the first tab, the picture, is current.
    sviluppo_->hide();
    // Switching tabs swaps the two views and redraws the pattern, which aggiornaSviluppo draws
    // only while the second tab is current.
    connect(schede_, &QTabBar::currentChanged, this, [this](int scheda) {
        anteprima_->setVisible(scheda == 0);
        sviluppo_->setVisible(scheda == 1);
        aggiornaSviluppo();
    });
    // Every box, the direction list, the option buttons and the quantity redraw the pattern when
    // they change.
    for (const Casella& casella : caselle_) {
        if (auto* elenco = qobject_cast<QComboBox*>(casella.controllo))
            connect(elenco, &QComboBox::currentIndexChanged, this, &EditorPezzo::aggiornaSviluppo);
        else
            connect(static_cast<QLineEdit*>(casella.controllo), &QLineEdit::textChanged, this,
                    &EditorPezzo::aggiornaSviluppo);
    }
    // montaggio_ and isolamento_ hold their buttons only once creaCornice has run, so these
    // connections must follow it.
    for (const Opzioni* gruppo : {&montaggio_, &isolamento_})
        for (QRadioButton* bottone : gruppo->bottoni)
            connect(bottone, &QRadioButton::toggled, this, &EditorPezzo::aggiornaSviluppo);
    connect(quantita_, &QLineEdit::textChanged, this, &EditorPezzo::aggiornaSviluppo);
    // Loading fires textChanged on the boxes, but with the picture tab current aggiornaSviluppo
    // returns at once.
    carica();
}

// The sizes of the fitting itself (a change), or of the last fitting of the kind above the row, or the kind's
// defaults; the joint and insulation likewise, else those of the row it follows.
void EditorPezzo::carica() {
    const Computo& c = documento_->computo();
    const bool nuovo = c.Modalita == ModalitaNuovo;
    // The number in the title is the row being made: the insertion point when inserting, else
    // Indice.
    const int riga = nuovo && c.Inserimento > 0 ? c.Inserimento : c.Indice;
    setWindowTitle(
        QStringLiteral("%1 - %2 n. %3")
            .arg(daTesto(std::string(tipo_.nome)), nuovo ? QStringLiteral("Nuovo pezzo") : QStringLiteral("Pezzo"))
            .arg(riga));
    const Tronco& slot = c.Tronchi[c.Indice];
    // The defaults are the first joint code of the kind's group and no insulation; Pezzo's own
    // defaults give the rest.
    Pezzo pezzo{.tipo = tipo_.tipo, .montaggio = montaggio_.gruppo.opzioni[0].codice, .isolamento = "N"};
    // A change of a row that holds a fitting loads that fitting. A new row, or a slot with no
    // fitting, takes the last fitting of the kind above, else the defaults.
    if (const Pezzo* proprio = pezzoDi(slot); !nuovo && proprio)
        pezzo = *proprio;
    else if (const auto prima = precedente(c, tipo_.tipo))
        pezzo = *prima;
    for (const Casella& casella : caselle_) {
        if (auto* elenco = qobject_cast<QComboBox*>(casella.controllo)) {
            // findData gives -1 for a direction the list lacks, such as Centrata for a Salto, and
            // max turns that into the first item.
            elenco->setCurrentIndex(std::max(0, elenco->findData(static_cast<int>(pezzo.direzione))));
            continue;
        }
        // Segmenti is an int of its own; each other field reaches its double in Pezzo through the
        // member pointer in its description.
        const double valore =
            casella.campo == Campo::Segmenti ? pezzo.segmenti : pezzo.*descrizione(casella.campo).valore;
        // A new Larghezza of 0 leaves its box empty, while an inner radius of 0 shows 0.
        if (valore != 0 || !vuotoSeZero(casella.campo))
            static_cast<QLineEdit*>(casella.controllo)->setText(testoVirgola(valore));
    }
    // The quantity is whole, so it is written without testoVirgola.
    quantita_->setText(QString::number(pezzo.quantita));
    montaggio_.scegli(pezzo.montaggio);
    isolamento_.scegli(pezzo.isolamento);
    caricaNota(c);
}

// Reads the boxes without touching the dialog, so OK and the live pattern share it. The first box
// that fails, in Tab order, gives the refusal.
std::variant<Pezzo, EditorPezzo::Rifiuto> EditorPezzo::valori() const {
    Pezzo pezzo;
    pezzo.tipo = tipo_.tipo;
    for (const Casella& casella : caselle_) {
        if (auto* elenco = qobject_cast<QComboBox*>(casella.controllo)) {
            pezzo.direzione = static_cast<Direzione>(elenco->currentData().toInt());
            continue;
        }
        // An empty box, like any text typedNumber does not take, is refused with the field's name.
        const auto numero = typedNumber(static_cast<QLineEdit*>(casella.controllo)->text().toStdString());
        if (!numero)
            return Rifiuto{casella.controllo,
                           nomeCampo(tipo_, casella.campo) + QStringLiteral(": scrivere un numero.")};
        if (casella.campo != Campo::Segmenti)
            pezzo.*descrizione(casella.campo).valore = *numero;
        else if (*numero == std::floor(*numero) && std::fabs(*numero) < 1000)
            pezzo.segmenti = static_cast<int>(*numero);
        else
            return Rifiuto{casella.controllo, QStringLiteral("Segmenti: scrivere un numero intero.")};
    }
    const auto quantita = typedNumber(quantita_->text().toStdString());
    // 0, 2.5 and 10000 are refused; 1 and 9999 are taken.
    if (!quantita || *quantita != std::floor(*quantita) || *quantita < 1 || *quantita > 9999)
        return Rifiuto{quantita_, QStringLiteral("Quantit\u00E0: scrivere un numero intero da 1 a 9999.")};
    pezzo.quantita = static_cast<int>(*quantita);
    pezzo.montaggio = montaggio_.codiceScelto();
    pezzo.isolamento = isolamento_.codiceScelto();
    // Once every box reads, the fitting's own check decides. Its problem points the focus at the
    // box it concerns, and its message gets a closing period.
    if (const auto problema = controllaPezzo(pezzo))
        return Rifiuto{casellaDelProblema(*problema), daTesto(problema->messaggio()) + QLatin1Char('.')};
    return pezzo;
}

std::optional<Pezzo> EditorPezzo::letto() {
    auto letti = valori();
    if (auto* pezzo = std::get_if<Pezzo>(&letti))
        return *pezzo;
    const Rifiuto& rifiuto = std::get<Rifiuto>(letti);
    avvisa(this, rifiuto.messaggio);
    // The box is focused with OtherFocusReason, which eventFilter counts as an arrival, so its
    // help shows and its text is selected for retyping.
    rifiuto.controllo->setFocus(Qt::OtherFocusReason);
    return std::nullopt;
}

// The pattern follows the boxes while its tab is shown; values that make no fitting say why instead.
void EditorPezzo::aggiornaSviluppo() {
    // While the picture is shown, nothing is read, so typing costs no check.
    if (schede_->currentIndex() != 1)
        return;
    const auto letti = valori();
    if (const auto* pezzo = std::get_if<Pezzo>(&letti))
        sviluppo_->mostra(*pezzo);
    else
        sviluppo_->mostraMotivo(std::get<Rifiuto>(letti).messaggio);
}

// The box a refusal of the check is about: the size refused, the quantity for a row too large for its quantity,
// the first box for anything else.
QWidget* EditorPezzo::casellaDelProblema(const ProblemaPezzo& problema) const {
    // A size problem whose field has no box in this kind lands on the first box, like any other
    // problem.
    if (problema.valore == ProblemaPezzo::Valore::Quantita)
        return quantita_;
    for (const Casella& casella : caselle_)
        if (problema.valore == ProblemaPezzo::Valore::Misura && casella.campo == problema.campo)
            return casella.controllo;
    return caselle_.front().controllo;
}

void EditorPezzo::conferma() {
    const std::optional<Pezzo> pezzo = letto();
    if (!pezzo)
        return;
    // The description is read only once the fitting has been accepted, so a refusal leaves the
    // document untouched.
    const std::optional<std::string> descrizione = notaLetta();
    // The lambda captures by reference and is handed to confermaRiga here; accetta closes the
    // dialog only after the row is stored.
    documento_->confermaRiga([&](Computo& c) { confermaPezzo(c, *pezzo, descrizione); });
    accetta();
}

void EditorPezzo::arrivo(QWidget* controllo) {
    // Quantity and description have fixed help lines. The option buttons find none, so mostraAiuto
    // leaves the last field's help in place.
    const char* aiuto = controllo == quantita_ ? AiutoQuantita : controllo == nota_ ? AiutoNota : nullptr;
    for (const Casella& casella : caselle_)
        if (controllo == casella.controllo)
            aiuto = testi(casella.campo).aiuto;
    mostraAiuto(aiuto);
}

} // namespace quintavo
