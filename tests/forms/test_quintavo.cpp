// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/numbers.h"
#include "fixtures.h"
#include "forms/main_window/riga_tronco.h"
#include "forms/widgets/number_texts.h"

#include <QDate>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

namespace quintavo {
namespace {

using test::circolare;
using test::lasciaScorrereEventi;
using test::rettangolare;
using test::testoRigaTronco;

// Eight flags compared with statoComandiTronchi(): with at least one section, all eight section
// commands are expected enabled.
const std::vector<bool> TuttiAttivi(8, true);
// The same eight flags with no section, when every section command is expected disabled.
const std::vector<bool> TuttiDisattivi(8, false);

// Adds nothing to test::FinestraPrincipale: each test here works on the fixture's window,
// temporary folder and recorded messages, questions and file dialogs.
class FinestraQuintavo : public test::FinestraPrincipale {};

TEST_F(FinestraQuintavo, StartsWithAnEmptyEstimateFromTheParameterFile) {
    const Computo& c = programma().computo;
    // The title names the company and the full path of the unnamed estimate, with the folder path
    // in the platform's native separators.
    EXPECT_EQ(finestra->windowTitle(), "Quintavo - [ p.i. Arvenno ] - ( " +
                                           QDir::toNativeSeparators(cartella.path() + "/Senza Nome.qtv") + " )");
    EXPECT_EQ(c.NomeFile, "Senza Nome.qtv");
    // A new estimate is dated today, in day/month/year form.
    EXPECT_EQ(c.Data, QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")).toStdString());
    EXPECT_EQ(c.NumTronchi, 0);
    EXPECT_EQ(c.Indice, 0);
    // These recurring sizes come from the parameter file's line "500,300,250,1.5,1", whose last
    // field is the starting percentage; AvvioParametri rewrites that line to tell the files apart.
    EXPECT_EQ(ricorrentiDi(c), (Ricorrenti{500, 300, 250, 1.5}));
    EXPECT_EQ(programma().costanti.Peso6, 4.71);

    EXPECT_EQ(griglia()->righe(), 0);
    EXPECT_EQ(griglia()->rigaCorrente(), 0);
    // Every total box shows "0", while the percentage box shows the file's starting 1.
    for (const char* nome : {"Text_Totale", "Text_Staffaggio", "Text_TotaleLordo", "Text_TotaleIsolamento"})
        EXPECT_EQ(testo(nome), "0") << nome;
    EXPECT_EQ(testo("Text_Percentuale"), "1");
    EXPECT_EQ(testo("Text_Cliente"), "");
    EXPECT_EQ(trova<QLabel>("Text_Società")->text(), "Arvenno - Canalizzazioni in lamiera");

    // With no section the section commands are off, but the buttons that create one stay on.
    EXPECT_EQ(statoComandiTronchi(), TuttiDisattivi);
    for (const char* nome :
         {"Command_NuovoRettangolare", "Command_NuovoCircolare", "Command_PezzoSpeciale", "Command_Inserisci"})
        EXPECT_TRUE(trova<QPushButton>(nome)->isEnabled()) << nome;
    for (const char* nome :
         {"munFileNuovo", "mnuFileApri", "mnuFileEsci", "mnuTroncoAggiungi", "mnuParamentri", "mnuIInformazionisu"})
        EXPECT_TRUE(voce(nome)->isEnabled()) << nome;
    EXPECT_TRUE(messaggi.isEmpty());
}

// Each menu with its items in order: object name and caption; separators have no caption.
TEST_F(FinestraQuintavo, MenusStandInTheirOrderWithTheirAccessKeys) {
    using Voci = std::vector<std::pair<QString, QString>>;
    // Lists a menu's actions as (object name, caption) pairs; separators get an empty caption, so
    // they compare by name alone.
    const auto vociDi = [](const QWidget* menu) {
        Voci voci;
        for (const QAction* a : menu->actions())
            voci.emplace_back(a->objectName(), a->isSeparator() ? QString() : a->text());
        return voci;
    };
    // The menu bar's own actions are the six menus, in this order.
    EXPECT_EQ(vociDi(finestra->menuBar()), (Voci{{"mnuFile", "&File"},
                                                 {"mnuModifica", "&Modifica"},
                                                 {"mnuTronco", "&Tronco"},
                                                 {"mnuParamentri", "&Parametri"},
                                                 {"mnuPreventivo", "Pre&ventivo"},
                                                 {"mnuI", "&?"}}));
    EXPECT_EQ(vociDi(trova<QMenu>("mnuFile")), (Voci{{"munFileNuovo", "&Nuovo"},
                                                     {"mnuFileApri", "&Apri"},
                                                     {"mnuFileSepara1", ""},
                                                     {"mnuFileSalva", "&Salva"},
                                                     {"mnuFileSalvaconnome", "Sa&lva con nome..."},
                                                     {"mnuFileVersionePrecedente", "Ripristina &versione precedente"},
                                                     {"mnuFileEsportaCSV", "Es&porta CSV..."},
                                                     {"mnuFileEsportaExcel", "Esporta E&xcel..."},
                                                     {"mnuFileSviluppi", "Svil&uppi (PDF)..."},
                                                     {"mnuFileSviluppiDxf", "Sviluppi &DXF..."},
                                                     {"mnuFileImportaCSV", "&Importa tronchi da CSV..."},
                                                     {"mnuFileSepara3", ""},
                                                     {"mnuFileStampa", "S&tampa"},
                                                     {"mnuFileSepara2", ""},
                                                     {"mnuFileEsci", "&Esci"}}));
    EXPECT_EQ(vociDi(trova<QMenu>("mnuTronco")), (Voci{{"mnuTroncoAggiungi", "A&ggiungi"},
                                                       {"mnuTroncoInserisci", "&Inserisci"},
                                                       {"mnuTroncoModifica", "&Modifica"},
                                                       {"mnuTroncoElimina", "E&limina"}}));
    EXPECT_EQ(vociDi(trova<QMenu>("mnuTroncoAggiungi")), (Voci{{"mnuTroncoAggiungiRettangolare", "&Rettangolare"},
                                                               {"mnuTroncoAggiungiCircolare", "&Circolare"},
                                                               {"mnuTroncoAggiungiPezzo", "&Pezzo speciale..."}}));
    EXPECT_EQ(vociDi(trova<QMenu>("mnuTroncoInserisci")), (Voci{{"mnuTroncoInserisciRettangolare", "&Rettangolare"},
                                                                {"mnuTroncoInserisciCircolare", "&Circolare"},
                                                                {"mnuTroncoInserisciPezzo", "&Pezzo speciale..."}}));
    // The history's own menu, which leaves the others as they are.
    EXPECT_EQ(vociDi(trova<QMenu>("mnuModifica")), (Voci{{"mnuModificaAnnulla", "&Annulla"},
                                                         {"mnuModificaRipeti", "&Ripeti"},
                                                         {"mnuModificaSepara1", ""},
                                                         {"mnuModificaCopia", "&Copia"},
                                                         {"mnuModificaIncolla", "I&ncolla"},
                                                         {"mnuModificaDuplica", "&Duplica"},
                                                         {"mnuModificaSepara2", ""},
                                                         {"mnuModificaSpostaSu", "Sposta &su"},
                                                         {"mnuModificaSpostaGiu", "Sposta &giù"},
                                                         {"mnuModificaSepara3", ""},
                                                         {"mnuModificaSelezionaTutto", "Seleziona &tutto"}}));
    EXPECT_EQ(vociDi(trova<QMenu>("mnuPreventivo")), (Voci{{"mnuPreventivoPrezzi", "&Prezzi..."},
                                                           {"mnuPreventivoDati", "&Dati del preventivo..."},
                                                           {"mnuPreventivoDatiAzienda", "Dati &azienda..."}}));
    EXPECT_EQ(vociDi(trova<QMenu>("mnuI")), (Voci{{"mnuIInformazionisu", "&Infornazioni su..."}}));

    // Every item of "File" has an access key of its own.
    QString chiavi;
    for (const QAction* a : trova<QMenu>("mnuFile")->actions())
        if (!a->isSeparator())
            chiavi += a->text().at(a->text().indexOf('&') + 1).toLower();
    // Each key must occur once in the collected string, or two items share it.
    for (const QChar c : chiavi)
        EXPECT_EQ(chiavi.count(c), 1) << QString(c).toStdString();
}

// The usual shortcuts reach their commands and show in the menus beside the access keys.
TEST_F(FinestraQuintavo, StandardShortcutsReachTheirCommands) {
    const std::pair<const char*, const char*> scorciatoie[] = {{"munFileNuovo", "Ctrl+N"},
                                                               {"mnuFileApri", "Ctrl+O"},
                                                               {"mnuFileSalva", "Ctrl+S"},
                                                               {"mnuFileSalvaconnome", "Ctrl+Shift+S"},
                                                               {"mnuFileStampa", "Ctrl+P"}};
    for (const auto& [nome, tasti] : scorciatoie)
        EXPECT_EQ(voce(nome)->shortcut(), QKeySequence(tasti)) << nome;

    // A section makes the estimate modified, so opening another one has to ask about saving.
    aggiungiTronco(rettangolare(500, 300, 1.5, "B", "N"));
    QTest::keySequence(finestra.get(), QKeySequence("Ctrl+Shift+S"));
    QTest::keySequence(finestra.get(), QKeySequence("Ctrl+O"));
    // Both shortcuts reached their commands, in this order, yet the question was asked once only:
    // at the opening, not at the saving.
    EXPECT_EQ(dialoghi, (std::vector<DialogoFile>{DialogoFile::Salva, DialogoFile::Apri}));
    EXPECT_EQ(domande, QStringList{"Il computo è stato modificato. Salvare le modifiche?"});
}

TEST_F(FinestraQuintavo, GridHasTheTenCaptionsOfItsFormat) {
    const QStringList attese{"Tronco n.", "Larghezza", "Altezza", "Lunghezza",   "Mont.",
                             "Isol.",     "Spessore",  "Peso",    "Isolam.  mq", "Descrizione"};
    // Row 0 of the grid holds the captions, so data rows start at 1, matching the 1-based Tronchi.
    ASSERT_EQ(griglia()->model()->columnCount(), attese.size());
    for (int colonna = 0; colonna < attese.size(); ++colonna)
        EXPECT_EQ(griglia()->testo(0, colonna), attese[colonna]);
    // The captions padded to the columns' widths.
    EXPECT_EQ(formatoGrigliaTronchi(), "Tronco n.|Larghezza |Altezza   |Lunghezza|Mont. |Isol.   |Spessore|Peso       "
                                       "|Isolam.  mq      |Descrizione          ");
}

TEST_F(FinestraQuintavo, SectionCommandsFollowTheNumberOfSections) {
    // The first section enables every section command and becomes the current row, 1.
    aggiungiTronco(rettangolare(500, 300, 1.5, "B", "N"));
    EXPECT_EQ(statoComandiTronchi(), TuttiAttivi);
    EXPECT_EQ(griglia()->rigaCorrente(), 1);

    aggiungiTronco(circolare(300, 2, "N", "S"));
    EXPECT_EQ(griglia()->righe(), 2);
    // The current row follows the section just added.
    EXPECT_EQ(griglia()->rigaCorrente(), 2);
    // The total box shows the estimate's total in the regional form.
    EXPECT_EQ(testo("Text_Totale"), testoRegionale(programma().computo.Totale));

    griglia()->impostaRigaCorrente(1);
    // Deleting row 1 shifts the circular section into Tronchi[1]; its grid row shows "Diametro" in
    // the width column.
    trova<QPushButton>("Command_Elimina")->click();
    EXPECT_EQ(programma().computo.NumTronchi, 1);
    EXPECT_EQ(programma().computo.Tronchi[1].Tipo, "C");
    EXPECT_EQ(griglia()->testo(1, 1), "Diametro");
    EXPECT_EQ(statoComandiTronchi(), TuttiAttivi);

    // The menu deletes the only section left: the totals go back to "0" and the commands off.
    esegui("mnuTroncoElimina");
    EXPECT_EQ(programma().computo.NumTronchi, 0);
    EXPECT_EQ(griglia()->righe(), 0);
    EXPECT_EQ(testo("Text_Totale"), "0");
    EXPECT_EQ(statoComandiTronchi(), TuttiDisattivi);
}

TEST_F(FinestraQuintavo, GridRowsShowTheSectionsWithTheRegionalDecimalComma) {
    aggiungiTronco(rettangolare(500, 300, 1.5, "F", "S"));
    aggiungiTronco(circolare(300, 2.5, "N", "N"));
    const Computo& c = programma().computo;
    // Each grid cell must equal the matching tab-separated field that testoRigaTronco gives for
    // that section.
    for (int n = 1; n <= 2; ++n) {
        const QStringList campi = testoRigaTronco(n, c.Tronchi[n]).split('\t');
        for (int colonna = 0; colonna < campi.size(); ++colonna)
            EXPECT_EQ(griglia()->testo(n, colonna), campi[colonna]) << n << "," << colonna;
    }
    // The third size of a rectangular section, 1.5, is shown in the length column with a decimal
    // comma.
    EXPECT_EQ(griglia()->testo(1, 3), "1,5");
    // A circular row puts the word "Diametro" where a width would be and the diameter, 300, in the
    // height column.
    EXPECT_EQ(griglia()->testo(2, 1), "Diametro");
    EXPECT_EQ(griglia()->testo(2, 2), "300");
    EXPECT_EQ(griglia()->testo(2, 3), "2,5");
}

// One typed percentage and what it must give with a total of 1000: the box text, the stored
// percentage and the supports and gross total as shown.
struct CasoPercentuale {
    const char* digitato;
    const char* mostrato; // what the box holds: at most six characters
    double percentuale;
    const char* staffaggio;
    const char* totaleLordo;
};

// Runs one case of the list below on a fresh main window.
class PercentualeDigitata : public test::FinestraPrincipale, public ::testing::WithParamInterface<CasoPercentuale> {};

TEST_P(PercentualeDigitata, SetsThePercentageAndTheSupportsAtOnce) {
    const CasoPercentuale& caso = GetParam();
    // With the total at 1000, the supports are ten times the percentage: 12.345 gives 123.45,
    // shown as "123", and a gross total of "1123".
    cambia([&](Programma& p) { p.computo.Totale = 1000; });
    QLineEdit* box = casella("Text_Percentuale");
    // Emptying the box first makes the typed text the whole content; no Enter follows, so the
    // percentage must take effect while it is typed.
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, QString::fromUtf8(caso.digitato));

    EXPECT_EQ(box->text(), caso.mostrato);
    EXPECT_EQ(programma().computo.Percentuale, caso.percentuale);
    EXPECT_EQ(testo("Text_Staffaggio"), caso.staffaggio);
    EXPECT_EQ(testo("Text_Totale"), "1000");
    EXPECT_EQ(testo("Text_TotaleLordo"), caso.totaleLordo);
    EXPECT_TRUE(messaggi.isEmpty());
}

// With these settings "1.200" reads as 1200 while "2.5" and "0.5" read as decimals; "1234567" is
// cut to six characters and reads as 123456; the spaces of " 7 " stay in the box.
INSTANTIATE_TEST_SUITE_P(Casi, PercentualeDigitata,
                         ::testing::Values(CasoPercentuale{"10", "10", 10, "100", "1100"},
                                           CasoPercentuale{"1,5", "1,5", 1.5, "15", "1015"},
                                           CasoPercentuale{"12,5", "12,5", 12.5, "125", "1125"},
                                           CasoPercentuale{"0,6", "0,6", 0.6, "6", "1006"},
                                           CasoPercentuale{"2.5", "2.5", 2.5, "25", "1025"},
                                           CasoPercentuale{"0.5", "0.5", 0.5, "5", "1005"},
                                           CasoPercentuale{"12,345", "12,345", 12.345, "123", "1123"},
                                           CasoPercentuale{" 7 ", " 7 ", 7, "70", "1070"},
                                           CasoPercentuale{"1.200", "1.200", 1200, "12000", "13000"},
                                           CasoPercentuale{"1234567", "123456", 123456, "1234560", "1235560"}));

// The percentage shown again after a command reads back to itself, whatever the regional settings: with a decimal
// point 1,125 would show as 1.125, which reads as 1125.
TEST_F(FinestraQuintavo, APercentageShownAgainReadsBackToItselfUnderAnyRegionalSettings) {
    // Captures the default locale before it changes, so it can be restored once the percentage has
    // been typed under US English.
    const QLocale italiano;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QLineEdit* box = casella("Text_Percentuale");
    box->setFocus();
    box->selectAll();
    // Typed and confirmed under US English, where the comma groups thousands; the check is that it
    // still comes back as 1.125.
    QTest::keyClicks(box, "1,125");
    QTest::keyClick(box, Qt::Key_Return);
    // A command that shows the window again, after which the box must hold text that reads back to
    // the same percentage.
    aggiungiTronco(rettangolare(500, 300, 1.5, "B", "N"));
    QLocale::setDefault(italiano);
    EXPECT_EQ(box->text(), "1,125");
    EXPECT_EQ(programma().computo.Percentuale, 1.125);
    EXPECT_TRUE(messaggi.isEmpty()) << messaggi.join('\n').toStdString();
}

// A text that is no percentage changes nothing while it is typed, but what its valid beginning set ("1" of "1O");
// when the typing ends, by Enter or by leaving the box, the user is told and the box, the supports and the history
// are as they were before the typing.
struct CasoPercentualeRifiutata {
    const char* digitato;
    double durante; // the percentage while the text stands in the box
    bool invio;     // the typing ends by Enter, otherwise by leaving the box
};

class PercentualeRifiutata : public test::FinestraPrincipale,
                             public ::testing::WithParamInterface<CasoPercentualeRifiutata> {};

// Runs one case of the list below on a fresh main window.
TEST_P(PercentualeRifiutata, IsToldAndTheBoxGetsBackThePercentageItHad) {
    const CasoPercentualeRifiutata& caso = GetParam();
    cambia([&](Programma& p) { p.computo.Totale = 1000; });
    QLineEdit* box = casella("Text_Percentuale");
    box->setFocus();
    box->selectAll();
    // Confirming 5 with Enter makes one step of the history, the one the undo below must reach.
    QTest::keyClicks(box, "5");
    QTest::keyClick(box, Qt::Key_Return);
    ASSERT_EQ(programma().computo.Percentuale, 5);
    ASSERT_TRUE(messaggi.isEmpty());

    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, QString::fromUtf8(caso.digitato));
    EXPECT_EQ(box->text(), QString::fromUtf8(caso.digitato));
    // Only a valid beginning counts while typing: "1O" and "1e3" give 1, "2,5,3" gives 2.5, while
    // "abc", "" and "-5" leave the 5.
    EXPECT_EQ(programma().computo.Percentuale, caso.durante);
    if (caso.invio)
        QTest::keyClick(box, Qt::Key_Return);
    else
        casella("Text_Cliente")->setFocus();
    // The refusal runs from Enter or from the focus leaving the box; the events have to be
    // processed before checking it.
    lasciaScorrereEventi();

