// SPDX-License-Identifier: GPL-3.0-or-later
#include "fixtures.h"
#include "forms/dialogs/form_parametri.h"
#include "forms/dialogs/form_prezzi.h"
#include "forms/dialogs/form_righe_lette.h"
#include "forms/widgets/grid.h"

#include <functional>
#include <QClipboard>
#include <QListWidget>
#include <QPushButton>

namespace quintavo {
namespace {

using test::circolare;
using test::lasciaScorrereEventi;
using test::rettangolare;

// Eight sections with descriptions, the history started afresh: what the user did from here on is undone.
class Storia : public test::FinestraPrincipale {
public:
    // What the table of actions below does with the window.
    using FinestraPrincipale::casella;
    using FinestraPrincipale::esegui;
    using FinestraPrincipale::griglia;
    using FinestraPrincipale::trova;
    // Factory parameters that differ from those in force.
    void fabbricaDiversa() {
        // Rewrites the factory parameter file in the test folder with one value replaced, so that
        // Command_Ripristina in the parameters dialog loads values that differ from those in force
        // and is itself a change to undo.
        QFile fabbrica(cartella.percorso("RIPRISTINA COSTANTI.INI"));
        ASSERT_TRUE(fabbrica.open(QIODevice::ReadOnly));
        const QByteArray diversa = fabbrica.readAll().replace("4.71,", "5.5,");
        fabbrica.close();
        cartella.scrivi("RIPRISTINA COSTANTI.INI", diversa);
    }

protected:
    // Rows with n not divisible by 3 are rectangular, the rest circular: n = 4 gives
    // rettangolare(600, 300, 1.5, "F", "S"), n = 3 gives circolare(300, 2.5, "N", "N"); odd
    // rectangular rows use "B", even ones "F".
    void SetUp() override {
        FinestraPrincipale::SetUp();
        for (int n = 1; n <= 8; ++n) {
            Tronco t = n % 3 ? rettangolare(200 + 100 * n, 300, 1.5, n % 2 ? "B" : "F", "S")
                             : circolare(100 * n, 2.5, "N", "N");
            t.Descrizione = "Tratto " + std::to_string(n);
            aggiungiTronco(t);
        }
        salvaConNome(inCartella("storia.qtv"));
        // A message box during the save would mean the starting file is not what the tests expect,
        // so setup fails showing its texts.
        ASSERT_TRUE(messaggi.isEmpty()) << messaggi.join('\n').toStdString();
        // Reopening the saved file gives each test an unmodified document whose saved state is the
        // reference for "nothing to save".
        apri(inCartella("storia.qtv"));
    }

    // Serializes the program as a save would write it, so undo and redo are checked byte for byte
    // rather than field by field.
    std::string byte() const { return fileDaSalvare(programma()).bytes; }
    QAction* annulla() const { return voce("mnuModificaAnnulla"); }
    QAction* ripeti() const { return voce("mnuModificaRipeti"); }

    // Pending events are processed first, so a dialog opened by the action just triggered is
    // already visible; the first visible top-level window of that type is returned, or null.
    template <class Finestra> static Finestra* aperta() {
        lasciaScorrereEventi();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<Finestra*>(w); f && f->isVisible())
                return f;
        return nullptr;
    }
    // Section editors are found by the "Tronco" prefix of their object name, whatever their class.
    static QWidget* editor() {
        lasciaScorrereEventi();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName().startsWith("Tronco") && w->isVisible())
                return w;
        return nullptr;
    }
    // The ASSERT only leaves this helper, not the calling test; events are processed after the
    // click so the caller reads state after the button's work.
    static void premi(QWidget* finestra, const char* pulsante) {
        ASSERT_NE(finestra, nullptr);
        QTest::mouseClick(finestra->findChild<QPushButton*>(pulsante), Qt::LeftButton);
        lasciaScorrereEventi();
    }
};

struct AzioneFinestra {
    const char* nome;
    std::function<void(Storia&)> esegui;
    // Compared with the undo action's full text, ampersand mnemonic included.
    const char* annulla; // the undo item's text afterwards
};

