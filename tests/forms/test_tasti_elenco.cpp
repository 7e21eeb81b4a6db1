// SPDX-License-Identifier: GPL-3.0-or-later
#include "fixtures.h"
#include "forms/dialogs/form_parametri.h"
#include "forms/dialogs/form_preventivo.h"
#include "forms/dialogs/form_prezzi.h"
#include "forms/dialogs/form_righe_lette.h"
#include "forms/dialogs/form_stampa.h"
#include "forms/widgets/grid.h"

#include <functional>
#include <QClipboard>
#include <QPushButton>

namespace quintavo {
namespace {

using test::lasciaScorrereEventi;
using test::rettangolare;

const char* const RigheCopiate = "Larghezza\tAltezza\tLunghezza\n500\t300\t1,5\n600\t400\t2\n";

// Four sections, saved and opened again: a fresh history, and the keys go where a user's would.
class TastiElenco : public test::FinestraPrincipale {
public:
    using FinestraPrincipale::casella;
    using FinestraPrincipale::esegui;
    using FinestraPrincipale::griglia;
    using FinestraPrincipale::trova;

    static QWidget* aperta(const char* classe) {
        lasciaScorrereEventi();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && (QByteArray(w->metaObject()->className()).endsWith(classe) ||
                                   w->objectName().startsWith(QString::fromUtf8(classe))))
                return w;
        return nullptr;
    }
    // The dialog's button; the main window is then the active one, as the window system makes it once the dialog
    // over it has gone.
    void premi(QWidget* dialogo, const char* pulsante) {
        ASSERT_NE(dialogo, nullptr);
        QTest::mouseClick(dialogo->findChild<QPushButton*>(pulsante), Qt::LeftButton);
        lasciaScorrereEventi();
        finestra->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(finestra.get()));
    }
    void clic(const char* pulsante) {
        QTest::mouseClick(trova<QPushButton>(pulsante), Qt::LeftButton);
        lasciaScorrereEventi();
    }
    // A key as the user presses it: to whatever has the focus.
    static void tasto(Qt::Key t, Qt::KeyboardModifiers modificatori = Qt::ControlModifier) {
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        QTest::keyClick(QApplication::focusWidget(), t, modificatori);
        lasciaScorrereEventi();
    }
    void scrivi(const char* nomeCasella, const char* testo) {
        QLineEdit* c = casella(nomeCasella);
        QTest::mouseClick(c, Qt::LeftButton);
        QTest::keyClicks(c, QString::fromUtf8(testo));
    }

protected:
    void SetUp() override {
        FinestraPrincipale::SetUp();
        for (int n = 1; n <= 4; ++n)
            aggiungiTronco(rettangolare(200 + 100 * n, 300, 1.5, "B", "N"));
        salvaConNome(inCartella("tasti.qtv"));
        apri(inCartella("tasti.qtv"));
        ASSERT_TRUE(messaggi.isEmpty()) << messaggi.join('\n').toStdString();
    }
    void TearDown() override {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != finestra.get() && w->isVisible() && w->isWindow())
                w->close();
        lasciaScorrereEventi();
        FinestraPrincipale::TearDown();
    }
};

struct ComandoElenco {
    const char* nome;
    std::function<void(TastiElenco&)> esegui;
    int riga; // the row acted on, current afterwards
};