    // The message names the field and the percentage that stays.
    EXPECT_EQ(messaggi, QStringList{"Percentuale: scrivere un numero non negativo, per esempio 2,5.\nLa percentuale "
                                    "resta 5."});
    EXPECT_EQ(box->text(), "5");
    EXPECT_EQ(programma().computo.Percentuale, 5);
    // The supports and gross total are those of 5 on 1000 again, even where the typing had set 1
    // or 2.5.
    EXPECT_EQ(testo("Text_Staffaggio"), "50");
    EXPECT_EQ(testo("Text_TotaleLordo"), "1050");
    // The refused typing left no step: the last one is still the 5.
    esegui("mnuModificaAnnulla");
    // The step before the 5 is the starting percentage of 1, so the refused typing and its interim
    // value added no step.
    EXPECT_EQ(programma().computo.Percentuale, 1);
    EXPECT_EQ(box->text(), "1");
}

// The cases mix both ways of ending the typing.
INSTANTIATE_TEST_SUITE_P(
    Casi, PercentualeRifiutata,
    ::testing::Values(CasoPercentualeRifiutata{"abc", 5, true}, CasoPercentualeRifiutata{"", 5, false},
                      CasoPercentualeRifiutata{"-5", 5, true}, CasoPercentualeRifiutata{"1O", 1, true},
                      CasoPercentualeRifiutata{"2,5,3", 2.5, false}, CasoPercentualeRifiutata{"1e3", 1, true}));

// A refresh shows the percentage in the regional form, as every number on the screen.
TEST_F(FinestraQuintavo, PercentageShowsTheRegionalFormAfterARefresh) {
    QLineEdit* box = casella("Text_Percentuale");
    box->setFocus();
    box->selectAll();
    // Typed under the regional settings but with a decimal point, and left unconfirmed.
    QTest::keyClicks(box, "2.5");
    // An empty action run as a secondary window; afterwards the box shows the percentage in the
    // regional form.
    comeFinestraSecondaria([] {});
    EXPECT_EQ(box->text(), "2,5");
    EXPECT_EQ(programma().computo.Percentuale, 2.5);
}

// Answered "No", the question about unsaved changes lets "Nuovo" discard everything.
TEST_F(FinestraQuintavo, NewEstimateAnsweredNoDiscardsEverything) {
    // Changes of four kinds: a section, the client, the percentage and a constant, so that "Nuovo"
    // must undo each.
    aggiungiTronco(rettangolare(500, 300, 1.5, "B", "N"));
    casella("Text_Cliente")->setText("Rossi");
    casella("Text_Percentuale")->selectAll();
    QTest::keyClicks(casella("Text_Percentuale"), "7");
    cambia([&](Programma& p) { p.costanti.Peso6 = 99; });

    // The queued answer to the unsaved-changes question.
    risposteDomande << Risposta::No;
    esegui("munFileNuovo");
    EXPECT_EQ(domande, QStringList{"Il computo è stato modificato. Salvare le modifiche?"});

    const Computo& c = programma().computo;
    EXPECT_EQ(c.NumTronchi, 0);
    EXPECT_EQ(c.Percentuale, 1);
    EXPECT_EQ(c.Totale, 0);
    EXPECT_EQ(c.Cliente, "");
    // The constant is back to the file's value, so "Nuovo" reads the parameter file again.
    EXPECT_EQ(programma().costanti.Peso6, 4.71);
    EXPECT_EQ(testo("Text_Cliente"), "");
    EXPECT_EQ(testo("Text_Percentuale"), "1");
    EXPECT_EQ(testo("Text_Totale"), "0");
    EXPECT_EQ(griglia()->righe(), 0);
    EXPECT_EQ(statoComandiTronchi(), TuttiDisattivi);
    EXPECT_TRUE(messaggi.isEmpty());
}

// "Inserisci" opens the editor of a new section that goes before the chosen row: the menu items of their kind,
// the button of the chosen row's kind. OK puts it there, the rows after it moving down; Annulla changes nothing.
TEST_F(FinestraQuintavo, InsertPutsANewSectionBeforeTheChosenRow) {
    // Rows start as rectangular, circular, rectangular. Trace: inserting before 2 gives R C C R;
    // before 1, R R C C R; before 5, six rows; row 2 is then rectangular, so the last case's
    // button opens the rectangular editor.
    aggiungiTronco(rettangolare(500, 300, 1.5, "B", "N"));
    aggiungiTronco(circolare(250, 2, "N", "S"));
    aggiungiTronco(rettangolare(800, 400, 3, "F", "S"));
    const struct {
        const char* comando;
        int riga;
        const char* editore;
        bool ok;
    } casi[] = {
        {"Command_Inserisci", 2, "TroncoCircolare", true},
        {"mnuTroncoInserisciRettangolare", 1, "TroncoRettangolare", true},
        {"mnuTroncoInserisciCircolare", 5, "TroncoCircolare", true},
        {"Command_Inserisci", 2, "TroncoRettangolare", false},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.comando);
        // A copy of the estimate before the command, to compare after OK or Annulla.
        const auto prima = std::make_unique<Computo>(programma().computo);
        griglia()->scegliRighe({caso.riga});
        // Only the button goes through a click; the menu items are run by name.
        if (std::string(caso.comando) == "Command_Inserisci")
            trova<QPushButton>(caso.comando)->click();
        else
            esegui(caso.comando);
        lasciaScorrereEventi();
        QDialog* editore = nullptr;
        // The editor is found among the visible top-level windows by its object name, which also
        // checks its kind.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == caso.editore && w->isVisible())
                editore = qobject_cast<QDialog*>(w);
        ASSERT_NE(editore, nullptr);
        // The editor's title carries the chosen row's number, with two spaces after "n.", since
        // the new section takes that place.
        EXPECT_TRUE(editore->windowTitle().endsWith(QStringLiteral("Tronco n.  %1").arg(caso.riga)))
            << editore->windowTitle().toStdString();
        editore->findChild<QPushButton*>(caso.ok ? "Command_OK" : "Command_Annulla")->click();
        lasciaScorrereEventi();
        const Computo& c = programma().computo;
        // Annulla: every section must be as it was, in number and in content.
        if (!caso.ok) {
            EXPECT_EQ(c.NumTronchi, prima->NumTronchi);
            for (int n = 1; n <= c.NumTronchi; ++n)
                EXPECT_EQ(c.Tronchi[n], prima->Tronchi[n]) << n;
            continue;
        }
        EXPECT_EQ(c.NumTronchi, prima->NumTronchi + 1);
        // The section that stood at the chosen row is one row down, and the last is still last.
        EXPECT_EQ(c.Tronchi[caso.riga + 1], prima->Tronchi[caso.riga]);
        EXPECT_EQ(c.Tronchi[c.NumTronchi], prima->Tronchi[prima->NumTronchi]);
        // The chosen row stays current and now holds the new section; the index equals the new
        // count.
        EXPECT_EQ(griglia()->rigaCorrente(), caso.riga);
        EXPECT_EQ(c.Indice, c.NumTronchi);
    }
    EXPECT_TRUE(messaggi.isEmpty());
}