// Each thing the user does is one step: undone, the estimate writes the same bytes as before; done again, the
// same as after.
TEST_F(Storia, EachActionUndoneAndDoneAgainGivesBackTheExactEstimate) {
    const AzioneFinestra azioni[] = {
        {"aggiunta",
         [](Storia& t) {
             t.trova<QPushButton>("Command_NuovoCircolare")->click();
             premi(editor(), "Command_OK");
         },
         "&Annulla Aggiungi tronco 9"},
        {"modifica",
         [](Storia& t) {
             t.griglia()->scegliRighe({4});
             t.esegui("mnuTroncoModifica");
             editor()->findChild<QLineEdit*>("Text_Larghezza")->setText("1250");
             editor()->findChild<QLineEdit*>("Text_Descrizione")->setText("Sala");
             premi(editor(), "Command_OK");
         },
         "&Annulla Modifica tronco 4"},
        {"inserimento",
         [](Storia& t) {
             t.griglia()->scegliRighe({3});
             t.esegui("mnuTroncoInserisciRettangolare");
             premi(editor(), "Command_OK");
         },
         "&Annulla Inserisci tronco 3"},
        {"eliminazione",
         [](Storia& t) {
             t.griglia()->scegliRighe({4, 5, 6});
             t.trova<QPushButton>("Command_Elimina")->click();
         },
         "&Annulla Elimina tronchi 4\u20136"},
        {"duplicazione",
         [](Storia& t) {
             t.griglia()->scegliRighe({2, 7});
             t.esegui("mnuModificaDuplica");
         },
         "&Annulla Duplica 2 tronchi"},
        {"spostamento",
         [](Storia& t) {
             t.griglia()->scegliRighe({5});
             t.esegui("mnuModificaSpostaSu");
         },
         "&Annulla Sposta su tronco 5"},
        {"cliente",
         [](Storia& t) {
             QLineEdit* cliente = t.casella("Text_Cliente");
             cliente->setFocus();
             QTest::keyClicks(cliente, "Bianchi");
             t.griglia()->setFocus();
         },
         "&Annulla Cliente"},
        {"percentuale",
         [](Storia& t) {
             QLineEdit* percentuale = t.casella("Text_Percentuale");
             percentuale->setFocus();
             percentuale->selectAll();
             QTest::keyClicks(percentuale, "12,5");
             t.griglia()->setFocus();
         },
         "&Annulla Percentuale"},
        {"parametri",
         [](Storia& t) {
             t.esegui("mnuParamentri");
             Form_Parametri* dialogo = aperta<Form_Parametri>();
             ASSERT_NE(dialogo, nullptr);
             dialogo->findChild<QLineEdit*>("Text_Peso8")->setText("9,42");
             premi(dialogo, "Command_OK");
         },
         "&Annulla Parametri"},
        {"parametri di fabbrica, poi cambiati",
         [](Storia& t) {
             t.fabbricaDiversa();
             t.esegui("mnuParamentri");
             Form_Parametri* dialogo = aperta<Form_Parametri>();
             ASSERT_NE(dialogo, nullptr);
             premi(dialogo, "Command_Ripristina");
             dialogo->findChild<QLineEdit*>("Text_Peso8")->setText("9,42");
             premi(dialogo, "Command_OK");
         },
         "&Annulla Parametri"},
        {"prezzi",
         [](Storia& t) {
             t.esegui("mnuPreventivoPrezzi");
             Form_Prezzi* dialogo = aperta<Form_Prezzi>();
             ASSERT_NE(dialogo, nullptr);
             dialogo->findChild<QLineEdit*>("Text_Lamiera8")->setText("2,35");
             premi(dialogo, "Command_OK");
         },
         "&Annulla Prezzi"},
        {"incolla",
         [](Storia& t) {
             QApplication::clipboard()->setText("Larghezza\tAltezza\tLunghezza\n500\t300\t1,5\n600\t400\t2\n");
             t.griglia()->scegliRighe({2});
             t.esegui("mnuModificaIncolla");
             premi(aperta<Form_RigheLette>(), "Command_OK");
         },
         "&Annulla Incolla 2 tronchi"},
    };
    for (const AzioneFinestra& azione : azioni) {
        SCOPED_TRACE(azione.nome);
        // Each action gets its own SetUp and TearDown, so every entry starts from the freshly
        // reopened file with an empty history.
        SetUp();
        EXPECT_FALSE(annulla()->isEnabled());
        const std::string prima = byte();
        azione.esegui(*this);
        lasciaScorrereEventi();
        const std::string dopo = byte();
        // Without a change, the undo checks below would pass without proving anything.
        ASSERT_NE(dopo, prima);
        EXPECT_EQ(annulla()->text(), QString::fromUtf8(azione.annulla));
        // Two rounds show that undo and redo can be repeated and that redo restores the exact
        // bytes each time, not only once.
        for (int giro = 0; giro < 2; ++giro) {
            annulla()->trigger();
            lasciaScorrereEventi();
            EXPECT_EQ(byte(), prima);
            // One undo leaving nothing more to undo proves the whole action was recorded as a
            // single step.
            EXPECT_FALSE(annulla()->isEnabled());
            ripeti()->trigger();
            lasciaScorrereEventi();
            EXPECT_EQ(byte(), dopo);
        }
        EXPECT_TRUE(messaggi.isEmpty()) << messaggi.join('\n').toStdString();
        TearDown();
    }
}

// Undoing back to the saved estimate leaves nothing to save; doing the step again does. "Nuovo" and "Apri" start a
// history of their own.
TEST_F(Storia, UndoingBackToTheSavedEstimateLeavesNothingUnsaved) {
    // Deleting and then undoing returns to the saved estimate, so "Nuovo" must ask nothing.
    griglia()->scegliRighe({1});
    trova<QPushButton>("Command_Elimina")->click();
    annulla()->trigger();
    lasciaScorrereEventi();
    esegui("munFileNuovo");
    EXPECT_TRUE(domande.isEmpty()) << domande.join('\n').toStdString();
    // After "Nuovo" neither undo nor redo is available: the new estimate has a history of its own.
    EXPECT_FALSE(annulla()->isEnabled());
    EXPECT_FALSE(ripeti()->isEnabled());

    apri(inCartella("storia.qtv"));
    griglia()->scegliRighe({1});
    trova<QPushButton>("Command_Elimina")->click();
    annulla()->trigger();
    // Undo followed by redo leaves the deletion in place, so the estimate differs from the saved
    // file and "Nuovo" must ask to save.
    ripeti()->trigger();
    lasciaScorrereEventi();
    esegui("munFileNuovo");
    EXPECT_EQ(domande, QStringList{"Il computo è stato modificato. Salvare le modifiche?"});
}

} // namespace
} // namespace quintavo
