// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/main_window/quintavo.h"

#include "common/decimali.h"
#include "common/numbers.h"
#include "computation/preventivo.h"
#include "desktop/cartelle.h"
#include "desktop/dati_azienda_utente.h"
#include "desktop/disk_files.h"
#include "desktop/esportazione_excel.h"
#include "desktop/testi.h"
#include "document/programma.h"
#include "formats/esportazione_csv.h"
#include "formats/estimate_file.h"
#include "forms/dialogs/form_dati_azienda.h"
#include "forms/dialogs/form_parametri.h"
#include "forms/dialogs/form_preventivo.h"
#include "forms/dialogs/form_prezzi.h"
#include "forms/dialogs/form_stampa.h"
#include "forms/dialogs/frm_informazioni.h"
#include "forms/main_window/casella_intestazione.h"
#include "forms/main_window/comandi_tronchi.h"
#include "forms/main_window/file_recenti.h"
#include "forms/main_window/riga_tronco.h"
#include "forms/main_window/sessione_file.h"
#include "forms/main_window/storia_computo.h"
#include "forms/widgets/file_dialogs.h"
#include "forms/widgets/grid.h"
#include "forms/widgets/identita.h"
#include "forms/widgets/logo.h"
#include "forms/widgets/messages.h"
#include "forms/widgets/number_texts.h"
#include "forms/widgets/secondary_window.h"
#include "forms/widgets/twips.h"
#include "operations/operazioni.h"
#include "workbook/cartella_computo.h"

#include <algorithm>
#include <functional>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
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
constexpr const char* ComandiConTronchi[] = {
    "Command_Modifica",    "Command_Elimina",      "mnuTroncoElimina",         "mnuTroncoModifica",
    "mnuFileStampa",       "mnuFileSalva",         "mnuFileSalvaconnome",      "mnuTroncoInserisci",
    "mnuFileEsportaCSV",   "mnuFileEsportaExcel",  "mnuModificaCopia",         "mnuModificaDuplica",
    "mnuModificaSpostaSu", "mnuModificaSpostaGiu", "mnuModificaSelezionaTutto"};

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