TEST_F(FinestraQuintavo, AddingToAFullEstimateIsRefusedWithAMessage) {
    // Both the count and the index are set to MassimoTronchi, so either add command meets a full
    // estimate.
    cambia([](Programma& p) { p.computo.NumTronchi = p.computo.Indice = MassimoTronchi; });
    const Computo& c = programma().computo;
    for (const char* comando : {"Command_NuovoRettangolare", "Command_NuovoCircolare"}) {
        messaggi.clear();
        trova<QPushButton>(comando)->click();
        ASSERT_EQ(messaggi.size(), 1) << comando;
        // The single refusal message must carry "666".
        EXPECT_TRUE(messaggi[0].contains("666")) << messaggi[0].toStdString();
        // The refused add leaves the index unchanged and the window enabled.
        EXPECT_EQ(c.Indice, MassimoTronchi);
        EXPECT_TRUE(finestra->isEnabled());
    }
}

TEST_F(FinestraQuintavo, ExitAndTheCloseButtonEndWithoutAsking) {
    // An unsaved section, yet Exit closes without a question.
    aggiungiTronco(rettangolare(500, 300, 1.5, "B", "N"));
    esegui("mnuFileEsci");
    EXPECT_FALSE(finestra->isVisible());

    // The window is reopened, and closing it again is accepted with no message.
    apriFinestra();
    EXPECT_TRUE(finestra->close());
    EXPECT_TRUE(messaggi.isEmpty());
}

