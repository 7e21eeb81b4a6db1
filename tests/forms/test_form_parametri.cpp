// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/numbers.h"
#include "fixtures.h"
#include "forms/dialogs/form_parametri.h"
#include "forms/widgets/number_texts.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <set>
#include <utility>

namespace quintavo {
namespace {

using test::circolare;
using test::lasciaScorrereEventi;
using test::rettangolare;

// The factory file of these tests differs from COSTANTI.INI in Peso8, LFlangia6, the percentage and the company.
const QByteArray Fabbrica = "4.71,7.1,7.85,9.42,11.78,15.7,7.85,1.5,1.9,2.6,.6\r\n"
                            "300,600,1000,1500,2000,2500,1.5,500\r\n"
                            "250,450,800,1000,1250,1600,3\r\n"
                            "80,100,100,120,120,150,3,3,4,4,5,6,25,30,30,35,40,60\r\n"
                            "500,300,250,1.5,4\r\n"
                            "\"Fabbrica\"\r\n";

// leggiFileParametri is expected to return false on success, so a file that cannot be read fails
// the test. Even then, whatever was filled in is returned.
FileParametri parametriDelFile(const QByteArray& bytes) {
    FileParametri parametri;
    EXPECT_FALSE(leggiFileParametri(bytes.toStdString(), parametri));
    return parametri;
}

// Every value the dialog shows, by the name its box carries after "Text_".
std::vector<std::pair<std::string, double*>> valoriPerNome(FileParametri& p) {
    // Each pointer points into p, so p must outlive the vector. Writing through a pointer changes
    // p, which lets a test set an expected value and its box name in one loop.
    std::vector<std::pair<std::string, double*>> valori;
    // CampiCostanti pairs a box name with a pointer to a member of Costanti. The ricorrenti and
    // the percentage, kept outside Costanti, are added by hand below.
    for (const CampoCostanti& campo : CampiCostanti)
        valori.emplace_back(campo.nome, &(p.costanti.*campo.membro));
    valori.emplace_back("Larghezza", &p.ricorrenti.Larghezza);
    valori.emplace_back("Altezza", &p.ricorrenti.Altezza);
    valori.emplace_back("Diametro", &p.ricorrenti.Diametro);
    valori.emplace_back("Lunghezza", &p.ricorrenti.Lunghezza);
    valori.emplace_back("Percentuale", &p.Percentuale);
    return valori;
}

// The results of the computation, section by section, and the totals.
struct Risultati {
    // Each section's full state, plus the four totals. The defaulted == compares them all at once,
    // so any recomputation shows up.
    std::vector<Tronco> tronchi;
    double totale, staffaggio, totaleLordo, isolamento;
    bool operator==(const Risultati&) const = default;
};

Risultati risultati(const Computo& c) {
    // Tronchi counts from 1, so the slice takes elements 1 to NumTronchi. An estimate with no
    // sections gives an empty vector.
    return {{c.Tronchi.begin() + 1, c.Tronchi.begin() + 1 + c.NumTronchi},
            c.Totale,
            c.Staffaggio,
            c.TotaleLordo,
            c.TotaleIsolamento};
}

class DialogoParametri : public test::FinestraPrincipale {
protected:
    // Each case starts with the factory file written from Fabbrica, which is what Ripristina
    // reads.
    void preparaCartella() override { cartella.scrivi("RIPRISTINA COSTANTI.INI", Fabbrica); }

    // A dialog a case leaves open goes with the case.
    void TearDown() override {
        // A case that fails with the dialog still open would otherwise leave it over the next
        // case's window.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<Form_Parametri*>(w))
                delete w;
        test::FinestraPrincipale::TearDown();
    }

    Form_Parametri* apri() {
        // The menu command keeps the spelling "mnuParamentri". Events are let run so the dialog is
        // shown before it is looked for.
        esegui("mnuParamentri");
        lasciaScorrereEventi();
        Form_Parametri* d = dialogo();
        EXPECT_NE(d, nullptr);
        return d;
    }

    // Only a visible Form_Parametri counts. Once the dialog is closed this returns nullptr, which
    // the tests use to tell closed from open.
    static Form_Parametri* dialogo() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<Form_Parametri*>(w); d && d->isVisible())
                return d;
        return nullptr;
    }

