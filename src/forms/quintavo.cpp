/*
 * Builds the main window from tables of labels, boxes, buttons and menu items placed in twips, and
 * binds each command through a pointer to a member function. The estimate lives in programma():
 * commands change it through the core's functions, then mirror it into the boxes and the grid,
 * while leggiIntestazione copies the typed client and site back before a save, an export or a
 * print. Secondary windows disable this one; when it is enabled again it refreshes itself once it
 * is active. The section, save and print commands follow whether the estimate holds sections.
 */
#include "forms/quintavo.h"

#include "common/decimali.h"
#include "common/numbers.h"
#include "computation/elabora.h"
#include "computation/preventivo.h"
#include "document/esportazione_csv.h"
#include "document/estimate_file.h"
#include "document/operazioni.h"
#include "document/programma.h"
#include "forms/cartelle.h"
#include "forms/disk_files.h"
#include "forms/file_dialogs.h"
#include "forms/form_parametri.h"
#include "forms/form_prezzi.h"
#include "forms/form_stampa.h"
#include "forms/frm_informazioni.h"
#include "forms/grid.h"
#include "forms/identita.h"
#include "forms/logo.h"
#include "forms/messages.h"
#include "forms/number_texts.h"
#include "forms/riga_tronco.h"
#include "forms/secondary_window.h"
#include "forms/tronco_circolare.h"
#include "forms/tronco_rettangolare.h"
#include "forms/twips.h"

#include <QCloseEvent>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QPushButton>
#include <QValidator>

namespace quintavo {

namespace {

using Comando = void (Quintavo::*)();

struct Etichetta {
    const char* nome;
    const char* testo;
    RettangoloTwips posizione;
};

// membro names the field that receives the created box, so the table itself fills cliente_,
// totale_, percentuale_ and the rest; a box missing from the table leaves its field unset.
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
    Comando azione; // nullptr: the button does nothing
};

struct Voce {
    const char* nome;
    const char* testo; // nullptr: a separator
    Comando azione;    // nullptr: the item does nothing
};

// The window's designed size and the room its controls take, below the menu bar.
constexpr RettangoloTwips Finestra{0, 0, 11880, 8304};
constexpr RettangoloTwips AreaControlli{0, 0, 11880, 8040};

// The section, save and print commands, enabled together while the estimate holds sections.
constexpr const char* ComandiTronchi[] = {"Command_Modifica",    "Command_Elimina",    "mnuTroncoElimina",
                                          "mnuTroncoModifica",   "mnuFileStampa",      "mnuFileSalva",
                                          "mnuFileSalvaconnome", "mnuTroncoInserisci", "mnuFileEsportaCSV"};

// The percentage box takes at most three characters from the user; the window may show a longer value.
class AlPiuTreCaratteri : public QValidator {
public:
    using QValidator::QValidator;
    // The cursor position is ignored and Intermediate is never returned: "100" is accepted, and
    // any edit that would make it "1000" is refused. QLineEdit::setText does not pass through the
    // validator, so the window can still write a longer text.
    State validate(QString& input, int&) const override { return input.size() <= 3 ? Acceptable : Invalid; }
};

// The view's length is passed on, so the text needs no terminating null.
QString daTesto(std::string_view testo) { return QString::fromUtf8(testo.data(), qsizetype(testo.size())); }

// The menu's action gets the menu's object name too, so findChild<QAction*> finds a submenu such
// as "mnuTroncoInserisci" by that name and can enable or disable it.
QMenu* aggiungiMenu(QWidget* dove, const char* nome, const char* testo) {
    auto* menu = new QMenu(QString::fromUtf8(testo), dove);
    menu->setObjectName(QString::fromUtf8(nome));
    menu->menuAction()->setObjectName(menu->objectName());
    dove->addAction(menu->menuAction());
    return menu;
}

// Each action is owned by its menu. A null text makes a separator, and a null command leaves the
// item shown but connected to nothing.
void aggiungiVoci(Quintavo* finestra, QWidget* menu, std::initializer_list<Voce> voci) {
    for (const Voce& voce : voci) {
        auto* azione = new QAction(menu);
        azione->setObjectName(QString::fromUtf8(voce.nome));
        if (voce.testo)
            azione->setText(QString::fromUtf8(voce.testo));
        else
            azione->setSeparator(true);
        if (voce.azione)
            QObject::connect(azione, &QAction::triggered, finestra, [finestra, a = voce.azione] { (finestra->*a)(); });
        menu->addAction(azione);
    }
}

} // namespace