// The parameter file, the factory file or none of them: the window starts anyway and says what it used.
struct CasoParametri {
    const char* nome;
    bool costanti;   // COSTANTI.INI is there and whole
    bool ripristino; // RIPRISTINA COSTANTI.INI is there and whole
    bool costantiTroncato;
    double peso6;
    double percentuale;
    std::vector<const char*> nelMessaggio;
};

class AvvioParametri : public test::FinestraPrincipale, public ::testing::WithParamInterface<CasoParametri> {
protected:
    // Prepares the folder the window reads at start, by the case.
    void preparaCartella() override {
        const CasoParametri& caso = GetParam();
        // The factory file differs from COSTANTI.INI, to tell which one was read.
        QFile factory(cartella.percorso("RIPRISTINA COSTANTI.INI"));
        ASSERT_TRUE(factory.open(QIODevice::ReadOnly));
        // Changes the factory copy's constant from 4.71 to 5.5 and its recurring line's percentage
        // from 1 to 3, so values of 5.5 and 3 mean it was read.
        QByteArray ripristino = factory.readAll().replace("4.71,", "5.5,").replace("500,300,250,1.5,1", "1,1,1,1,3");
        factory.close();
        // The altered copy is written first and removed afterwards when the case lacks the factory
        // file.
        cartella.scrivi("RIPRISTINA COSTANTI.INI", ripristino);
        if (!caso.ripristino)
            cartella.rimuovi("RIPRISTINA COSTANTI.INI");
        if (caso.costantiTroncato)
            cartella.scrivi("COSTANTI.INI", "4.71,6.28\r\n");
        else if (!caso.costanti)
            cartella.rimuovi("COSTANTI.INI");
    }
};

