// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/main_window/quintavo.h"

#include "common/decimali.h"
#include "common/numbers.h"
#include "computation/preventivo.h"
#include "desktop/cartelle.h"
#include "desktop/dati_azienda_utente.h"
#include "desktop/esportazione_excel.h"
#include "desktop/file_su_disco.h"
#include "desktop/testi.h"
#include "document/genere.h"
#include "formats/esportazione_csv.h"
#include "formats/file_computo.h"
#include "forms/dialogs/form_dati_azienda.h"
#include "forms/dialogs/form_parametri.h"
#include "forms/dialogs/form_preventivo.h"
#include "forms/dialogs/form_prezzi.h"
#include "forms/dialogs/form_stampa.h"
#include "forms/dialogs/frm_informazioni.h"
#include "forms/documento/documento_computo.h"
#include "forms/main_window/casella_intestazione.h"
#include "forms/main_window/comandi_tronchi.h"
#include "forms/main_window/file_recenti.h"
#include "forms/main_window/modello_tronchi.h"
#include "forms/main_window/riga_tronco.h"
#include "forms/main_window/sessione_file.h"
#include "forms/widgets/file_dialogs.h"
#include "forms/widgets/grid.h"
#include "forms/widgets/identita.h"
#include "forms/widgets/logo.h"
#include "forms/widgets/messages.h"
#include "forms/widgets/number_texts.h"
#include "forms/widgets/secondary_window.h"
#include "forms/widgets/twips.h"
#include "officina/dxf_sviluppi.h"
#include "operations/operazioni.h"
#include "printing/file_pdf.h"
#include "printing/stampa_sviluppi.h"
#include "workbook/cartella_computo.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <QCloseEvent>
#include <QDialog>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QSettings>
#include <QSignalBlocker>
#include <QUndoStack>
#include <QUrl>
#include <QValidator>
#include <span>
#include <utility>

namespace quintavo {

namespace {

struct Etichetta {
    const char* nome;
    const char* testo;
    RettangoloTwips posizione;
};

struct Casella {
    const char* nome;
    RettangoloTwips posizione;
    QLineEdit* Quintavo::*membro;
    bool soloVisualizzazione; // disabled: shows a total, takes no typing
    bool grassetto;
};

struct Pulsante {
    const char* nome;
    const char* testo;
    RettangoloTwips posizione;
    void (*azione)(Quintavo&);
};

struct Voce {
    const char* nome;
    const char* testo;                     // nullptr: a separator
    std::function<void(Quintavo&)> azione; // empty: the item does nothing
    const char* tasti = nullptr;           // the item's shortcut, beside its access key
};

// How the user left the window, in the user's settings.
const QString ChiaveGeometria = QStringLiteral("FinestraPrincipale/Geometria");
const QString ChiaveColonne = QStringLiteral("FinestraPrincipale/Colonne");

// The window's designed size and the room its controls take, below the menu bar.
constexpr RettangoloTwips Finestra{0, 0, 11880, 8304};
constexpr RettangoloTwips AreaControlli{0, 0, 11880, 8040};
constexpr RettangoloTwips PosizioneGriglia{480, 1560, 7455, 3735};

// When the window is larger than designed the grid takes the room; the controls right of it keep their distance
// from the right edge, those under it their distance from the bottom edge.
constexpr const char* SeguonoBordoDestro[] = {"Label4",
                                              "Command_NuovoRettangolare",
                                              "Command_NuovoCircolare",
                                              "Command_PezzoSpeciale",
                                              "Command_Modifica",
                                              "Command_Elimina",
                                              "Command_Inserisci",
                                              "Image2",
                                              "Label9"};
constexpr const char* SeguonoBordoInferiore[] = {
    "Text_Società",     "Label1",          "Text_Totale",      "Label2", "Text_Staffaggio",       "Label7",
    "Text_Percentuale", "Label3",          "Text_TotaleLordo", "Label8", "Text_TotaleIsolamento", "Label10",
    "Text_Preventivo",  "Label_IvaEsclusa"};

// The section, save and print commands, enabled together while the estimate holds sections.
constexpr const char* ComandiConTronchi[] = {"Command_Modifica",
                                             "Command_Elimina",
                                             "mnuTroncoElimina",
                                             "mnuTroncoModifica",
                                             "mnuFileStampa",
                                             "mnuFileSalva",
                                             "mnuFileSalvaconnome",
                                             "mnuTroncoInserisci",
                                             "mnuFileEsportaCSV",
                                             "mnuFileEsportaExcel",
                                             "mnuFileSviluppi",
                                             "mnuFileSviluppiDxf",
                                             "mnuModificaCopia",
                                             "mnuModificaDuplica",
                                             "mnuModificaSpostaSu",
                                             "mnuModificaSpostaGiu",
                                             "mnuModificaSelezionaTutto"};

// The percentage box takes as many characters as a percentage with decimals needs ("12,5", "100"); the window
// may show a longer value.
class AlPiuSeiCaratteri : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override { return input.size() <= 6 ? Acceptable : Invalid; }
};

// The estimate file among the files of a drop: the first one, when it is local and ends in .qtv.
QString fileComputoTrascinato(const QMimeData* dati) {
    if (!dati->hasUrls() || dati->urls().isEmpty() || !dati->urls().first().isLocalFile())
        return {};
    const QString percorso = dati->urls().first().toLocalFile();
    return percorso.endsWith(daTesto(EstensioneComputo), Qt::CaseInsensitive) ? percorso : QString();
}

QMenu* aggiungiMenu(QWidget* dove, const char* nome, const char* testo) {
    auto* menu = new QMenu(QString::fromUtf8(testo), dove);
    menu->setObjectName(QString::fromUtf8(nome));
    menu->menuAction()->setObjectName(menu->objectName());
    dove->addAction(menu->menuAction());
    return menu;
}

void aggiungiVoci(Quintavo* finestra, QWidget* menu, std::initializer_list<Voce> voci) {
    for (const Voce& voce : voci) {
        auto* azione = new QAction(menu);
        azione->setObjectName(QString::fromUtf8(voce.nome));
        if (voce.testo)
            azione->setText(QString::fromUtf8(voce.testo));
        else
            azione->setSeparator(true);
        if (voce.azione)
            QObject::connect(azione, &QAction::triggered, finestra, [finestra, a = voce.azione] { a(*finestra); });
        if (voce.tasti)
            azione->setShortcut(QKeySequence(QString::fromLatin1(voce.tasti)));
        menu->addAction(azione);
    }
}

} // namespace