Quintavo::Quintavo(const QString& cartellaProgramma, QWidget* parent)
    : QMainWindow(parent), cartellaProgramma_(cartellaProgramma) {
    setObjectName(QStringLiteral("Quintavo"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowIcon(iconaProgramma());
    sessione_ = new SessioneFile(
        this, cartellaProgramma, [this] { return statoAttuale(); }, [this] { leggiIntestazione(); });
    connect(sessione_, &SessioneFile::computoSostituito, this, &Quintavo::mostraComputoSostituito);
    connect(sessione_, &SessioneFile::fileRecentiCambiati, this, &Quintavo::aggiornaFileRecenti);
    storia_ = new StoriaComputo(this);
    connect(storia_, &StoriaComputo::ripristinato, this, &Quintavo::mostraRipristinato);
    creaControlli();
    comandi_ = new ComandiTronchi(this, griglia_, storia_, [this] { aggiorna(); });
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
    // Any change of the text, typed or written by a new estimate, an open or a refresh, sets the percentage and
    // the supports; writing the text the box already shows is no change. What is typed goes into the history once
    // the typing is done.
    connect(percentuale_, &QLineEdit::textChanged, this, &Quintavo::percentualeCambiata);
    connect(percentuale_, &QLineEdit::editingFinished, this, &Quintavo::percentualeFinita);
    for (QLineEdit* casella : {cliente_, cantiere_, percentuale_})
        connect(casella, &QLineEdit::editingFinished, this, &Quintavo::registraTesti);

    static constexpr Pulsante pulsanti[] = {
        {"Command_NuovoRettangolare",
         "Rettangolare",
         {9600, 2160, 1215, 375},
         [](Quintavo& q) { q.comandi_->aggiungi("R"); }},
        {"Command_NuovoCircolare",
         "Circolare",
         {9600, 2640, 1215, 375},
         [](Quintavo& q) { q.comandi_->aggiungi("C"); }},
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

    griglia_ = new Grid(FormatoGrigliaTronchi, area);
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
                     {"mnuFileEsportaCSV", "Es&porta CSV...", &Quintavo::esportaCsv},
                     {"mnuFileEsportaExcel", "Esporta E&xcel...", &Quintavo::esportaExcel},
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
                     {"mnuTroncoAggiungiRettangolare", "&Rettangolare", [](Quintavo& q) { q.comandi_->aggiungi("R"); }},
                     {"mnuTroncoAggiungiCircolare", "&Circolare", [](Quintavo& q) { q.comandi_->aggiungi("C"); }},
                     {"mnuTroncoAggiungiPezzo", "&Pezzo speciale...", [](Quintavo& q) { q.comandi_->aggiungiPezzo(); }},
                 });
    aggiungiVoci(
        this, aggiungiMenu(tronco, "mnuTroncoInserisci", "&Inserisci"),
        {
            {"mnuTroncoInserisciRettangolare", "&Rettangolare", [](Quintavo& q) { q.comandi_->inserisci("R"); }},
            {"mnuTroncoInserisciCircolare", "&Circolare", [](Quintavo& q) { q.comandi_->inserisci("C"); }},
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
    QAction* annulla = storia_->pila()->createUndoAction(menu, QStringLiteral("&Annulla"));
    annulla->setObjectName(QStringLiteral("mnuModificaAnnulla"));
    annulla->setShortcut(QKeySequence(QStringLiteral("Ctrl+Z")));
    QAction* ripeti = storia_->pila()->createRedoAction(menu, QStringLiteral("&Ripeti"));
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

// A new or an opened estimate is shown whole, with a history of its own; only an opened one has sections to act on.
void Quintavo::mostraComputoSostituito(bool aperto) {
    comandi_->mostraRighe({});
    mostraIntestazione();
    mostraComputo();
    abilitaComandiTronchi(aperto);
    storia_->ricomincia();
}

// A step undone or done again: the estimate as it was, the rows it put back chosen. The percentage shown changes
// without recomputing the supports, which the step brought back as they were.
void Quintavo::mostraRipristinato(int riga, int quante) {
    const QSignalBlocker blocco(percentuale_);
    std::vector<int> righe;
    for (int i = 0; i < quante; ++i)
        righe.push_back(riga + i);
    comandi_->mostraRighe(righe.empty() ? std::vector<int>{riga} : righe);
    mostraIntestazione();
    aggiorna();
}

// The estimate as its file would hold it, with the client and the site as they stand in their boxes.
std::string Quintavo::statoAttuale() const {
    const Programma& p = programma();
    const std::string cliente = cliente_->text().toStdString();
    const std::string cantiere = cantiere_->text().toStdString();
    if (cliente == p.computo.Cliente && cantiere == p.computo.Cantiere)
        return fileDaSalvare(p);
    Programma copia = p;
    impostaIntestazione(copia.computo, cliente, cantiere);
    return fileDaSalvare(copia);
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
    leggiIntestazione();
    const QString percorso = scegliFileCsv(this, propostaEsportazione(EstensioneCsv));
    if (percorso.isEmpty())
        return;
    if (const auto motivo = scriviFileIntero(percorso, quintavo::esportaCsv(programma().computo, programma().prezzi)))
        avvisaEsportazioneFallita(percorso, *motivo);
}

void Quintavo::esportaExcel() {
    leggiIntestazione();
    const QString percorso = scegliFileExcel(this, propostaEsportazione(EstensioneXlsx));
    if (percorso.isEmpty())
        return;
    if (const auto motivo = scriviCartellaExcel(percorso, programma().computo, programma().prezzi))
        avvisaEsportazioneFallita(percorso, *motivo);
}

// The reports print the client and the site as they stand in the boxes, saved or not.
void Quintavo::stampa() {
    leggiIntestazione();
    apriFinestraSecondaria(this, new Form_Stampa(cartellaProgramma_, sessione_->fileProprio()),
                           AllaChiusura::AbilitaEPortaDavanti);
}

void Quintavo::esci() { close(); }

void Quintavo::parametri() {
    registraTesti();
    comandi_->inSospeso(QStringLiteral("Parametri"));
    apriFinestraSecondaria(this, new Form_Parametri(cartellaProgramma_), AllaChiusura::Abilita);
}

void Quintavo::prezzi() {
    registraTesti();
    comandi_->inSospeso(QStringLiteral("Prezzi"));
    apriFinestraSecondaria(this, new Form_Prezzi(cartellaProgramma_), AllaChiusura::AbilitaEPortaDavanti);
}

void Quintavo::datiPreventivo() {
    registraTesti();
    comandi_->inSospeso(QStringLiteral("Dati del preventivo"));
    apriFinestraSecondaria(this, new Form_Preventivo, AllaChiusura::AbilitaEPortaDavanti);
}

// The firm's data are the user's, not the estimate's: nothing to undo.
void Quintavo::datiAzienda() { apriFinestraSecondaria(this, new Form_DatiAzienda, AllaChiusura::AbilitaEPortaDavanti); }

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
    Computo& c = programma().computo;
    if (percentuale_->isModified() && !percentualePrima_)
        percentualePrima_ = c.Percentuale;
    if (const auto problema = cambiaPercentuale(c, *percentuale))
        avvisa(this, daTesto(RisultatoCalcolo{{{0, *problema}}}.messaggio()));
    mostraSupporti();
}

// Typing that ends on no valid percentage is undone whole: the box and the supports go back to the percentage of
// before the typing, and the user is told why.
void Quintavo::percentualeFinita() {
    const double prima = std::exchange(percentualePrima_, std::nullopt).value_or(programma().computo.Percentuale);
    if (percentualeDigitata(percentuale_->text()))
        return;
    // Put back first: the message takes the focus, which ends the typing again.
    percentuale_->setText(testoVirgola(prima));
    avvisa(this, QStringLiteral("Percentuale: scrivere un numero non negativo, per esempio 2,5.\nLa percentuale resta "
                                "%1.")
                     .arg(testoVirgola(prima)));
}

// The client and the site as typed go into the estimate before it is saved, printed or exported.
void Quintavo::leggiIntestazione() { registraTesti(); }

// What has been typed into the client, site and percentage boxes since the last step of the history becomes a step
// of its own for each box: the percentage is in the estimate as soon as it is typed, the client and the site from
// here on.
void Quintavo::registraTesti() {
    storia_->registra(QStringLiteral("Percentuale"));
    Computo& c = programma().computo;
    const std::string cantiere = c.Cantiere;
    impostaIntestazione(c, cliente_->text().toStdString(), cantiere);
    storia_->registra(QStringLiteral("Cliente"));
    impostaIntestazione(c, c.Cliente, cantiere_->text().toStdString());
    storia_->registra(QStringLiteral("Cantiere"));
}

void Quintavo::mostraIntestazione() {
    const Computo& c = programma().computo;
    cliente_->setText(daTesto(c.Cliente));
    cantiere_->setText(daTesto(c.Cantiere));
}

// The grid with one row per section and the totals. The current row is the one the last command acted on (or, when
// it is gone, the last one), or after an open the last one.
void Quintavo::mostraComputo() {
    const Computo& c = programma().computo;
    QStringList righe;
    righe.reserve(c.NumTronchi);
    for (int n = 1; n <= c.NumTronchi; ++n)
        righe.append(testoRigaTronco(n, c.Tronchi[n]));
    griglia_->impostaRighe(righe);
    std::vector<int> scelte;
    for (int riga : comandi_->righeDaMostrare())
        if (riga <= c.NumTronchi)
            scelte.push_back(riga);
    if (scelte.empty() && !comandi_->righeDaMostrare().empty())
        scelte.push_back(c.NumTronchi);
    if (scelte.empty())
        griglia_->impostaRigaCorrente(c.NumTronchi);
    else
        griglia_->scegliRighe(scelte);

    totaleIsolamento_->setText(testoRegionale(c.TotaleIsolamento));
    mostraSupporti();
    // The box shows the percentage as it is typed, with a decimal comma whatever the regional settings: in a form
    // with a decimal point, 1.125 would read back as 1125.
    percentuale_->setText(testoVirgola(c.Percentuale));
    societa_->setText(daTesto(c.Societa));
}

void Quintavo::mostraSupporti() {
    const Computo& c = programma().computo;
    staffaggio_->setText(testoRegionale(c.Staffaggio));
    totale_->setText(testoRegionale(c.Totale));
    totaleLordo_->setText(testoRegionale(c.TotaleLordo));
    const auto preventivo = calcolaPreventivo(c, programma().prezzi);
    preventivo_->setText(preventivo ? daTesto(euroText(preventivo->imponibile.centesimi)) : QString());
}

void Quintavo::abilitaComandiTronchi(bool abilitati) {
    for (QWidget* pulsante : pulsantiTronchi_)
        pulsante->setEnabled(abilitati);
    for (QAction* voce : vociTronchi_)
        voce->setEnabled(abilitati);
}

void Quintavo::aggiorna() {
    abilitaComandiTronchi(programma().computo.NumTronchi != 0);
    mostraComputo();
}

void Quintavo::aggiornaSeAttiva() {
    if (aggiornamentoInAttesa_ && isEnabled() && isActiveWindow()) {
        aggiornamentoInAttesa_ = false;
        comandi_->registraInSospeso();
        mostraDitta();
        aggiorna();
    }
}

// The user's firm by its name, once it has one, where the maker's stands: the firm's data may have just changed.
void Quintavo::mostraDitta() {
    const std::string nome = datiAziendaUtente().Nome;
    const QString testo = nome.empty() ? QStringLiteral("p.i. ") + nomeDitta() : daTesto(nome);
    ditta_->setText(ditta_->fontMetrics().elidedText(testo, Qt::ElideRight, ditta_->width()));
}

// Being enabled again means that a window of the program has closed: the refresh follows as soon as this window
// is active, and always after the handler that closed the other window has finished its work.
void Quintavo::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::EnabledChange && isEnabled())
        aggiornamentoInAttesa_ = true;
    if (event->type() == QEvent::EnabledChange || event->type() == QEvent::ActivationChange)
        QMetaObject::invokeMethod(this, &Quintavo::aggiornaSeAttiva, Qt::QueuedConnection);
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