    static QLineEdit* box(const std::string& campo) {
        // Boxes are found by "Text_" plus the name valoriPerNome gives them. A missing box fails
        // the expectation and returns nullptr.
        auto* b = dialogo()->findChild<QLineEdit*>(QString::fromStdString("Text_" + campo));
        EXPECT_NE(b, nullptr) << campo;
        return b;
    }
    static void scrivi(const std::string& campo, const QString& testo) {
        QLineEdit* b = box(campo);
        // keyClicks with an empty text types nothing. Pressing Delete on the selection is what
        // empties the box.
        b->selectAll();
        QTest::keyClicks(b, testo);
        if (testo.isEmpty())
            QTest::keyClick(b, Qt::Key_Delete);
    }
    template <class T> static T* controllo(const char* nome) {
        auto* c = dialogo()->findChild<T*>(QString::fromUtf8(nome));
        EXPECT_NE(c, nullptr) << nome;
        return c;
    }
    static void premi(const char* pulsante) {
        // Events are let run after the click, because closing the dialog and refreshing the main
        // window may be queued.
        QTest::mouseClick(controllo<QAbstractButton>(pulsante), Qt::LeftButton);
        lasciaScorrereEventi();
    }

    // The window system hands the focus back to the main window once the dialog has gone.
    QByteArray contenuto(const char* nome) const {
        // A file that cannot be opened fails the expectation and gives an empty array.
        QFile file(cartella.percorso(nome));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << nome;
        return file.readAll();
    }

    // Sections of the classes 6/10, 8/10 and 12/10, rectangular and circular, some insulated.
    void tronchiDiPiuClassi() {
        aggiungiTronco(rettangolare(500, 300, 3.0, "F", "S"));  // 8/10
        aggiungiTronco(rettangolare(100, 25, 1.0, "B", "S"));   // 6/10
        aggiungiTronco(circolare(400, 2.0, "N", "S"));          // 8/10
        aggiungiTronco(circolare(1000, 2.0, "F", "N"));         // 12/10
        aggiungiTronco(rettangolare(300, 1200, 2.0, "B", "N")); // 12/10
        // The cases below rely on all five sections being in, and none refused.
        ASSERT_EQ(programma().computo.NumTronchi, 5);
        ASSERT_TRUE(messaggi.isEmpty());
    }
};