TEST_P(AvvioParametri, NewEstimateTakesTheFirstReadableParameterFile) {
    const CasoParametri& caso = GetParam();
    // The window starts in every case, with the constant and percentage of the first readable
    // file, or zeros if neither is.
    EXPECT_EQ(programma().costanti.Peso6, caso.peso6);
    EXPECT_EQ(programma().computo.Percentuale, caso.percentuale);
    // The box shows the percentage as numberText writes it.
    EXPECT_EQ(testo("Text_Percentuale"), QString::fromStdString(numberText(caso.percentuale)));
    // A missing or broken file gives one message; a good COSTANTI.INI gives none.
    EXPECT_EQ(messaggi.size(), caso.nelMessaggio.empty() ? 0 : 1);
    for (const char* parte : caso.nelMessaggio)
        EXPECT_TRUE(messaggi.join('\n').contains(QString::fromUtf8(parte))) << parte;

    // The window keeps working: a new estimate reads the files again, with the same outcome.
    messaggi.clear();
    // "Nuovo" reads the files again and must reach the same constant and the same single message.
    esegui("munFileNuovo");
    EXPECT_EQ(programma().costanti.Peso6, caso.peso6);
    EXPECT_EQ(messaggi.size(), caso.nelMessaggio.empty() ? 0 : 1);
}

// Each case is named by its nome; when neither file exists, Peso6 and the percentage are 0 and the
// message says so.
INSTANTIATE_TEST_SUITE_P(
    Casi, AvvioParametri,
    ::testing::Values(CasoParametri{"Costanti", true, true, false, 4.71, 1, {}},
                      CasoParametri{"CostantiMancante", false, true, false, 5.5, 3, {"COSTANTI.INI", "di fabbrica"}},
                      CasoParametri{"CostantiTroncato", true, true, true, 5.5, 3, {"COSTANTI.INI", "record"}},
                      CasoParametri{"Nessuno", false, false, false, 0, 0, {"COSTANTI.INI", "RIPRISTINA", "a zero"}}),
    [](const auto& info) { return std::string(info.param.nome); });

} // namespace
} // namespace quintavo
