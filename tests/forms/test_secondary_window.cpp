// SPDX-License-Identifier: GPL-3.0-or-later
#include "fixtures.h"
#include "forms/dialogs/frm_informazioni.h"

#include <QPointer>
#include <QPushButton>

namespace quintavo {
namespace {

using test::lasciaScorrereEventi;
using test::rettangolare;

class FinestraSecondaria : public test::FinestraPrincipale {
protected:
    // Three sections, with the user's current row on the first.
    void treTronchiConRigaUno() {
        for (int i = 0; i < 3; ++i)
            aggiungiTronco(rettangolare(500 + i, 300, 1.5, "B", "N"));
        griglia()->impostaRigaCorrente(1);
    }

    frmInformazioni* informazioni() const {
        const auto aperte = QApplication::topLevelWidgets();
        for (QWidget* w : aperte)
            if (auto* box = qobject_cast<frmInformazioni*>(w); box && box->isVisible())
                return box;
        return nullptr;
    }
};

TEST_F(FinestraSecondaria, WhileOpenTheMainWindowTakesNoInputNotEvenItsCloseButton) {
    esegui("mnuIInformazionisu");
    frmInformazioni* box = informazioni();
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(finestra->isEnabled());
    EXPECT_TRUE(box->isEnabled());
    EXPECT_FALSE(box->isModal());

    EXPECT_FALSE(finestra->close());
    EXPECT_TRUE(finestra->isVisible());
    QTest::mouseClick(trova<QPushButton>("Command_NuovoRettangolare"), Qt::LeftButton);
    EXPECT_EQ(programma().computo.Indice, 0);
    EXPECT_EQ(programma().computo.Modalita, "");

    box->close();
    lasciaScorrereEventi();
    EXPECT_TRUE(finestra->isEnabled());
    EXPECT_TRUE(finestra->close());
}

// Each way of closing the about box gives the main window back, active, and discards the box.
class ChiusuraInformazioni : public FinestraSecondaria, public ::testing::WithParamInterface<int> {};

TEST_P(ChiusuraInformazioni, GivesTheMainWindowBack) {
    esegui("mnuIInformazionisu");
    QPointer<frmInformazioni> box = informazioni();
    ASSERT_TRUE(box);
    box->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(box));
    switch (GetParam()) {
    case 0:
        QTest::mouseClick(box->findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
        break;
    case 1:
        QTest::keyClick(box, Qt::Key_Return);
        break;
    case 2:
        QTest::keyClick(box, Qt::Key_Escape);
        break;
    case 3:
        box->close(); // the close button
        break;
    }
    lasciaScorrereEventi();
    EXPECT_TRUE(box.isNull());
    EXPECT_TRUE(finestra->isEnabled());
    EXPECT_TRUE(finestra->isActiveWindow());
}

INSTANTIATE_TEST_SUITE_P(OkInvioEscChiusura, ChiusuraInformazioni, ::testing::Range(0, 4));

// The work a window does after it has closed, as an editor computes its row, shows when the document has it, and the
// grid keeps the row the user is on.
TEST_F(FinestraSecondaria, TheWorkDoneAfterTheWindowClosedShowsWhenItIsDone) {
    treTronchiConRigaUno();
    comeFinestraSecondaria([] {},
                           [&] {
                               cambia([](Programma& p) { p.computo.Tronchi[2].Peso = 77; });
                               // Still inside the handler that closed the window.
                               EXPECT_EQ(griglia()->testo(2, 7), "77");
                           });
    EXPECT_EQ(griglia()->testo(2, 7), "77");
    EXPECT_EQ(griglia()->rigaCorrente(), 1);
}

TEST_F(FinestraSecondaria, NoRefreshWhenFocusMerelyReturnsFromAnotherApplication) {
    treTronchiConRigaUno();
    QWidget altraApplicazione;
    altraApplicazione.show();
    altraApplicazione.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&altraApplicazione));
    finestra->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(finestra.get()));
    lasciaScorrereEventi();
    EXPECT_EQ(griglia()->rigaCorrente(), 1);
}

// A window that changed nothing leaves the grid as the user left it, whether it brings the main window to the front
// or leaves that to the user.
TEST_F(FinestraSecondaria, AWindowThatChangedNothingLeavesTheGridAsItWas) {
    treTronchiConRigaUno();
    QWidget altraApplicazione;
    auto* parametri = new QWidget;
    apriFinestraSecondaria(finestra.get(), parametri, AllaChiusura::Abilita);
    altraApplicazione.show();
    altraApplicazione.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&altraApplicazione));
    parametri->hide();
    lasciaScorrereEventi();
    EXPECT_TRUE(finestra->isEnabled());
    EXPECT_EQ(griglia()->rigaCorrente(), 1);

    finestra->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(finestra.get()));
    lasciaScorrereEventi();
    EXPECT_EQ(griglia()->rigaCorrente(), 1);
}

TEST_F(FinestraSecondaria, DestroyingTheWindowAlsoGivesTheMainWindowBack) {
    auto* altra = new QWidget;
    apriFinestraSecondaria(finestra.get(), altra, AllaChiusura::AbilitaEPortaDavanti);
    EXPECT_FALSE(finestra->isEnabled());
    delete altra;
    EXPECT_TRUE(finestra->isEnabled());
}

} // namespace
} // namespace quintavo