// Whichever way a command on the list is given and however its window closes, the keyboard is then on the grid, on
// the row the command acted on: a key pressed next acts on the list, not on the client's name.
TEST_F(TastiElenco, AfterACommandOnTheListTheFocusIsOnTheGridOnItsRow) {
    const ComandoElenco comandi[] = {
        {"aggiunta, OK",
         [](TastiElenco& t) {
             t.clic("Command_NuovoRettangolare");
             t.premi(t.aperta("Tronco"), "Command_OK");
         },
         5},
        {"aggiunta annullata",
         [](TastiElenco& t) {
             t.griglia()->scegliRighe({2});
             t.clic("Command_NuovoCircolare");
             t.premi(t.aperta("Tronco"), "Command_Annulla");
         },
         2},
        {"modifica con Invio sulla riga",
         [](TastiElenco& t) {
             t.griglia()->scegliRighe({3});
             t.griglia()->setFocus();
             QTest::keyClick(t.griglia(), Qt::Key_Return);
             t.premi(t.aperta("Tronco"), "Command_OK");
         },
         3},
        {"inserimento dal menu, con il cursore nel cliente",
         [](TastiElenco& t) {
             t.griglia()->scegliRighe({2});
             t.scrivi("Text_Cliente", "Rossi");
             t.esegui("mnuTroncoInserisciRettangolare");
             t.premi(t.aperta("Tronco"), "Command_OK");
         },
         2},
        {"eliminazione con il pulsante",
         [](TastiElenco& t) {
             t.griglia()->scegliRighe({2});
             t.clic("Command_Elimina");
         },
         2},
        {"duplicazione",
         [](TastiElenco& t) {
             t.griglia()->scegliRighe({1});
             t.scrivi("Text_Cantiere", "Via Roma");
             t.esegui("mnuModificaDuplica");
         },
         2},
        {"incolla con l'anteprima",
         [](TastiElenco& t) {
             QApplication::clipboard()->setText(QString::fromUtf8(RigheCopiate));
             t.griglia()->scegliRighe({1});
             t.esegui("mnuModificaIncolla");
             t.premi(t.aperta("Form_RigheLette"), "Command_OK");
         },
         2},
    };
    for (const ComandoElenco& comando : comandi) {
        SCOPED_TRACE(comando.nome);
        SetUp();
        comando.esegui(*this);
        EXPECT_EQ(QApplication::focusWidget(), griglia());
        EXPECT_EQ(griglia()->rigaCorrente(), comando.riga);
        TearDown();
    }
}

// The dialogs that are not the list's give the keyboard back where it was.
TEST_F(TastiElenco, TheOtherDialogsGiveTheFocusBackWhereItWas) {
    struct Dialogo {
        const char* voce;
        const char* classe;
        const char* pulsante;
    };
    const Dialogo dialoghi[] = {{"mnuParamentri", "Form_Parametri", "Command_OK"},
                                {"mnuPreventivoPrezzi", "Form_Prezzi", "Command_OK"},
                                {"mnuPreventivoDati", "Form_Preventivo", "Command_Annulla"},
                                {"mnuFileStampa", "Form_Stampa", "Command_Annulla"}};
    for (const Dialogo& d : dialoghi) {
        for (const char* dove : {"Fg_Tronchi", "Text_Cantiere"}) {
            SCOPED_TRACE(std::string(d.voce) + " da " + dove);
            SetUp();
            trova<QWidget>(dove)->setFocus();
            esegui(d.voce);
            premi(aperta(d.classe), d.pulsante);
            EXPECT_EQ(QApplication::focusWidget(), trova<QWidget>(dove));
            TearDown();
        }
    }
}

// The trial's first sequence: the client typed, a section added, Ctrl+Z. The section goes, the client stays; the next
// Ctrl+Z takes the client back, and Ctrl+Y brings each back in turn.
TEST_F(TastiElenco, CtrlZAfterAddingUndoesTheSectionThenTheClient) {
    scrivi("Text_Cliente", "Rossi");
    clic("Command_NuovoRettangolare");
    premi(aperta("Tronco"), "Command_OK");
    ASSERT_EQ(programma().computo.NumTronchi, 5);

    tasto(Qt::Key_Z);
    EXPECT_EQ(programma().computo.NumTronchi, 4);
    EXPECT_EQ(testo("Text_Cliente"), "Rossi");
    tasto(Qt::Key_Z);
    EXPECT_EQ(testo("Text_Cliente"), "");
    EXPECT_EQ(programma().computo.NumTronchi, 4);
    tasto(Qt::Key_Y);
    EXPECT_EQ(testo("Text_Cliente"), "Rossi");
    tasto(Qt::Key_Y);
    EXPECT_EQ(programma().computo.NumTronchi, 5);
    EXPECT_EQ(testo("Text_Cliente"), "Rossi");
}