Quintavo::Quintavo(DocumentoComputo& documento, const QString& cartellaProgramma, QWidget* parent)
    : QMainWindow(parent), documento_(documento), cartellaProgramma_(cartellaProgramma) {
    setObjectName(QStringLiteral("Quintavo"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowIcon(iconaProgramma());
    sessione_ = new SessioneFile(this, documento, cartellaProgramma, [this] { registraTesti(); });
    connect(sessione_, &SessioneFile::fileRecentiCambiati, this, &Quintavo::aggiornaFileRecenti);
    // The grid's model follows the document first, so that the window finds it up to date.
    creaControlli();
    connect(&documento_, &DocumentoComputo::computoSostituito, this, &Quintavo::mostraComputoSostituito);
    connect(&documento_, &DocumentoComputo::cambiato, this, &Quintavo::mostraRighe);
    connect(&documento_, &DocumentoComputo::intestazioneCambiata, this, &Quintavo::mostraIntestazione);
    connect(&documento_, &DocumentoComputo::parametriCambiati, this, &Quintavo::mostraPercentuale);
    connect(&documento_, &DocumentoComputo::totaliCambiati, this, &Quintavo::mostraTotali);
    // The quote is worked out from the rows, by class, from the totals and from the prices.
    connect(&documento_, &DocumentoComputo::righeSostituite, this, &Quintavo::mostraPreventivo);
    for (auto segnale : {&DocumentoComputo::totaliCambiati, &DocumentoComputo::prezziCambiati})
        connect(&documento_, segnale, this, &Quintavo::mostraPreventivo);
    comandi_ = new ComandiTronchi(this, documento_, griglia_);
    creaMenu();
    for (const char* nome : ComandiConTronchi) {
        if (auto* voce = findChild<QAction*>(QString::fromUtf8(nome)))
            vociTronchi_.push_back(voce);
        else
            pulsantiTronchi_.push_back(findChild<QPushButton*>(QString::fromUtf8(nome)));
    }
    connect(griglia_, &Grid::rigaAperta, comandi_, &ComandiTronchi::modifica);
    for (QLineEdit* casella : {cliente_, cantiere_})
        connect(static_cast<CasellaIntestazione*>(casella), &CasellaIntestazione::righeIncollate, comandi_,
                &ComandiTronchi::incolla);
    setAcceptDrops(true);
    aggiornaFileRecenti();
    resize(inPixel(Finestra).size());
    QList<int> colonne;
    for (const QString& larghezza :
         QSettings(fileImpostazioniUtente(), QSettings::IniFormat).value(ChiaveColonne).toStringList())
        colonne.append(larghezza.toInt());
    griglia_->impostaLarghezzeColonne(colonne);
    sessione_->iniziaComputoNuovo();
}

// A box that loses the focus while the window is being destroyed says its editing has finished: by then there is
// no window to record it.
Quintavo::~Quintavo() {
    for (QLineEdit* casella : {cliente_, cantiere_, percentuale_})
        disconnect(casella, nullptr, this, nullptr);
}

void Quintavo::creaControlli() {
    auto* area = area_ = new QWidget(this);
    area->setMinimumSize(inPixel(AreaControlli).size());
    area->installEventFilter(this);
    setCentralWidget(area);

    static constexpr Etichetta etichette[] = {
        {"Label5", "Cliente:", {480, 480, 735, 255}},
        {"Label6", "Cantiere:", {480, 960, 735, 255}},
        {"Label1", "Totale netto:", {5040, 5640, 975, 255}},
        {"Label2", "Staffaggio:", {5160, 6240, 855, 255}},
        {"Label7", "Percentuale:", {8280, 6240, 975, 255}},
        {"Label3", "Totale lordo:", {5040, 6840, 975, 255}},
        {"Label8", "Isolamento:", {5040, 7440, 855, 255}},
        {"Label10", "Preventivo:", {8280, 6840, 975, 255}},
        // The quote's amount is the one before IVA, as a price offered to a firm is given.
        {"Label_IvaEsclusa", "IVA esclusa", {9360, 7140, 1815, 255}},
    };
    for (const Etichetta& e : etichette) {
        auto* etichetta = new QLabel(QString::fromUtf8(e.testo), area);
        etichetta->setObjectName(QString::fromUtf8(e.nome));
        posiziona(etichetta, e.posizione);
    }

    static constexpr Casella caselle[] = {
        {"Text_Cliente", {1320, 480, 4935, 285}, &Quintavo::cliente_, false, false},
        {"Text_Cantiere", {1320, 960, 4935, 285}, &Quintavo::cantiere_, false, false},
        {"Text_Totale", {6120, 5640, 1815, 285}, &Quintavo::totale_, true, false},
        {"Text_Staffaggio", {6120, 6240, 1815, 285}, &Quintavo::staffaggio_, true, false},
        {"Text_Percentuale", {9360, 6240, 615, 285}, &Quintavo::percentuale_, false, false},
        {"Text_TotaleLordo", {6120, 6840, 1815, 285}, &Quintavo::totaleLordo_, true, true},
        {"Text_TotaleIsolamento", {6120, 7440, 1815, 285}, &Quintavo::totaleIsolamento_, true, true},
        // The quote before IVA, in the free room right of the gross total, under the percentage.
        {"Text_Preventivo", {9360, 6840, 1815, 285}, &Quintavo::preventivo_, true, true},
    };
    for (const Casella& c : caselle) {
        const bool intestazione = c.membro == &Quintavo::cliente_ || c.membro == &Quintavo::cantiere_;
        auto* casella = intestazione ? new CasellaIntestazione(area) : new QLineEdit(area);
        casella->setObjectName(QString::fromUtf8(c.nome));
        posiziona(casella, c.posizione);
        if (c.soloVisualizzazione || c.membro == &Quintavo::percentuale_)
            casella->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (c.soloVisualizzazione) {
            casella->setEnabled(false);
            // The totals are there to be read: full-strength text on the grey of a box that takes no typing.
            QPalette palette = casella->palette();
            palette.setColor(QPalette::Disabled, QPalette::Text, palette.color(QPalette::Active, QPalette::Text));
            casella->setPalette(palette);
        }
        QFont font = casella->font();
        font.setBold(c.grassetto);
        casella->setFont(font);
        this->*c.membro = casella;
    }
    percentuale_->setValidator(new AlPiuSeiCaratteri(percentuale_));
    percentuale_->setText(QStringLiteral("1"));
    // Typing sets the percentage and the supports at once, each typing one step of the history.
    connect(percentuale_, &QLineEdit::textChanged, this, &Quintavo::percentualeCambiata);
    connect(percentuale_, &QLineEdit::editingFinished, this, &Quintavo::percentualeFinita);
    for (QLineEdit* casella : {cliente_, cantiere_, percentuale_})
        connect(casella, &QLineEdit::editingFinished, this, &Quintavo::registraTesti);

    static constexpr Pulsante pulsanti[] = {
        {"Command_NuovoRettangolare",
         "Rettangolare",
         {9600, 2160, 1215, 375},
         [](Quintavo& q) { q.comandi_->aggiungi(codiceTronco(Genere::Rettangolare)); }},
        {"Command_NuovoCircolare",
         "Circolare",
         {9600, 2640, 1215, 375},
         [](Quintavo& q) { q.comandi_->aggiungi(codiceTronco(Genere::Circolare)); }},
        {"Command_PezzoSpeciale",
         "Speciale...",
         {9600, 3120, 1215, 375},
         [](Quintavo& q) { q.comandi_->aggiungiPezzo(); }},
        {"Command_Modifica", "Modifica", {9600, 3840, 1215, 375}, [](Quintavo& q) { q.comandi_->modifica(); }},
        {"Command_Elimina", "Elimina", {9600, 4320, 1215, 375}, [](Quintavo& q) { q.comandi_->elimina(); }},
        {"Command_Inserisci",
         "Inserisci",
         {9600, 4800, 1215, 375},
         [](Quintavo& q) { q.comandi_->inserisciComeRiga(); }},
    };
    for (const Pulsante& p : pulsanti) {
        auto* pulsante = new QPushButton(QString::fromUtf8(p.testo), area);
        pulsante->setObjectName(QString::fromUtf8(p.nome));
        posiziona(pulsante, p.posizione);
        connect(pulsante, &QPushButton::clicked, this, [this, azione = p.azione] { azione(*this); });
    }

    griglia_ = new Grid(formatoGrigliaTronchi(), new ModelloTronchi(documento_, this), area);
    griglia_->setObjectName(QStringLiteral("Fg_Tronchi"));
    posiziona(griglia_, PosizioneGriglia);

    const QFont grassettoCorsivo = carattere(QStringLiteral("Arial"), 12, true, true);
    auto* inserisci = new QLabel(QStringLiteral("Inserisci:"), area);
    inserisci->setObjectName(QStringLiteral("Label4"));
    inserisci->setFont(grassettoCorsivo);
    inserisci->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    posiziona(inserisci, {9600, 1560, 1215, 255});

    societa_ = new QLabel(area);
    societa_->setObjectName(QStringLiteral("Text_Società"));
    societa_->setFont(grassettoCorsivo);
    societa_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    societa_->setWordWrap(true);
    posiziona(societa_, {600, 5760, 4092, 1932});

    auto* logo = new LogoDitta(area);
    logo->setObjectName(QStringLiteral("Image2"));
    posiziona(logo, {8880, 0, 2850, 495});
    ditta_ = new QLabel(area);
    ditta_->setObjectName(QStringLiteral("Label9"));
    ditta_->setStyleSheet(QStringLiteral("color: #1f4e9c"));
    posiziona(ditta_, {8880, 480, 2895, 255});
    mostraDitta();

    const auto ancora = [this, area](std::span<const char* const> nomi, Segue segue) {
        for (const char* nome : nomi) {
            QWidget* controllo = area->findChild<QWidget*>(QString::fromUtf8(nome));
            ancorati_.push_back({controllo, controllo->pos(), segue});
        }
    };
    ancora(SeguonoBordoDestro, Segue::BordoDestro);
    ancora(SeguonoBordoInferiore, Segue::BordoInferiore);
}

void Quintavo::creaMenu() {
    QMenuBar* barra = menuBar();
    menuFile_ = aggiungiMenu(barra, "mnuFile", "&File");
    aggiungiVoci(this, menuFile_,
                 {
                     {"munFileNuovo", "&Nuovo", [](Quintavo& q) { q.sessione_->nuovo(); }, "Ctrl+N"},
                     {"mnuFileApri", "&Apri", [](Quintavo& q) { q.sessione_->apri(); }, "Ctrl+O"},
                     {"mnuFileSepara1", nullptr, nullptr},
                     {"mnuFileSalva", "&Salva", [](Quintavo& q) { q.sessione_->salva(); }, "Ctrl+S"},
                     {"mnuFileSalvaconnome", "Sa&lva con nome...", [](Quintavo& q) { q.sessione_->salvaConNome(); },
                      "Ctrl+Shift+S"},
                     {"mnuFileVersionePrecedente", "Ripristina &versione precedente",
                      [](Quintavo& q) { q.sessione_->apriVersionePrecedente(); }},
                     {"mnuFileEsportaCSV", "Es&porta CSV...", &Quintavo::esportaCsv},
                     {"mnuFileEsportaExcel", "Esporta E&xcel...", &Quintavo::esportaExcel},
                     {"mnuFileSviluppi", "Svil&uppi (PDF)...", &Quintavo::stampaSviluppi},
                     {"mnuFileSviluppiDxf", "Sviluppi &DXF...", &Quintavo::esportaDxf},
                     {"mnuFileImportaCSV", "&Importa tronchi da CSV...",
                      [](Quintavo& q) { q.comandi_->importa(QFileInfo(q.sessione_->percorsoCorrente()).path()); }},
                     {"mnuFileSepara3", nullptr, nullptr},
                     {"mnuFileStampa", "S&tampa", &Quintavo::stampa, "Ctrl+P"},
                     {"mnuFileSepara2", nullptr, nullptr},
                     {"mnuFileEsci", "&Esci", &Quintavo::esci},
                 });
    esci_ = findChild<QAction*>(QStringLiteral("mnuFileEsci"));
    // The recent estimates' full paths show as the items' tips: the window has no status bar.
    menuFile_->setToolTipsVisible(true);

    creaMenuModifica();

    QMenu* tronco = aggiungiMenu(barra, "mnuTronco", "&Tronco");
    aggiungiVoci(this, aggiungiMenu(tronco, "mnuTroncoAggiungi", "A&ggiungi"),
                 {
                     {"mnuTroncoAggiungiRettangolare", "&Rettangolare",
                      [](Quintavo& q) { q.comandi_->aggiungi(codiceTronco(Genere::Rettangolare)); }},
                     {"mnuTroncoAggiungiCircolare", "&Circolare",
                      [](Quintavo& q) { q.comandi_->aggiungi(codiceTronco(Genere::Circolare)); }},
                     {"mnuTroncoAggiungiPezzo", "&Pezzo speciale...", [](Quintavo& q) { q.comandi_->aggiungiPezzo(); }},
                 });
    aggiungiVoci(
        this, aggiungiMenu(tronco, "mnuTroncoInserisci", "&Inserisci"),
        {
            {"mnuTroncoInserisciRettangolare", "&Rettangolare",
             [](Quintavo& q) { q.comandi_->inserisci(codiceTronco(Genere::Rettangolare)); }},
            {"mnuTroncoInserisciCircolare", "&Circolare",
             [](Quintavo& q) { q.comandi_->inserisci(codiceTronco(Genere::Circolare)); }},
            {"mnuTroncoInserisciPezzo", "&Pezzo speciale...", [](Quintavo& q) { q.comandi_->inserisciPezzo(); }},
        });
    aggiungiVoci(this, tronco,
                 {
                     {"mnuTroncoModifica", "&Modifica", [](Quintavo& q) { q.comandi_->modifica(); }},
                     {"mnuTroncoElimina", "E&limina", [](Quintavo& q) { q.comandi_->elimina(); }},
                 });

    aggiungiVoci(this, barra, {{"mnuParamentri", "&Parametri", &Quintavo::parametri}});
    aggiungiVoci(this, aggiungiMenu(barra, "mnuPreventivo", "Pre&ventivo"),
                 {{"mnuPreventivoPrezzi", "&Prezzi...", &Quintavo::prezzi},
                  {"mnuPreventivoDati", "&Dati del preventivo...", &Quintavo::datiPreventivo},
                  {"mnuPreventivoDatiAzienda", "Dati &azienda...", &Quintavo::datiAzienda}});
    aggiungiVoci(this, aggiungiMenu(barra, "mnuI", "&?"),
                 {{"mnuIInformazionisu", "&Infornazioni su...", &Quintavo::informazioni}});
}

// The history's own menu, between "&File" and "&Tronco": undo and redo, and the commands on chosen rows.
void Quintavo::creaMenuModifica() {
    QMenu* menu = aggiungiMenu(menuBar(), "mnuModifica", "&Modifica");
    QAction* annulla = documento_.storia()->createUndoAction(menu, QStringLiteral("&Annulla"));
    annulla->setObjectName(QStringLiteral("mnuModificaAnnulla"));
    annulla->setShortcut(QKeySequence(QStringLiteral("Ctrl+Z")));
    QAction* ripeti = documento_.storia()->createRedoAction(menu, QStringLiteral("&Ripeti"));
    ripeti->setObjectName(QStringLiteral("mnuModificaRipeti"));
    ripeti->setShortcuts({QKeySequence(QStringLiteral("Ctrl+Y")), QKeySequence(QStringLiteral("Ctrl+Shift+Z"))});
    // Text typed in a box not yet recorded goes into the history first, as a step of its own.
    connect(menu, &QMenu::aboutToShow, this, &Quintavo::registraTesti);
    menu->addActions({annulla, ripeti});
    aggiungiVoci(
        this, menu,
        {
            {"mnuModificaSepara1", nullptr, nullptr},
            {"mnuModificaCopia", "&Copia", [](Quintavo& q) { q.comandi_->copia(); }, "Ctrl+C"},
            {"mnuModificaIncolla", "I&ncolla", [](Quintavo& q) { q.comandi_->incolla(); }, "Ctrl+V"},
            {"mnuModificaDuplica", "&Duplica", [](Quintavo& q) { q.comandi_->duplica(); }, "Ctrl+D"},
            {"mnuModificaSepara2", nullptr, nullptr},
            {"mnuModificaSpostaSu", "Sposta &su", [](Quintavo& q) { q.comandi_->sposta(-1); }, "Alt+Up"},
            {"mnuModificaSpostaGiu", "Sposta &giù", [](Quintavo& q) { q.comandi_->sposta(+1); }, "Alt+Down"},
            {"mnuModificaSepara3", nullptr, nullptr},
            {"mnuModificaSelezionaTutto", "Seleziona &tutto", [](Quintavo& q) { q.griglia_->selectAll(); }, "Ctrl+A"},
        });
}

void Quintavo::apriFileDato(const QString& percorso) { sessione_->apriFileDato(percorso); }

void Quintavo::offriCopieAbbandonate() { sessione_->offriCopieAbbandonate(); }

// A new or an opened estimate is shown whole, a percentage being typed for the one before left; only an opened one
// has sections to act on, the last one current.
void Quintavo::mostraComputoSostituito(bool aperto) {
    percentualePrima_.reset();
    mostraIntestazione();
    griglia_->impostaRigaCorrente(documento_.computo().NumTronchi);
    mostraTotali();
    mostraPreventivo();
    mostraPercentuale();
    abilitaComandiTronchi(aperto);
}

// The rows a step acted on are chosen, or the last row when they are gone.
void Quintavo::mostraRighe(const std::vector<int>& righe) {
    const int numero = documento_.computo().NumTronchi;
    abilitaComandiTronchi(numero != 0);
    if (righe.empty())
        return;
    std::vector<int> scelte;
    std::copy_if(righe.begin(), righe.end(), std::back_inserter(scelte), [numero](int riga) { return riga <= numero; });
    griglia_->scegliRighe(scelte.empty() ? std::vector<int>{numero} : scelte);
}

// The recent estimates, above "Esci" with a separator; none, no separator.
void Quintavo::aggiornaFileRecenti() {
    for (QAction* voce : vociRecenti_)
        delete voce;
    vociRecenti_.clear();
    const QStringList recenti = fileRecenti();
    for (int i = 0; i < recenti.size(); ++i) {
        const QString percorso = recenti[i];
        QString nome = QFileInfo(percorso).fileName();
        auto* voce =
            new QAction(QStringLiteral("&%1 %2").arg(i + 1).arg(nome.replace(QLatin1Char('&'), "&&")), menuFile_);
        voce->setObjectName(QStringLiteral("mnuFileRecente%1").arg(i + 1));
        voce->setStatusTip(QDir::toNativeSeparators(percorso));
        voce->setToolTip(voce->statusTip());
        connect(voce, &QAction::triggered, this, [this, percorso] { sessione_->apriRecente(percorso); });
        vociRecenti_.push_back(voce);
    }
    if (!vociRecenti_.empty()) {
        auto* separatore = new QAction(menuFile_);
        separatore->setObjectName(QStringLiteral("mnuFileSeparaRecenti"));
        separatore->setSeparator(true);
        vociRecenti_.push_back(separatore);
    }
    for (QAction* voce : vociRecenti_)
        menuFile_->insertAction(esci_, voce);
}

// The exports propose the estimate's own name with their extension, in the estimate's folder.
QString Quintavo::propostaEsportazione(std::string_view estensione) const {
    const QString& corrente = sessione_->percorsoCorrente();
    const QFileInfo computo(corrente);
    return corrente.isEmpty() ? QString() : computo.dir().filePath(computo.completeBaseName() + daTesto(estensione));
}

void Quintavo::avvisaEsportazioneFallita(const QString& percorso, const QString& motivo) {
    avvisa(this, QStringLiteral("Impossibile esportare il computo nel file %1: %2.")
                     .arg(QDir::toNativeSeparators(percorso), motivo));
}

void Quintavo::esportaCsv() {
    registraTesti();
    const QString percorso = scegliFileCsv(this, propostaEsportazione(EstensioneCsv));
    if (percorso.isEmpty())
        return;
    const Programma& p = documento_.programma();
    if (const auto motivo = scriviFileIntero(percorso, quintavo::esportaCsv(p.computo, p.prezzi)))
        avvisaEsportazioneFallita(percorso, *motivo);
}

void Quintavo::esportaExcel() {
    registraTesti();
    const QString percorso = scegliFileExcel(this, propostaEsportazione(EstensioneXlsx));
    if (percorso.isEmpty())
        return;
    if (const auto motivo = scriviCartellaExcel(percorso, documento_.computo(), documento_.programma().prezzi))
        avvisaEsportazioneFallita(percorso, *motivo);
}

namespace {

const QString NessunPezzoDaSviluppare = QStringLiteral("Il computo non ha pezzi speciali da sviluppare.");

bool haPezziDaSviluppare(const Computo& computo) {
    for (int n = 1; n <= computo.NumTronchi; ++n)
        if (pezzoDi(computo.Tronchi[n]))
            return true;
    return false;
}

} // namespace

// The rows the user chose, when more than one; otherwise all of them.
void Quintavo::stampaSviluppi() {
    registraTesti();
    if (!haPezziDaSviluppare(documento_.computo())) {
        avvisa(this, NessunPezzoDaSviluppare);
        return;
    }
    const QString percorso = scegliFilePdf(this, propostaEsportazione("-sviluppi.pdf"));
    if (percorso.isEmpty())
        return;
    std::vector<int> righe = griglia_->righeScelte();
    if (righe.size() < 2)
        righe.clear();
    const std::string separatore = QLocale().decimalPoint().toStdString();
    const Computo& computo = documento_.computo();
    if (const auto errore = stampaSuPdf(
            [&](PageSurface& pagina) { return StampaSviluppi(pagina, computo, righe, separatore); }, percorso))
        avvisa(this, daTesto(errore->messaggio));
}

void Quintavo::esportaDxf() {
    registraTesti();
    const std::vector<FileDxf> file = fileDxfSviluppi(documento_.computo());
    if (file.empty()) {
        avvisa(this, NessunPezzoDaSviluppare);
        return;
    }
    const QString cartella = scegliCartellaDxf(this, QFileInfo(sessione_->percorsoCorrente()).path());
    if (cartella.isEmpty())
        return;
    for (const FileDxf& f : file) {
        const QString percorso = QDir(cartella).filePath(QString::fromStdString(f.nome));
        if (const auto motivo = scriviFileIntero(percorso, f.bytes)) {
            avvisaEsportazioneFallita(percorso, *motivo);
            return;
        }
    }
}

// The reports print the client and the site as they stand in the boxes, saved or not.
void Quintavo::stampa() {
    registraTesti();
    apriFinestraSecondaria(this, new Form_Stampa(documento_, cartellaProgramma_), AllaChiusura::AbilitaEPortaDavanti);
}

void Quintavo::esci() { close(); }

// Text typed in a box goes into the history first, as a step of its own.
void Quintavo::parametri() {
    registraTesti();
    apriFinestraSecondaria(this, new Form_Parametri(documento_, cartellaProgramma_), AllaChiusura::Abilita);
}

void Quintavo::prezzi() {
    registraTesti();
    apriFinestraSecondaria(this, new Form_Prezzi(documento_, cartellaProgramma_), AllaChiusura::AbilitaEPortaDavanti);
}

void Quintavo::datiPreventivo() {
    registraTesti();
    apriFinestraSecondaria(this, new Form_Preventivo(documento_), AllaChiusura::AbilitaEPortaDavanti);
}

// The firm's data are the user's, not the estimate's: nothing to undo, but its name may head the window.
void Quintavo::datiAzienda() {
    auto* dialogo = new Form_DatiAzienda;
    connect(dialogo, &QDialog::accepted, this, &Quintavo::mostraDitta);
    apriFinestraSecondaria(this, dialogo, AllaChiusura::AbilitaEPortaDavanti);
}

void Quintavo::informazioni() { apriFinestraSecondaria(this, new frmInformazioni, AllaChiusura::AbilitaEPortaDavanti); }

namespace {

// A negative percentage would take supports off the estimate.
std::optional<double> percentualeDigitata(const QString& testo) {
    const auto percentuale = typedNumber(testo.toStdString());
    return percentuale && *percentuale >= 0 ? percentuale : std::nullopt;
}

} // namespace

// A valid percentage changes the supports as it is typed; any other text changes nothing until the typing ends.
void Quintavo::percentualeCambiata(const QString& testo) {
    const auto percentuale = percentualeDigitata(testo);
    if (!percentuale)
        return;
    if (!percentualePrima_) {
        percentualePrima_ = documento_.computo().Percentuale;
        seriePercentuale_ = documento_.nuovaSerie();
    }
    std::optional<std::string> problema;
    documento_.esegui(
        QStringLiteral("Percentuale"), [&](Programma& p) { problema = cambiaPercentuale(p.computo, *percentuale); },
        seriePercentuale_);
    if (problema)
        avvisa(this, daTesto(RisultatoCalcolo{{{0, *problema}}}.messaggio()));
}

// Typing that ends on a valid percentage shows it as every percentage shows; on no valid percentage it is undone
// whole: the box and the supports go back to the percentage of before the typing, and the user is told why.
void Quintavo::percentualeFinita() {
    const auto prima = std::exchange(percentualePrima_, std::nullopt);
    if (percentualeDigitata(percentuale_->text())) {
        mostraPercentuale();
        return;
    }
    const double percentuale = prima.value_or(documento_.computo().Percentuale);
    if (prima)
        documento_.esegui(
            QStringLiteral("Percentuale"), [&](Programma& p) { cambiaPercentuale(p.computo, percentuale); },
            seriePercentuale_);
    // Put back first: the message takes the focus, which ends the typing again.
    mostraPercentuale();
    avvisa(this, QStringLiteral("Percentuale: scrivere un numero non negativo, per esempio 2,5.\nLa percentuale resta "
                                "%1.")
                     .arg(testoVirgola(percentuale)));
}

// What has been typed into the client and site boxes becomes a step of its own for each box; the percentage is in
// the estimate as soon as it is typed.
void Quintavo::registraTesti() {
    // Both read first: the document shows each step in both boxes.
    const std::string cliente = cliente_->text().toStdString();
    const std::string cantiere = cantiere_->text().toStdString();
    documento_.esegui(QStringLiteral("Cliente"),
                      [&](Programma& p) { impostaIntestazione(p.computo, cliente, p.computo.Cantiere); });
    documento_.esegui(QStringLiteral("Cantiere"),
                      [&](Programma& p) { impostaIntestazione(p.computo, p.computo.Cliente, cantiere); });
}

// A box already showing the text is left alone, its cursor where the user has it.
void Quintavo::mostraIntestazione() {
    const Computo& c = documento_.computo();
    for (auto [casella, testo] : {std::pair{cliente_, &c.Cliente}, std::pair{cantiere_, &c.Cantiere}})
        if (casella->text() != daTesto(*testo))
            casella->setText(daTesto(*testo));
    societa_->setText(daTesto(c.Societa));
}

void Quintavo::mostraTotali() {
    const Computo& c = documento_.computo();
    totaleIsolamento_->setText(testoRegionale(c.TotaleIsolamento));
    totale_->setText(testoRegionale(c.Totale));
    staffaggio_->setText(testoRegionale(c.Staffaggio));
    totaleLordo_->setText(testoRegionale(c.TotaleLordo));
}

void Quintavo::mostraPreventivo() {
    const auto preventivo = calcolaPreventivo(documento_.computo(), documento_.programma().prezzi);
    preventivo_->setText(preventivo ? daTesto(euroText(preventivo->imponibile.centesimi)) : QString());
}

// The box shows the percentage as it is typed, with a decimal comma whatever the regional settings: in a form with a
// decimal point, 1.125 would read back as 1125. While the user types, the box is left to the typing.
void Quintavo::mostraPercentuale() {
    if (percentualePrima_)
        return;
    const QSignalBlocker blocco(percentuale_);
    const QString testo = testoVirgola(documento_.computo().Percentuale);
    if (percentuale_->text() != testo)
        percentuale_->setText(testo);
}

void Quintavo::abilitaComandiTronchi(bool abilitati) {
    for (QWidget* pulsante : pulsantiTronchi_)
        pulsante->setEnabled(abilitati);
    for (QAction* voce : vociTronchi_)
        voce->setEnabled(abilitati);
}

// The user's firm by its name, once it has one, where the maker's stands: the firm's data may have just changed.
void Quintavo::mostraDitta() {
    const std::string nome = datiAziendaUtente().Nome;
    const QString testo = nome.empty() ? QStringLiteral("p.i. ") + nomeDitta() : daTesto(nome);
    ditta_->setText(ditta_->fontMetrics().elidedText(testo, Qt::ElideRight, ditta_->width()));
}

void Quintavo::dragEnterEvent(QDragEnterEvent* event) {
    if (!fileComputoTrascinato(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

// The open comes after the drop has ended, so that its questions do not hold up the program the file came from.
void Quintavo::dropEvent(QDropEvent* event) {
    const QString percorso = fileComputoTrascinato(event->mimeData());
    if (percorso.isEmpty())
        return;
    event->acceptProposedAction();
    QMetaObject::invokeMethod(
        this, [this, percorso] { apriFileDato(percorso); }, Qt::QueuedConnection);
}

bool Quintavo::eventFilter(QObject* oggetto, QEvent* event) {
    if (oggetto == area_ && event->type() == QEvent::Resize)
        disponi();
    return QMainWindow::eventFilter(oggetto, event);
}

// At the designed size every control stands at its twips. Larger, the grid grows to the right and down by whole
// rows, its last column taking the width, and the controls around it follow the edges.
void Quintavo::disponi() {
    const QSize progetto = inPixel(AreaControlli).size();
    const int dx = std::max(0, area_->width() - progetto.width());
    const int dy = std::max(0, area_->height() - progetto.height());
    for (const ControlloAncorato& c : ancorati_)
        c.controllo->move(c.posizione + (c.segue == Segue::BordoDestro ? QPoint(dx, 0) : QPoint(0, dy)));

    QRect griglia = inPixel(PosizioneGriglia);
    griglia.setWidth(griglia.width() + dx);
    if (dy > 0) {
        const int righe = (griglia.height() + dy - griglia_->altezzaPerRighe(0)) / griglia_->altezzaRiga();
        griglia.setHeight(std::max(griglia.height(), griglia_->altezzaPerRighe(righe)));
    }
    griglia_->setGeometry(griglia);
    griglia_->riempiLarghezza(dx > 0);
}

// While another window of the program is open this one takes no input, its close button included. Unsaved
// changes are asked about first. The window is left as the user arranged it for the next start.
void Quintavo::closeEvent(QCloseEvent* event) {
    if (!isEnabled() || !sessione_->puoAbbandonare()) {
        event->ignore();
        return;
    }
    QSettings impostazioni(fileImpostazioniUtente(), QSettings::IniFormat);
    impostazioni.setValue(ChiaveGeometria, saveGeometry());
    QStringList colonne;
    for (int larghezza : griglia_->larghezzeColonne())
        colonne.append(QString::number(larghezza));
    impostazioni.setValue(ChiaveColonne, colonne);
    event->accept();
}

void Quintavo::mostraComeLasciata() {
    const QSettings impostazioni(fileImpostazioniUtente(), QSettings::IniFormat);
    if (restoreGeometry(impostazioni.value(ChiaveGeometria).toByteArray()))
        show();
    else
        showMaximized();
}

} // namespace quintavo