TEST_F(DialogoParametri, OpensMaximisedOverTheDisabledMainWindowWithSaveOnlySelected) {
    Form_Parametri* d = apri();
    ASSERT_NE(d, nullptr);
    // The title keeps the spelling "Paramentri".
    EXPECT_EQ(d->windowTitle(), "Paramentri");
    EXPECT_TRUE(d->windowState() & Qt::WindowMaximized);
    EXPECT_FALSE(d->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    // The dialog is modal in effect: the main window stays disabled until it goes.
    EXPECT_FALSE(finestra->isEnabled());
    // 49 line edits; valoriPerNome names the boxes the tests fill.
    EXPECT_EQ(d->findChildren<QLineEdit*>().size(), 49);

    const std::pair<const char*, const char*> testi[] = {
        {"Option_SoloFile", "Salva solo nel File corrente"},
        {"Option_Predefinite", "Salva come predefinite"},
        {"Command_Ripristina", "Ripristina Predefiniti"},
        {"Command_Annulla", "Annulla"},
        {"Command_OK", "OK"},
    };
    for (const auto& [nome, testo] : testi)
        EXPECT_EQ(controllo<QAbstractButton>(nome)->text(), testo);
    EXPECT_TRUE(controllo<QRadioButton>("Option_SoloFile")->isChecked());

    // The choice is forgotten with the window.
    controllo<QRadioButton>("Option_Predefinite")->click();
    premi("Command_Annulla");
    ASSERT_NE(apri(), nullptr);
    EXPECT_TRUE(controllo<QRadioButton>("Option_SoloFile")->isChecked());
    EXPECT_FALSE(controllo<QRadioButton>("Option_Predefinite")->isChecked());
}

// In the regional form, as every number on the screen: a decimal comma, a zero before it.
TEST_F(DialogoParametri, EveryBoxShowsItsOwnValueInTheRegionalForm) {
    ASSERT_NE(apri(), nullptr);
    EXPECT_EQ(box("Peso6")->text(), "4,71");
    // The file holds ".6"; the box adds the zero before the comma.
    EXPECT_EQ(box("PesoBulloni")->text(), "0,6");
    EXPECT_EQ(box("Parametro6")->text(), "2500");
    EXPECT_EQ(box("Lunghezza")->text(), "1,5");
    EXPECT_EQ(box("Percentuale")->text(), "1");
    premi("Command_Annulla");

    // A different value in each place tells every box from every other.
    FileParametri p = parametriInUso();
    auto valori = valoriPerNome(p);
    // (i − 3) / 4 gives −0.75, −0.5, −0.25, 0, 0.25 and so on. Every value differs from the others
    // and is exact in binary, so a box showing another box's value cannot pass.
    for (std::size_t i = 0; i < valori.size(); ++i)
        *valori[i].second = (double(i) - 3) / 4;
    // The values are applied through cambia, as an open would do, before the dialog reads them.
    cambia([&p](Programma& q) { applicaParametri(p, q.costanti, q.computo); });
    ASSERT_NE(apri(), nullptr);
    for (const auto& [nome, valore] : valori)
        EXPECT_EQ(box(nome)->text(), testoRegionale(*valore)) << nome;
}

TEST_F(DialogoParametri, OkStoresEveryBoxIntoItsOwnValue) {
    ASSERT_NE(apri(), nullptr);
    FileParametri atteso = parametriInUso();
    auto valori = valoriPerNome(atteso);
    for (std::size_t i = 0; i < valori.size(); ++i) {
        *valori[i].second = double(i) + 1.5;
        // Value i + 1.5 is typed with a dot: for i = 0 the text is "1.5", for i = 10 it is "11.5".
        scrivi(valori[i].first, QString::number(i + 1) + ".5");
    }
    premi("Command_OK");
    EXPECT_EQ(dialogo(), nullptr);
    EXPECT_EQ(parametriInUso(), atteso);
    EXPECT_TRUE(messaggi.isEmpty());
}

struct LetturaParametro {
    const char* testo;
    double valore;
};

class LetturaCasella : public DialogoParametri, public ::testing::WithParamInterface<LetturaParametro> {};

TEST_P(LetturaCasella, ReadsTheNumber) {
    ASSERT_NE(apri(), nullptr);
    scrivi("Peso8", QString::fromUtf8(GetParam().testo));
    premi("Command_OK");
    EXPECT_EQ(programma().costanti.Peso8, GetParam().valore);
    EXPECT_TRUE(messaggi.isEmpty());
}

// Spaces before or after, a comma or a dot as decimal mark, and a missing zero before the mark are
// all read. "1.200" reads as 1200 while "2.5" reads as 2.5, and "1.234,5" as 1234.5.
INSTANTIATE_TEST_SUITE_P(Testi, LetturaCasella,
                         ::testing::Values(LetturaParametro{" 4.71", 4.71}, LetturaParametro{"4,71", 4.71},
                                           LetturaParametro{"0,6", 0.6}, LetturaParametro{"2.5", 2.5},
                                           LetturaParametro{"1.200", 1200}, LetturaParametro{"6,28 ", 6.28},
                                           LetturaParametro{".6", 0.6}, LetturaParametro{",6", 0.6},
                                           LetturaParametro{"1.234,5", 1234.5}));

// A company text that windows-1252 cannot hold (from an estimate file saved in UTF-8) is asked about before
// COSTANTI.INI is rewritten; "No" leaves the file as it was, the values still apply to the estimate in use.
TEST_F(DialogoParametri, DefaultsWithCharactersTheFileCannotHoldAreAskedAbout) {
    const QByteArray prima = contenuto("COSTANTI.INI");
    cambia([&](Programma& p) { p.computo.Societa = "Łask S.r.l."; });
    ASSERT_NE(apri(), nullptr);
    scrivi("Peso8", "7");
    controllo<QRadioButton>("Option_Predefinite")->click();
    // The queued No answers the question about the character the file cannot hold.
    risposteDomande << Risposta::No;
    premi("Command_OK");
    EXPECT_EQ(domande, QStringList{"Il carattere «Ł» non può essere salvato nel file COSTANTI.INI e diventerebbe «?». "
                                   "Salvare comunque?"});
    // With No, COSTANTI.INI is left byte for byte as it was.
    EXPECT_EQ(contenuto("COSTANTI.INI"), prima);
    EXPECT_EQ(programma().costanti.Peso8, 7);
    EXPECT_TRUE(messaggi.isEmpty()) << messaggi.join('\n').toStdString();
}

TEST_F(DialogoParametri, SaveOnlyLeavesTheDefaultFileAndNewBringsItsValuesBack) {
    const QByteArray prima = contenuto("COSTANTI.INI");
    const FileParametri predefiniti = parametriInUso();
    ASSERT_NE(apri(), nullptr);
    scrivi("Peso8", "7");
    scrivi("LFlangia6", "55");
    scrivi("Percentuale", "8");
    premi("Command_OK");
    EXPECT_EQ(programma().costanti.Peso8, 7);
    EXPECT_EQ(programma().costanti.LFlangia6, 55);
    EXPECT_EQ(programma().computo.Percentuale, 8);
    // With Option_SoloFile left selected, OK changes the estimate in use but not COSTANTI.INI.
    EXPECT_EQ(contenuto("COSTANTI.INI"), prima);

    esegui("munFileNuovo");
    // New reads COSTANTI.INI again, so the values typed in the dialog are gone.
    EXPECT_EQ(parametriInUso(), predefiniti);
}

TEST_F(DialogoParametri, SaveAsDefaultRewritesTheFileAndTheValuesSurviveARestart) {
    ASSERT_NE(apri(), nullptr);
    controllo<QRadioButton>("Option_Predefinite")->click();
    scrivi("Peso8", "6.5");
    scrivi("LFlangia6", "55");
    scrivi("Larghezza", "650");
    premi("Command_OK");
    const FileParametri salvati = parametriInUso();
    EXPECT_EQ(salvati.costanti.LFlangia6, 55);
    // Societa keeps the company text from the folder's COSTANTI.INI; the dialog only rewrites the
    // file.
    EXPECT_EQ(salvati.Societa, "Arvenno - Canalizzazioni in lamiera");

    const QByteArray scritto = contenuto("COSTANTI.INI");
    // The file written is exactly what scriviFileParametri produces from the values now in use.
    EXPECT_EQ(scritto.toStdString(), scriviFileParametri(salvati));
    const QList<QByteArray> righe = scritto.split('\n');
    ASSERT_GE(righe.size(), 4);
    // Field 17 of record 4, counting from 0, holds LFlangia6. In Fabbrica the same place holds 60.
    EXPECT_EQ(righe[3].trimmed().split(',').value(17), "55");
    EXPECT_TRUE(messaggi.isEmpty());

    // Destroying the window and the document and opening a new window stands for a restart. Only
    // COSTANTI.INI can carry the values across.
    finestra.reset();
    documento_ = std::make_unique<DocumentoComputo>();
    apriFinestra();
    EXPECT_EQ(parametriInUso(), salvati);
    EXPECT_EQ(ricorrentiDi(programma().computo).Larghezza, 650);
}

TEST_F(DialogoParametri, ChangingPeso8ChangesEverySectionOfThatClassAndNoOther) {
    tronchiDiPiuClassi();
    const Risultati prima = risultati(programma().computo);
    ASSERT_NE(apri(), nullptr);
    scrivi("Peso8", "9.42");
    premi("Command_OK");

    Costanti nuove = programma().costanti;
    ASSERT_EQ(nuove.Peso8, 9.42);
    const Computo& c = programma().computo;
    for (int n = 1; n <= c.NumTronchi; ++n) {
        // Each section as it was is recomputed with the new constants. calcolaTronco is expected
        // to return false when it succeeds.
        Tronco atteso = prima.tronchi[n - 1];
        EXPECT_FALSE(calcolaTronco(atteso, nuove));
        EXPECT_EQ(c.Tronchi[n], atteso) << n;
        // Peso8 only feeds the 8/10 sections: of the five, the first and third change weight and
        // the others keep it.
        EXPECT_EQ(c.Tronchi[n].Peso != prima.tronchi[n - 1].Peso, atteso.Spessore == "8/10") << n;
    }
    EXPECT_NE(c.Totale, prima.totale);
    // After the recomputation, Indice points at the last section.
    EXPECT_EQ(c.Indice, c.NumTronchi);

    // Column 7 of the grid shows the section's Peso.
    EXPECT_EQ(griglia()->testo(1, 7), testoRegionale(c.Tronchi[1].Peso));
    EXPECT_EQ(testo("Text_Totale"), testoRegionale(c.Totale));
}

// A cancelled modify may leave its mode behind; the dialog's OK still runs over every section.
class DopoModificaAnnullata : public DialogoParametri, public ::testing::WithParamInterface<bool> {};

TEST_P(DopoModificaAnnullata, OkRecomputesEverySection) {
    tronchiDiPiuClassi();
    const Computo& c = programma().computo;
    // A modify of section 2 is started on the document, as the row's Modifica command would start
    // it.
    ASSERT_TRUE(documento().iniziaRiga(QStringLiteral("Modifica"), [](Computo& c) { return iniziaModifica(c, 2); }));
    const bool modalitaRimasta = GetParam();
    // The cancel runs as if from a secondary window. With the parameter false, concludiRiga then
    // clears the mode; with true, ModalitaModifica is left in place.
    comeFinestraSecondaria([&] { documento().annullaRiga(); },
                           [&] {
                               if (!modalitaRimasta)
                                   documento().concludiRiga();
                           });
    ASSERT_EQ(c.Modalita, modalitaRimasta ? ModalitaModifica : "");

    ASSERT_NE(apri(), nullptr);
    scrivi("Peso8", "9.42");
    scrivi("Peso12", "12");
    premi("Command_OK");
    for (int n = 1; n <= c.NumTronchi; ++n) {
        Tronco atteso = c.Tronchi[n];
        EXPECT_FALSE(calcolaTronco(atteso, programma().costanti));
        EXPECT_EQ(c.Tronchi[n], atteso) << n;
    }
    // OK also clears a leftover modify mode.
    EXPECT_EQ(c.Modalita, "");
    EXPECT_EQ(c.Indice, c.NumTronchi);
}

INSTANTIATE_TEST_SUITE_P(ModalitaRimastaONo, DopoModificaAnnullata, ::testing::Bool());

TEST_F(DialogoParametri, AChangedPercentageMovesTheSupportsAtOnce) {
    tronchiDiPiuClassi();
    const Computo& c = programma().computo;
    const double totale = c.Totale;
    ASSERT_NE(apri(), nullptr);
    scrivi("Percentuale", "10");
    premi("Command_OK");
    EXPECT_EQ(c.Percentuale, 10);
    EXPECT_EQ(c.Totale, totale);
    // The sections are not recomputed: Totale stays. Staffaggio becomes 10% of it rounded half to
    // even, and TotaleLordo becomes Totale plus that.
    EXPECT_EQ(c.Staffaggio, roundHalfEven(totale / 10));
    EXPECT_EQ(c.TotaleLordo, totale + c.Staffaggio);

    EXPECT_EQ(testo("Text_Percentuale"), "10");
    EXPECT_EQ(testo("Text_Staffaggio"), testoRegionale(c.Staffaggio));
    EXPECT_EQ(testo("Text_TotaleLordo"), testoRegionale(c.TotaleLordo));
}

TEST_F(DialogoParametri, RestoreThenCancelKeepsTheFactoryValuesAndTheResults) {
    tronchiDiPiuClassi();
    const Risultati prima = risultati(programma().computo);
    ASSERT_NE(apri(), nullptr);
    // Ripristina applies the factory values at once, while the dialog stays open.
    premi("Command_Ripristina");
    ASSERT_NE(dialogo(), nullptr);
    const FileParametri fabbrica = parametriDelFile(Fabbrica);
    EXPECT_EQ(parametriInUso(), fabbrica);
    // From Fabbrica: Peso8 7.1 shows as "7,1", field 17 of record 4 is 60, and the last field of
    // record 5 is 4.
    EXPECT_EQ(box("Peso8")->text(), "7,1");
    EXPECT_EQ(box("LFlangia6")->text(), "60");
    EXPECT_EQ(box("Percentuale")->text(), "4");

    // Cancel after Ripristina keeps the factory values but recomputes nothing, so the results stay
    // equal to prima.
    premi("Command_Annulla");
    EXPECT_EQ(dialogo(), nullptr);
    EXPECT_EQ(parametriInUso(), fabbrica);
    EXPECT_EQ(risultati(programma().computo), prima);
    EXPECT_EQ(trova<QLabel>("Text_Società")->text(), "Fabbrica");
    EXPECT_TRUE(messaggi.isEmpty());
}

TEST_F(DialogoParametri, RestoreThenOkComputesWithTheFactoryValues) {
    tronchiDiPiuClassi();
    ASSERT_NE(apri(), nullptr);
    premi("Command_Ripristina");
    premi("Command_OK");
    const FileParametri fabbrica = parametriDelFile(Fabbrica);
    EXPECT_EQ(parametriInUso(), fabbrica);
    Tronco atteso = programma().computo.Tronchi[1];
    // After OK, section 1 matches a recomputation with the factory constants.
    EXPECT_FALSE(calcolaTronco(atteso, fabbrica.costanti));
    EXPECT_EQ(programma().computo.Tronchi[1], atteso);
    EXPECT_EQ(programma().computo.Percentuale, 4);
}

// A factory file that cannot be read whole changes nothing, neither in memory nor in the boxes.
class RipristinoImpossibile : public DialogoParametri, public ::testing::WithParamInterface<const char*> {
protected:
    // A null parameter removes the factory file; a text replaces it with that content.
    void preparaCartella() override {
        if (GetParam())
            cartella.scrivi("RIPRISTINA COSTANTI.INI", GetParam());
        else
            cartella.rimuovi("RIPRISTINA COSTANTI.INI");
    }
};

TEST_P(RipristinoImpossibile, IsReportedAndChangesNothing) {
    const FileParametri prima = parametriInUso();
    ASSERT_NE(apri(), nullptr);
    // The 9 typed before Ripristina must survive the failed restore in its box.
    scrivi("Peso8", "9");
    premi("Command_Ripristina");
    ASSERT_EQ(messaggi.size(), 1);
    EXPECT_TRUE(messaggi[0].contains("RIPRISTINA COSTANTI.INI")) << messaggi[0].toStdString();
    EXPECT_TRUE(messaggi[0].contains("non sono stati modificati")) << messaggi[0].toStdString();
    EXPECT_EQ(parametriInUso(), prima);
    ASSERT_NE(dialogo(), nullptr);
    EXPECT_EQ(box("Peso8")->text(), "9");
    EXPECT_EQ(box("Peso6")->text(), "4,71");
}

// The three cases: the factory file is missing; it holds only two numbers; it holds the five
// records of constants but no company record.
INSTANTIATE_TEST_SUITE_P(MancanteOCorto, RipristinoImpossibile,
                         ::testing::Values(nullptr, "4.71,6.28\r\n",
                                           "4.71,6.28,7.85,9.42,11.78,15.7,7.85,1.5,1.9,2.6,.6\r\n"
                                           "300,600,1000,1500,2000,2500,1.5,500\r\n"
                                           "250,450,800,1000,1250,1600,3\r\n"
                                           "80,100,100,120,120,150,3,3,4,4,5,6,25,30,30,35,40,60\r\n"
                                           "500,300,250,1.5,4\r\n"));

// Values the computation cannot work with: OK says which box, keeps the dialog open and stores nothing, not even
// the other boxes' values and not in COSTANTI.INI.
struct Rifiuto {
    const char* campo;
    const char* testo;
    const char* nelMessaggio;
};

class ValoreRifiutato : public DialogoParametri, public ::testing::WithParamInterface<Rifiuto> {};

TEST_P(ValoreRifiutato, KeepsTheDialogOpenAndStoresNothing) {
    tronchiDiPiuClassi();
    const FileParametri prima = parametriInUso();
    const Risultati risultatiPrima = risultati(programma().computo);
    const QByteArray file = contenuto("COSTANTI.INI");
    ASSERT_NE(apri(), nullptr);
    controllo<QRadioButton>("Option_Predefinite")->click();
    // PesoFerro gets a valid value; a refusal elsewhere must discard it along with the rest.
    scrivi("PesoFerro", "9"); // a good change, lost with the bad one
    scrivi(GetParam().campo, QString::fromUtf8(GetParam().testo));
    premi("Command_OK");

    ASSERT_EQ(messaggi.size(), 1);
    EXPECT_TRUE(messaggi[0].contains(QString::fromUtf8(GetParam().nelMessaggio))) << messaggi[0].toStdString();
    ASSERT_NE(dialogo(), nullptr);
    // After a refusal, the focus is on the box that caused it.
    EXPECT_EQ(dialogo()->focusWidget(), box(GetParam().campo));
    EXPECT_EQ(parametriInUso(), prima);
    EXPECT_EQ(risultati(programma().computo), risultatiPrima);
    EXPECT_EQ(contenuto("COSTANTI.INI"), file);
    // The main window stays disabled while the dialog is kept open.
    EXPECT_FALSE(finestra->isEnabled());

    // Once mended, the same OK goes through.
    messaggi.clear();
    // "2" is accepted by every box listed in the cases, so the second OK closes the dialog and
    // stores PesoFerro too.
    scrivi(GetParam().campo, "2");
    premi("Command_OK");
    EXPECT_EQ(dialogo(), nullptr);
    EXPECT_EQ(programma().costanti.PesoFerro, 9);
    EXPECT_TRUE(messaggi.isEmpty());
}

// The whole message: the box, what it expects, and the value in force as an example.
INSTANTIATE_TEST_SUITE_P(
    Casi, ValoreRifiutato,
    ::testing::Values(
        Rifiuto{"Peso8", "abc", "Peso 8/10: scrivere un numero maggiore di 0 in kg/mq, per esempio 6,28."},
        Rifiuto{"Peso8", "6,28abc", "Peso 8/10: scrivere un numero maggiore di 0 in kg/mq, per esempio 6,28."},
        Rifiuto{"Peso8", "", "Peso 8/10: scrivere un numero maggiore di 0 in kg/mq, per esempio 6,28."},
        Rifiuto{"Peso6", "0", "Peso 6/10: scrivere un numero maggiore di 0 in kg/mq, per esempio 4,71."},
        Rifiuto{"Parametro2", "-600", "Fino a diametro 8/10 (Rettangolare): scrivere un numero maggiore di 0 in mm"},
        Rifiuto{"ParametroC6", "0", "Fino a diametro 20/10 (Circolari): scrivere un numero maggiore di 0 in mm"},
        Rifiuto{"ParametroLunghezza", "0",
                "Montaggio Rettangolari: scrivere un numero maggiore di 0 in m, per "
                "esempio 1,5."},
        Rifiuto{"ParametroLunghezza", "-1.5", "Montaggio Rettangolari: scrivere un numero maggiore di 0"},
        Rifiuto{"ParametroLunghezzaC", "", "Montaggio Circolari: scrivere un numero maggiore di 0 in m"},
        Rifiuto{"ParametroLunghezzaC", "metri", "Montaggio Circolari: scrivere un numero maggiore di 0 in m"},
        Rifiuto{"LFlangia6", "1E999", "Larghezza Flangia 20/10: scrivere un numero in mm, per esempio 50."},
        Rifiuto{"PesoBulloni", "0,6,1", "Peso Bulloni/Angoli: scrivere un numero in kg/8angoli, per esempio 0,6."},
        Rifiuto{"Percentuale", "-1E999", "Percentuale: scrivere un numero non negativo in %, per esempio 1."},
        Rifiuto{"Percentuale", "-5", "Percentuale: scrivere un numero non negativo in %, per esempio 1."},
        Rifiuto{"Peso8", "2.5E1", "Peso 8/10: scrivere un numero maggiore di 0"},
        Rifiuto{"Peso8", "1 200", "Peso 8/10: scrivere un numero maggiore di 0"}));

// Every box refuses a text that is no number or goes on after it, naming itself; 0 only where the computation
// needs more. Nothing is applied, and the dialog stays open on that box.
TEST_F(DialogoParametri, EveryBoxRefusesWhatIsNoNumber) {
    // The boxes where 0 is refused as well; every other box accepts 0.
    const std::set<std::string> positivi = {"Peso6",
                                            "Peso8",
                                            "Peso10",
                                            "Peso12",
                                            "Peso15",
                                            "Peso20",
                                            "Parametro1",
                                            "Parametro2",
                                            "Parametro3",
                                            "Parametro4",
                                            "Parametro5",
                                            "Parametro6",
                                            "ParametroC1",
                                            "ParametroC2",
                                            "ParametroC3",
                                            "ParametroC4",
                                            "ParametroC5",
                                            "ParametroC6",
                                            "ParametroLunghezza",
                                            "ParametroLunghezzaC"};
    const FileParametri prima = parametriInUso();
    FileParametri atteso = prima;
    for (const auto& [nome, valore] : valoriPerNome(atteso)) {
        // For each box, three texts that are no number and a zero; a refused text must leave the
        // dialog open on that box.
        for (const char* testo : {"abc", "6,28abc", "", "0"}) {
            // Every text except "0" is refused; "0" is refused only in a box listed in positivi.
            const bool rifiutato = std::string(testo) != "0" || positivi.contains(nome);
            messaggi.clear();
            ASSERT_NE(apri(), nullptr);
            scrivi(nome, QString::fromUtf8(testo));
            premi("Command_OK");
            if (!rifiutato) {
                EXPECT_EQ(dialogo(), nullptr) << nome;
                // The accepted zero is put into atteso just for the comparison, then the old value
                // is put back. Parameters are restored so the next box starts from prima.
                const double primo = std::exchange(*valore, 0);
                EXPECT_EQ(parametriInUso(), atteso) << nome;
                *valore = primo;
                cambia([&prima](Programma& q) { ripristinaParametri(q, prima); });
                continue;
            }
            ASSERT_NE(dialogo(), nullptr) << nome << " " << testo;
            ASSERT_EQ(messaggi.size(), 1) << nome;
            EXPECT_TRUE(messaggi[0].contains(": scrivere un numero")) << messaggi[0].toStdString();
            EXPECT_TRUE(messaggi[0].endsWith("I parametri non sono stati modificati.")) << messaggi[0].toStdString();
            EXPECT_EQ(dialogo()->focusWidget(), box(nome)) << nome;
            EXPECT_EQ(parametriInUso(), prima) << nome;
            // Cancel closes the dialog so the next round opens a fresh one.
            premi("Command_Annulla");
        }
    }
}

TEST_F(DialogoParametri, OtherValuesAreTheUsersBusiness) {
    ASSERT_NE(apri(), nullptr);
    // Limits between classes, a negative bolt weight and a zero percentage are not checked; OK
    // stores them as typed.
    scrivi("Parametro2", "100"); // below the limit of the thinner class
    scrivi("PesoBulloni", "-1");
    scrivi("Percentuale", "0");
    premi("Command_OK");
    EXPECT_EQ(dialogo(), nullptr);
    EXPECT_EQ(programma().costanti.Parametro2, 100);
    EXPECT_EQ(programma().costanti.PesoBulloni, -1);
    EXPECT_TRUE(messaggi.isEmpty());
}

TEST_F(DialogoParametri, AnUnwritableDefaultFileIsReportedAndTheValuesStillApply) {
    tronchiDiPiuClassi();
    cartella.rimuovi("COSTANTI.INI");
    // A folder named COSTANTI.INI makes writing the file fail.
    ASSERT_TRUE(QDir(cartella.path()).mkdir("COSTANTI.INI"));
    ASSERT_NE(apri(), nullptr);
    controllo<QRadioButton>("Option_Predefinite")->click();
    scrivi("Peso8", "9.42");
    premi("Command_OK");

    ASSERT_EQ(messaggi.size(), 1);
    EXPECT_TRUE(messaggi[0].contains("COSTANTI.INI")) << messaggi[0].toStdString();
    EXPECT_TRUE(messaggi[0].contains("computo in uso")) << messaggi[0].toStdString();
    EXPECT_EQ(dialogo(), nullptr);
    // The failed write is reported, yet the dialog closes and the new Peso8 still recomputes the
    // sections.
    EXPECT_EQ(programma().costanti.Peso8, 9.42);
    Tronco atteso = programma().computo.Tronchi[1];
    EXPECT_FALSE(calcolaTronco(atteso, programma().costanti));
    EXPECT_EQ(programma().computo.Tronchi[1], atteso);
    EXPECT_EQ(atteso.Spessore, "8/10");
}

TEST_F(DialogoParametri, ProblemsOfTheComputationAreReported) {
    aggiungiTronco(rettangolare(500, 300, 3000, "B", "N"));
    ASSERT_NE(apri(), nullptr);
    // A Peso8 of 1 followed by 300 zeros is accepted by the box. The computation of section 1 then
    // fails, and the report names it by number.
    scrivi("Peso8", QStringLiteral("1") + QString(300, QLatin1Char('0')));
    premi("Command_OK");
    ASSERT_EQ(messaggi.size(), 1);
    EXPECT_TRUE(messaggi[0].contains("Tronco n. 1")) << messaggi[0].toStdString();
    EXPECT_EQ(dialogo(), nullptr);
    EXPECT_TRUE(finestra->isEnabled());
}

// However the dialog closes, the main window is enabled again and shows the estimate as it is, on the row the user
// was on.
enum class Chiusura { OK, Annulla, BoxDiChiusura };

class ChiusuraParametri : public DialogoParametri, public ::testing::WithParamInterface<Chiusura> {};

TEST_P(ChiusuraParametri, GivesTheMainWindowBackShowingTheEstimateAsItIs) {
    tronchiDiPiuClassi();
    const Risultati prima = risultati(programma().computo);
    QPointer<Form_Parametri> d = apri();
    ASSERT_TRUE(d);
    scrivi("Peso8", "9.42");
    // A row is made current before closing, so the check at 956 can show the grid keeps the user's
    // row.
    griglia()->impostaRigaCorrente(1);
    switch (GetParam()) {
    case Chiusura::OK:
        premi("Command_OK");
        break;
    case Chiusura::Annulla:
        premi("Command_Annulla");
        break;
    case Chiusura::BoxDiChiusura:
        d->close();
        lasciaScorrereEventi();
        break;
    }
    EXPECT_TRUE(d.isNull());
    EXPECT_TRUE(finestra->isEnabled());
    // 6.28 is the Peso8 from COSTANTI.INI; only OK replaces it with the typed 9.42.
    EXPECT_EQ(programma().costanti.Peso8, GetParam() == Chiusura::OK ? 9.42 : 6.28);
    EXPECT_EQ(risultati(programma().computo) == prima, GetParam() != Chiusura::OK);

    EXPECT_EQ(griglia()->rigaCorrente(), 1);
    EXPECT_EQ(griglia()->testo(1, 7), testoRegionale(programma().computo.Tronchi[1].Peso));
}

INSTANTIATE_TEST_SUITE_P(Modi, ChiusuraParametri,
                         ::testing::Values(Chiusura::OK, Chiusura::Annulla, Chiusura::BoxDiChiusura));

// Esc is Annulla, as the table of every dialog shows; Enter presses no button.
TEST_F(DialogoParametri, EnterPressesNoButton) {
    Form_Parametri* d = apri();
    ASSERT_NE(d, nullptr);
    // The dialog must be the active window, or the key presses below would not reach it.
    d->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(d));
    scrivi("Peso8", "9");
    // Both Return and Enter are sent, first to the box and then to the dialog itself.
    for (const Qt::Key tasto : {Qt::Key_Return, Qt::Key_Enter}) {
        QTest::keyClick(box("Peso8"), tasto);
        QTest::keyClick(d, tasto);
        lasciaScorrereEventi();
    }
    EXPECT_EQ(dialogo(), d);
    // The dialog is still open and Peso8 is unchanged, so neither key acted as OK.
    EXPECT_EQ(programma().costanti.Peso8, 6.28);
}

} // namespace
} // namespace quintavo