// A client typed is one step of the history once the box is left, undone from the grid like any other.
TEST_F(TastiElenco, AClientLeftIsAStepUndoneFromTheGrid) {
    scrivi("Text_Cliente", "Bianchi");
    griglia()->setFocus();
    lasciaScorrereEventi();
    EXPECT_EQ(voce("mnuModificaAnnulla")->text(), "&Annulla Cliente");
    tasto(Qt::Key_Z);
    EXPECT_EQ(testo("Text_Cliente"), "");
    EXPECT_EQ(QApplication::focusWidget(), griglia());
}

// The trial's second sequence: rows copied from a spreadsheet, a dialog, Ctrl+V. The rows are offered to the list;
// the client's name does not change. The same from inside the client or site box.
TEST_F(TastiElenco, RowsPastedAfterADialogOrInANameBoxGoToTheList) {
    const std::function<void(TastiElenco&)> prima[] = {
        [](TastiElenco& t) {
            t.griglia()->setFocus();
            t.esegui("mnuParamentri");
            t.premi(t.aperta("Form_Parametri"), "Command_OK");
        },
        [](TastiElenco& t) {
            t.clic("Command_Modifica");
            t.premi(t.aperta("Tronco"), "Command_Annulla");
        },
        [](TastiElenco& t) { t.scrivi("Text_Cliente", "Rossi"); },
        [](TastiElenco& t) { t.scrivi("Text_Cantiere", "Via Roma"); },
    };
    for (std::size_t i = 0; i < std::size(prima); ++i) {
        SCOPED_TRACE(i);
        SetUp();
        prima[i](*this);
        const QString cliente = testo("Text_Cliente"), cantiere = testo("Text_Cantiere");
        QApplication::clipboard()->setText(QString::fromUtf8(RigheCopiate));
        tasto(Qt::Key_V);
        QWidget* anteprima = aperta("Form_RigheLette");
        EXPECT_NE(anteprima, nullptr);
        EXPECT_EQ(testo("Text_Cliente"), cliente);
        EXPECT_EQ(testo("Text_Cantiere"), cantiere);
        if (anteprima)
            premi(anteprima, "Command_OK");
        EXPECT_EQ(programma().computo.NumTronchi, 6);
        TearDown();
    }
}

// A name copied from a spreadsheet's cell comes with a line end: it goes into the box, without it.
TEST_F(TastiElenco, ANameFromACellIsPastedIntoTheBox) {
    scrivi("Text_Cliente", "Ditta ");
    QApplication::clipboard()->setText(QStringLiteral("Rossi\r\n"));
    tasto(Qt::Key_V);
    EXPECT_EQ(testo("Text_Cliente"), "Ditta Rossi");
    EXPECT_EQ(aperta("Form_RigheLette"), nullptr);
}

// Outside a box the edit keys are the list's: Ctrl+C copies the chosen rows, Ctrl+D duplicates them.
TEST_F(TastiElenco, TheEditKeysOnTheGridActOnTheRows) {
    griglia()->setFocus();
    griglia()->scegliRighe({2, 3});
    tasto(Qt::Key_C);
    EXPECT_EQ(QApplication::clipboard()->text().count(QLatin1Char('\n')), 3);
    tasto(Qt::Key_D);
    EXPECT_EQ(programma().computo.NumTronchi, 6);
    EXPECT_EQ(QApplication::focusWidget(), griglia());
    tasto(Qt::Key_Z);
    EXPECT_EQ(programma().computo.NumTronchi, 4);
}

} // namespace
} // namespace quintavo