// Order matters: controls and menus must exist before the names in ComandiTronchi are looked up,
// and the lookup must come before nuovo(), which disables what it found.
Quintavo::Quintavo(const QString& cartellaProgramma, QWidget* parent)
    : QMainWindow(parent), cartellaProgramma_(cartellaProgramma) {
    setObjectName(QStringLiteral("Quintavo"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowIcon(iconaProgramma());
    creaControlli();
    creaMenu();
    // A name found as an action (a menu item or a submenu) goes to vociTronchi_; any other name is
    // taken as a button, as Command_Modifica and Command_Elimina are.
    for (const char* nome : ComandiTronchi) {
        if (auto* voce = findChild<QAction*>(QString::fromUtf8(nome)))
            vociTronchi_.push_back(voce);
        else
            pulsantiTronchi_.push_back(findChild<QPushButton*>(QString::fromUtf8(nome)));
    }
    // The window's size is its designed size in twips, converted to pixels.
    resize(inPixel(Finestra).size());
    nuovo();
}

// Every control is a child of the central widget, placed at its designed position by posiziona.
void Quintavo::creaControlli() {
    auto* area = new QWidget(this);
    area->setMinimumSize(inPixel(AreaControlli).size());
    setCentralWidget(area);

    static constexpr Etichetta etichette[] = {
        {"Label5", "Cliente:", {480, 480, 735, 255}},        {"Label6", "Cantiere:", {480, 960, 735, 255}},
        {"Label1", "Totale netto:", {5040, 5640, 975, 255}}, {"Label2", "Staffaggio:", {5160, 6240, 855, 255}},
        {"Label7", "Percentuale:", {8280, 6240, 975, 255}},  {"Label3", "Totale lordo:", {5040, 6840, 975, 255}},
        {"Label8", "Isolamento:", {5040, 7440, 855, 255}},   {"Label10", "Preventivo:", {8280, 6840, 975, 255}},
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
        auto* casella = new QLineEdit(area);
        casella->setObjectName(QString::fromUtf8(c.nome));
        posiziona(casella, c.posizione);
        // Totals and the percentage are right-aligned; the client and site boxes keep the default
        // alignment.
        if (c.soloVisualizzazione || c.membro == &Quintavo::percentuale_)
            casella->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Disabled boxes take no focus or typing but still show what mostraSupporti writes into
        // them.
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
    // The validator is owned by the box and checks only what the user types.
    percentuale_->setValidator(new AlPiuTreCaratteri(percentuale_));
    // Set before the textChanged connection, so this first "1" triggers no percentualeCambiata;
    // nuovo() later writes the estimate's own value.
    percentuale_->setText(QStringLiteral("1"));
    // Any change of the text, typed or written by a new estimate, an open or a refresh, sets the percentage and
    // the supports; writing the text the box already shows is no change.
    connect(percentuale_, &QLineEdit::textChanged, this, &Quintavo::percentualeCambiata);

    // "Inserisci" has a null command, so its button gets no connection.
    static constexpr Pulsante pulsanti[] = {
        {"Command_NuovoRettangolare", "Rettangolare", {9600, 2160, 1215, 375}, &Quintavo::aggiungiRettangolare},
        {"Command_NuovoCircolare", "Circolare", {9600, 2640, 1215, 375}, &Quintavo::aggiungiCircolare},
        {"Command_Modifica", "Modifica", {9600, 3840, 1215, 375}, &Quintavo::modifica},
        {"Command_Elimina", "Elimina", {9600, 4320, 1215, 375}, &Quintavo::elimina},
        {"Command_Inserisci", "Inserisci", {9600, 4800, 1215, 375}, nullptr},
    };
    for (const Pulsante& p : pulsanti) {
        auto* pulsante = new QPushButton(QString::fromUtf8(p.testo), area);
        pulsante->setObjectName(QString::fromUtf8(p.nome));
        posiziona(pulsante, p.posizione);
        if (p.azione)
            connect(pulsante, &QPushButton::clicked, this, p.azione);
    }

    griglia_ = new Grid(FormatoGrigliaTronchi, area);
    griglia_->setObjectName(QStringLiteral("Fg_Tronchi"));
    posiziona(griglia_, {480, 1560, 7455, 3735});

    const QFont grassettoCorsivo = carattere(QStringLiteral("Arial"), 12, true, true);
    auto* inserisci = new QLabel(QStringLiteral("Inserisci:"), area);
    inserisci->setObjectName(QStringLiteral("Label4"));
    inserisci->setFont(grassettoCorsivo);
    inserisci->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    posiziona(inserisci, {9600, 1560, 1215, 255});

    // Filled by mostraComputo from the estimate's Societa, wrapped within its box.
    societa_ = new QLabel(area);
    societa_->setObjectName(QStringLiteral("Text_Società"));
    societa_->setFont(grassettoCorsivo);
    societa_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    societa_->setWordWrap(true);
    posiziona(societa_, {600, 5760, 4092, 1932});

    auto* logo = new LogoDitta(area);
    logo->setObjectName(QStringLiteral("Image2"));
    posiziona(logo, {8880, 0, 2850, 495});
    auto* ditta = new QLabel(QStringLiteral("p.i. ") + nomeDitta(), area);
    ditta->setObjectName(QStringLiteral("Label9"));
    ditta->setStyleSheet(QStringLiteral("color: #1f4e9c"));
    posiziona(ditta, {8880, 480, 2895, 255});
}

// The items' object names are the ones ComandiTronchi and findChild look for, so renaming one here
// without renaming it there leaves that command always enabled.
void Quintavo::creaMenu() {
    QMenuBar* barra = menuBar();
    aggiungiVoci(this, aggiungiMenu(barra, "mnuFile", "&File"),
                 {
                     {"munFileNuovo", "&Nuovo", &Quintavo::nuovo},
                     {"mnuFileApri", "&Apri", &Quintavo::apri},
                     {"mnuFileSepara1", nullptr, nullptr},
                     {"mnuFileSalva", "&Salva", &Quintavo::salva},
                     {"mnuFileSalvaconnome", "Sa&lva con nome...", &Quintavo::salvaConNome},
                     {"mnuFileEsportaCSV", "Esporta CSV...", &Quintavo::esportaCsv},
                     {"mnuFileSepara3", nullptr, nullptr},
                     {"mnuFileStampa", "S&tampa", &Quintavo::stampa},
                     {"mnuFileSepara2", nullptr, nullptr},
                     {"mnuFileEsci", "&Esci", &Quintavo::esci},
                 });

    QMenu* tronco = aggiungiMenu(barra, "mnuTronco", "&Tronco");
    aggiungiVoci(this, aggiungiMenu(tronco, "mnuTroncoAggiungi", "A&ggiungi"),
                 {
                     {"mnuTroncoAggiungiRettangolare", "&Rettangolare", &Quintavo::aggiungiRettangolare},
                     {"mnuTroncoAggiungiCircolare", "&Circolare", &Quintavo::aggiungiCircolare},
                 });
    // The insert items have no command; the submenu as a whole is among ComandiTronchi.
    aggiungiVoci(this, aggiungiMenu(tronco, "mnuTroncoInserisci", "&Inserisci"),
                 {
                     {"mnuTroncoInserisciRettangolare", "&Rettangolare", nullptr},
                     {"mnuTroncoInserisciCircolare", "&Circolare", nullptr},
                 });
    aggiungiVoci(this, tronco,
                 {
                     {"mnuTroncoModifica", "&Modifica", &Quintavo::modifica},
                     {"mnuTroncoElimina", "E&limina", &Quintavo::elimina},
                 });

    // "Parametri" is an item placed directly on the menu bar, not a menu.
    aggiungiVoci(this, barra, {{"mnuParamentri", "&Parametri", &Quintavo::parametri}});
    aggiungiVoci(this, aggiungiMenu(barra, "mnuPreventivo", "Pre&ventivo"),
                 {{"mnuPreventivoPrezzi", "&Prezzi...", &Quintavo::prezzi}});
    aggiungiVoci(this, aggiungiMenu(barra, "mnuI", "&?"),
                 {{"mnuIInformazionisu", "&Infornazioni su...", &Quintavo::informazioni}});
}

// Resets the estimate with the current constants, the parameters of parametriPredefiniti and
// today's date as short regional text, then reloads the price list. haFileProprio_ false sends the
// next "Salva" to "Salva con nome"; percorsoCorrente_ is kept, so dialogs still start from the
// last file.
void Quintavo::nuovo() {
    Computo& c = programma().computo;
    nuovoComputo(c, programma().costanti, parametriPredefiniti(),
                 QLocale().toString(QDate::currentDate(), QLocale::ShortFormat).toStdString());
    programma().prezzi = listinoPrezzi(this, cartellaProgramma_);
    haFileProprio_ = false;
    setWindowTitle(titoloFinestraSalvato(cartellaProgramma_ + QLatin1Char('/') + daTesto(NomeFileNuovo)));
    mostraIntestazione();
    mostraComputo();
    abilitaComandiTronchi(false);
}

// COSTANTI.INI (the user's copy, where there is one), or the factory parameters when it cannot be read, or else
// all zeros: the program goes on in any case and tells the user what it started from.
FileParametri Quintavo::parametriPredefiniti() {
    // The folder serves only to build the path of the factory parameters file.
    const QDir cartella(cartellaProgramma_);
    FileParametri parametri;
    // A failure gives an error carrying its message; none means the parameters were read.
    const auto errore = caricaFileParametri(percorsoFile(fileCostantiDaLeggere(cartellaProgramma_)), parametri);
    if (!errore)
        return parametri;
    // Second attempt, into the same object, and the user is told which file failed and that the
    // factory values are used.
    const auto erroreRipristino =
        caricaFileParametri(percorsoFile(cartella.filePath(daTesto(NomeFileRipristino))), parametri);
    if (!erroreRipristino) {
        avvisa(this, daTesto(errore->messaggio) +
                         QStringLiteral("\nVengono usati i parametri di fabbrica del file RIPRISTINA COSTANTI.INI."));
        return parametri;
    }
    // Both failures are told together; the defaults of FileParametri are returned.
    avvisa(this, daTesto(errore->messaggio) + QLatin1Char('\n') + daTesto(erroreRipristino->messaggio) +
                     QStringLiteral("\nIl computo parte con tutti i parametri a zero."));
    return {};
}

// An empty path means the dialog was cancelled.
void Quintavo::apri() {
    const QString percorso = scegliFileComputo(this, DialogoFile::Apri, percorsoCorrente_);
    if (!percorso.isEmpty())
        apriFile(percorso);
}

// On a read error the user is warned and the window's title, path and flags stay as they were.
void Quintavo::apriFile(const QString& percorso) {
    Programma& p = programma();
    std::optional<Prezzi> prezzi;
    if (const auto errore = caricaFileComputo(percorsoFile(percorso), p.computo, p.costanti, prezzi)) {
        avvisa(this, daTesto(errore->messaggio) + QStringLiteral("\nIl computo in uso non è stato modificato."));
        return;
    }
    // A file saved before the program made quotes takes today's price list.
    p.prezzi = prezzi ? *std::move(prezzi) : listinoPrezzi(this, cartellaProgramma_);
    // NomeFile keeps only the file's name, without its folder; the full path goes to
    // percorsoCorrente_.
    p.computo.NomeFile = QFileInfo(percorso).fileName().toStdString();
    percorsoCorrente_ = percorso;
    haFileProprio_ = true;
    setWindowTitle(titoloFinestraAperto(percorso));
    mostraIntestazione();
    mostraComputo();
    abilitaComandiTronchi(true);
}

// Without a file of its own the estimate goes through "Salva con nome"; otherwise the typed header
// is read first so that the client and site are written.
void Quintavo::salva() {
    if (!haFileProprio_)
        return salvaConNome();
    leggiIntestazione();
    salvaFile(percorsoCorrente_);
}

// The header is read before the dialog, so it is current even if the dialog is cancelled.
void Quintavo::salvaConNome() {
    leggiIntestazione();
    QString percorso = scegliFileComputo(this, DialogoFile::Salva, percorsoCorrente_);
    if (percorso.isEmpty())
        return;
    // Only a name with no suffix gets the estimate's extension: "lavoro" becomes "lavoro" plus
    // EstensioneComputo, while "lavoro.txt" is written as given.
    if (QFileInfo(percorso).suffix().isEmpty())
        percorso += daTesto(EstensioneComputo);
    salvaFile(percorso);
}

// The previous file stays whole until the new one is completely written.
void Quintavo::salvaFile(const QString& percorso) {
    if (const auto motivo = scriviFileIntero(
            percorso, scriviFileComputo(programma().computo, programma().costanti, programma().prezzi))) {
        avvisa(this, QStringLiteral("Impossibile salvare il computo nel file %1: %2.\nNessun file è stato modificato.")
                         .arg(QDir::toNativeSeparators(percorso), *motivo));
        return;
    }
    programma().computo.NomeFile = QFileInfo(percorso).fileName().toStdString();
    percorsoCorrente_ = percorso;
    haFileProprio_ = true;
    setWindowTitle(titoloFinestraSalvato(percorso));
}

// The export proposes the estimate's own name with the CSV extension, in the estimate's folder.
void Quintavo::esportaCsv() {
    leggiIntestazione();
    const QFileInfo computo(percorsoCorrente_);
    const QString proposta = percorsoCorrente_.isEmpty()
                                 ? QString()
                                 : computo.dir().filePath(computo.completeBaseName() + daTesto(EstensioneCsv));
    const QString percorso = scegliFileCsv(this, proposta);
    if (percorso.isEmpty())
        return;
    if (const auto motivo = scriviFileIntero(percorso, quintavo::esportaCsv(programma().computo, programma().prezzi)))
        avvisa(this, QStringLiteral("Impossibile esportare il computo nel file %1: %2.")
                         .arg(QDir::toNativeSeparators(percorso), *motivo));
}

// The reports print the client and the site as they stand in the boxes, saved or not.
void Quintavo::stampa() {
    leggiIntestazione();
    apriFinestraSecondaria(this, new Form_Stampa(cartellaProgramma_, haFileProprio_ ? percorsoCorrente_ : QString()),
                           AllaChiusura::AbilitaEPortaDavanti);
}

void Quintavo::esci() { close(); }

// When iniziaAggiunta refuses, the estimate already holds MassimoTronchi sections and no editor
// opens.
void Quintavo::aggiungi(std::string_view tipo) {
    if (!iniziaAggiunta(programma().computo, tipo)) {
        avvisa(this, QStringLiteral("Il computo contiene già %1 tronchi, il numero massimo: non se ne possono "
                                    "aggiungere altri.")
                         .arg(MassimoTronchi));
        return;
    }
    apriEditorTronco();
}

// When iniziaModifica refuses for the grid's current row, nothing happens and nothing is told.
void Quintavo::modifica() {
    if (iniziaModifica(programma().computo, griglia_->rigaCorrente()))
        apriEditorTronco();
}

// Opens the section editor that fits the kind of slot Indice; the editor's closing steps end the edit.
void Quintavo::apriEditorTronco() {
    const Computo& c = programma().computo;
    QWidget* editor = c.Tronchi[c.Indice].Tipo == "R" ? static_cast<QWidget*>(new TroncoRettangolare(this))
                                                      : new TroncoCircolare(this);
    apriFinestraSecondaria(this, editor, AllaChiusura::AbilitaEPortaDavanti);
}

// A problem is told in the format of a calculation result at row 0; the window is refreshed
// whether or not the section went.
void Quintavo::elimina() {
    if (const auto problema = eliminaTronco(programma().computo, griglia_->rigaCorrente()))
        avvisa(this, daTesto(RisultatoCalcolo{{{0, *problema}}}.messaggio()));
    aggiorna();
}

// Unlike the other secondary windows, closing the parameters enables this window without bringing
// it to the front.
void Quintavo::parametri() {
    apriFinestraSecondaria(this, new Form_Parametri(cartellaProgramma_), AllaChiusura::Abilita);
}

void Quintavo::prezzi() {
    apriFinestraSecondaria(this, new Form_Prezzi(cartellaProgramma_), AllaChiusura::AbilitaEPortaDavanti);
}

void Quintavo::informazioni() { apriFinestraSecondaria(this, new frmInformazioni, AllaChiusura::AbilitaEPortaDavanti); }

// Runs for each change of the box's text, including the ones mostraComputo writes: the percentage
// becomes the number the text starts with, the support cost is derived from it, any problem is
// told, and the totals are redrawn.
void Quintavo::percentualeCambiata(const QString& testo) {
    Computo& c = programma().computo;
    c.Percentuale = leadingNumber(testo.toStdString());
    if (const auto problema = staffaggioDaPercentuale(c))
        avvisa(this, daTesto(RisultatoCalcolo{{{0, *problema}}}.messaggio()));
    mostraSupporti();
}

// The boxes' texts go into the estimate as std::string.
void Quintavo::leggiIntestazione() {
    Computo& c = programma().computo;
    c.Cliente = cliente_->text().toStdString();
    c.Cantiere = cantiere_->text().toStdString();
}

void Quintavo::mostraIntestazione() {
    const Computo& c = programma().computo;
    cliente_->setText(daTesto(c.Cliente));
    cantiere_->setText(daTesto(c.Cantiere));
}

// The grid with one row per section, the last one current, and the totals; the cursor ends on the last section.
void Quintavo::mostraComputo() {
    Computo& c = programma().computo;
    QStringList righe;
    righe.reserve(c.NumTronchi);
    for (int n = 1; n <= c.NumTronchi; ++n)
        righe.append(testoRigaTronco(n, c.Tronchi[n]));
    griglia_->impostaRighe(righe);
    griglia_->impostaRigaCorrente(c.NumTronchi);
    c.Indice = c.NumTronchi;

    totaleIsolamento_->setText(testoRegionale(c.TotaleIsolamento));
    mostraSupporti();
    // The box shows the percentage in the form it reads back, with a period as decimal point.
    percentuale_->setText(daTesto(numberText(c.Percentuale)));
    societa_->setText(daTesto(c.Societa));
}

// The quote box shows the taxable amount in euros, or stays empty when calcolaPreventivo gives no
// quote.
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

// The section commands are enabled exactly while the estimate holds at least one section.
void Quintavo::aggiorna() {
    abilitaComandiTronchi(programma().computo.NumTronchi != 0);
    mostraComputo();
}

// The pending flag makes the refresh happen once per re-enabling, however many queued calls
// arrive; calls while disabled or inactive keep it pending.
void Quintavo::aggiornaSeAttiva() {
    if (aggiornamentoInAttesa_ && isEnabled() && isActiveWindow()) {
        aggiornamentoInAttesa_ = false;
        aggiorna();
    }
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

// While another window of the program is open this one takes no input, its close button included.
void Quintavo::closeEvent(QCloseEvent* event) {
    if (isEnabled())
        event->accept();
    else
        event->ignore();
}

} // namespace quintavo
