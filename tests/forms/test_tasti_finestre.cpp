// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/dati_azienda_utente.h"
#include "fixtures.h"
#include "formats/file_computo.h"
#include "forms/dialogs/form_dati_azienda.h"
#include "forms/dialogs/form_parametri.h"
#include "forms/dialogs/form_preventivo.h"
#include "forms/dialogs/form_prezzi.h"
#include "forms/dialogs/form_righe_lette.h"
#include "forms/dialogs/form_stampa.h"
#include "forms/editors/editor_pezzo.h"
#include "forms/editors/editor_tronco.h"
#include "forms/editors/scelta_pezzo.h"

#include <algorithm>
#include <functional>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

// The keys of the dialogs: Esc is "Annulla" wherever there is one, the fittings' option groups take Tab and the
// arrows as the sections' do, the prices take Tab in reading order, and the questions have access keys.
namespace quintavo {
namespace {

using test::lasciaScorrereEventi;
using test::rettangolare;

// Returns the focused widget's object name, or an empty string when nothing has the focus, so a
// walk of keys can be recorded as a QStringList and compared whole.
QString nomeDelFuoco() {
    const QWidget* w = QApplication::focusWidget();
    return w ? w->objectName() : QString();
}

// The estimate, parameters, prices and quote as a file would hold them, and the firm's data.
std::pair<std::string, DatiAzienda> statoDelProgramma(const Programma& programma) {
    // Serializes the estimate with the same writer a save uses and pairs it with the firm's data,
    // so one comparison of two snapshots catches a change to any of them.
    return {scriviFileComputo(programma.computo, programma.costanti, programma.prezzi), datiAziendaUtente()};
}

// Replaces the fitting chooser and the printer with test hooks, so a dialog can be opened and
// cancelled without a real chooser or printer.
class TastiFinestre : public test::FinestraPrincipale {
protected:
    void SetUp() override {
        FinestraPrincipale::SetUp();
        // The hook reads sceltaPezzo each time it is called, so a test can set the answer after
        // SetUp and just before the command that asks for it.
        setSceltaPezzo([this](QWidget*) { return sceltaPezzo; });
        // The printer's first callback always answers true; the second counts each report in
        // stampe and returns no error, so a test can check that nothing was printed.
        setStampante({[] { return true; },
                      [this](const Report&) -> std::optional<Errore> {
                          ++stampe;
                          return std::nullopt;
                      }});
    }
    // Closes every other visible top-level window before the events drain, then clears both hooks,
    // which capture this fixture, before the base class tears down.
    void TearDown() override {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != finestra.get() && w->isVisible())
                w->close();
        lasciaScorrereEventi();
        setSceltaPezzo({});
        setStampante({});
        FinestraPrincipale::TearDown();
    }

    // The window the command opened, active.
    static QWidget* aperta() {
        // Events are drained first, so a window shown by a queued call is already visible when the
        // list is read.
        lasciaScorrereEventi();
        // Of several visible dialogs, the last in topLevelWidgets() order is kept.
        QWidget* trovata = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->isWindow() && qobject_cast<QDialog*>(w) != nullptr)
                trovata = w;
        // A visible Form_Parametri overrides whatever the first pass found, whether or not it is a
        // QDialog.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && qobject_cast<Form_Parametri*>(w))
                trovata = w;
        // Key clicks go to the active window, so the found window is activated and waited for;
        // EXPECT rather than ASSERT is used because ASSERT cannot return a value from this
        // function.
        if (trovata) {
            trovata->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(trovata));
        }
        // Null when no window matched; callers check it before use.
        return trovata;
    }

    // Answer given by the chooser hook; an empty optional is passed on as it is.
    std::optional<TipoPezzo> sceltaPezzo;
    // Number of reports the printer hook received.
    int stampe = 0;
};

// Declared ahead because DialogoConAnnulla's opener takes this fixture by reference.
class EscInOgniDialogo;

// Every dialog with an "Annulla" button: the command that opens it and a change made in it before Esc.
struct DialogoConAnnulla {
    const char* nome;
    std::function<void(EscInOgniDialogo&)> apri;
    // Null when Esc is pressed with nothing typed first.
    const char* casella; // written into before Esc
};

// Re-exposes protected members of the fixture publicly, because the openers are lambdas defined
// outside the class.
class EscInOgniDialogo : public TastiFinestre, public ::testing::WithParamInterface<DialogoConAnnulla> {
public:
    // Clicks through QAbstractButton::click(), with no mouse event and no focus change.
    void premi(const char* nome) { trova<QPushButton>(nome)->click(); }
    void menu(const char* nome) { esegui(nome); }
    void rigaScelta(int riga) { griglia()->impostaRigaCorrente(riga); }
    void aggiungi(const Tronco& tronco) { aggiungiTronco(tronco); }
    std::optional<TipoPezzo>& pezzo() { return sceltaPezzo; }
    QWidget* principale() { return finestra.get(); }
    using FinestraPrincipale::documento;
};

// Lets gtest print the case's name in failure messages.
void PrintTo(const DialogoConAnnulla& dialogo, std::ostream* os) { *os << dialogo.nome; }

TEST_P(EscInOgniDialogo, ClosesItAndChangesNothing) {
    const DialogoConAnnulla& dialogo = GetParam();
    // One section, so the modify command has a row to act on.
    aggiungiTronco(rettangolare(500, 300, 1.5, "B", "N"));
    // Snapshot taken before the dialog opens; Esc must leave it equal.
    const auto prima = statoDelProgramma(programma());
    dialogo.apri(*this);
    QPointer<QWidget> w = aperta();
    ASSERT_TRUE(w);
    ASSERT_NE(w->findChild<QPushButton*>(QStringLiteral("Command_Annulla")), nullptr);
    // "987" is typed so that a dialog which applied its fields on Esc would change the snapshot
    // and fail the comparison.
    if (dialogo.casella) {
        auto* box = w->findChild<QLineEdit*>(QString::fromUtf8(dialogo.casella));
        ASSERT_NE(box, nullptr);
        box->setFocus();
        box->setText(QStringLiteral("987"));
    }
    // Esc goes to the focused widget if there is one, otherwise to the dialog itself.
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w.data(), Qt::Key_Escape);
    lasciaScorrereEventi();
    // A dialog deleted on close leaves the QPointer null; one that is only hidden is not visible;
    // either counts as closed.
    EXPECT_TRUE(w.isNull() || !w->isVisible());
    // The main window must not remain disabled, as it would if a dialog's closing step were
    // skipped.
    EXPECT_TRUE(finestra->isEnabled());
    EXPECT_EQ(statoDelProgramma(programma()), prima);
    // Cancelling Stampa must not print.
    EXPECT_EQ(stampe, 0);
    EXPECT_TRUE(messaggi.isEmpty()) << messaggi.join('\n').toStdString();
}

// Each case is named by its nome field, so a failure names the dialog.
INSTANTIATE_TEST_SUITE_P(
    OgniDialogo, EscInOgniDialogo,
    ::testing::Values(
        DialogoConAnnulla{"Rettangolare", [](EscInOgniDialogo& t) { t.premi("Command_NuovoRettangolare"); },
                          "Text_Larghezza"},
        DialogoConAnnulla{"ModificaRettangolare",
                          [](EscInOgniDialogo& prova) {
                              // Row 1 holds the section the test added.
                              prova.rigaScelta(1);
                              prova.premi("Command_Modifica");
                          },
                          "Text_Lunghezza"},
        DialogoConAnnulla{"Circolare", [](EscInOgniDialogo& t) { t.premi("Command_NuovoCircolare"); }, "Text_Diametro"},
        DialogoConAnnulla{"PezzoSpeciale",
                          [](EscInOgniDialogo& prova) {
                              // The chooser hook answers RiduzioneCircolare, so the command opens
                              // that fitting's editor, which has Text_Diametro.
                              prova.pezzo() = TipoPezzo::RiduzioneCircolare;
                              prova.premi("Command_PezzoSpeciale");
                          },
                          "Text_Diametro"},
        DialogoConAnnulla{"SceltaPezzo",
                          [](EscInOgniDialogo& prova) {
                              // The chooser waits for its answer: shown alone here, as it shows itself.
                              auto* scelta = new Form_SceltaPezzo(prova.principale());
                              // Deleted when closed, so Esc nulls the test's QPointer.
                              scelta->setAttribute(Qt::WA_DeleteOnClose);
                              scelta->show();
                          },
                          nullptr},
        DialogoConAnnulla{"Parametri", [](EscInOgniDialogo& t) { t.menu("mnuParamentri"); }, "Text_Peso8"},
        DialogoConAnnulla{"Prezzi", [](EscInOgniDialogo& t) { t.menu("mnuPreventivoPrezzi"); }, "Text_Lamiera8"},
        DialogoConAnnulla{"DatiDelPreventivo", [](EscInOgniDialogo& t) { t.menu("mnuPreventivoDati"); }, "Text_Sfrido"},
        DialogoConAnnulla{"DatiAzienda", [](EscInOgniDialogo& t) { t.menu("mnuPreventivoDatiAzienda"); }, "Text_Nome"},
        DialogoConAnnulla{"Stampa", [](EscInOgniDialogo& t) { t.menu("mnuFileStampa"); }, nullptr},
        DialogoConAnnulla{"RigheLette",
                          [](EscInOgniDialogo& prova) {
                              // One row, read from a semicolon-separated table, is offered
                              // directly, with no clipboard involved.
                              apriFinestraSecondaria(
                                  prova.principale(),
                                  new Form_RigheLette(prova.documento(), QStringLiteral("Incolla 1 tronco"),
                                                      QStringLiteral("Incolla"),
                                                      leggiTabellaTronchi("Larghezza;Altezza;Lunghezza\n600;400;2\n"),
                                                      1, prova.principale()),
                                  AllaChiusura::AbilitaEPortaDavanti);
                          },
                          nullptr}),
    [](const auto& info) { return std::string(info.param.nome); });

// In a fitting's window, Tab into a group of option buttons lands on the chosen one and the arrows change the
// choice, as in the sections' windows; Enter walks the same way and goes from the insulation to OK.
struct CasoGruppi {
    const char* nome;
    TipoPezzo tipo;
    // Clicked before each walk, so the walk's expected stop in this group is known.
    const char* montaggioScelto; // clicked before the walk
    const char* isolamentoScelto;
    // The other button in the joint group, reached by any arrow.
    const char* altroMontaggio; // where an arrow takes the joint's choice
};

class GruppiDelPezzo : public TastiFinestre, public ::testing::WithParamInterface<CasoGruppi> {};

void PrintTo(const CasoGruppi& caso, std::ostream* os) { *os << caso.nome; }

TEST_P(GruppiDelPezzo, TabLandsOnTheChosenOptionAndTheArrowsChangeIt) {
    const CasoGruppi& caso = GetParam();
    // Set before the click, because the chooser hook is asked when the command runs.
    sceltaPezzo = caso.tipo;
    trova<QPushButton>("Command_PezzoSpeciale")->click();
    QWidget* editor = aperta();
    ASSERT_NE(qobject_cast<EditorPezzo*>(editor), nullptr);
    const auto bottone = [editor](const char* nome) {
        return editor->findChild<QRadioButton*>(QString::fromUtf8(nome));
    };
    bottone(caso.montaggioScelto)->click();
    bottone(caso.isolamentoScelto)->click();
    QLineEdit* quantita = editor->findChild<QLineEdit*>(QStringLiteral("Text_Quantita"));

    // Each walk restarts on Text_Quantita and records the focus after each key: for example, five
    // Tabs give the chosen joint, the chosen insulation, OK, Annulla and then Text_Descrizione.
    const auto giro = [&](Qt::Key tasto, int passi) {
        quantita->setFocus(Qt::MouseFocusReason);
        QStringList nomi;
        for (int i = 0; i < passi; ++i) {
            QTest::keyClick(QApplication::focusWidget(), tasto);
            nomi << nomeDelFuoco();
        }
        return nomi;
    };
    // Each option group is a single Tab stop, on its checked button.
    EXPECT_EQ(giro(Qt::Key_Tab, 5), (QStringList{caso.montaggioScelto, caso.isolamentoScelto, "Command_OK",
                                                 "Command_Annulla", "Text_Descrizione"}));

    // Any arrow moves focus and choice to the other button of the group; Tab then stops there.
    bottone(caso.montaggioScelto)->setFocus(Qt::TabFocusReason);
    // The expectation flips with each arrow: Right goes to the other button, Left back, Down to
    // the other, Up back, Right to the other, so the odd count of five ends on altroMontaggio.
    const char* atteso = caso.montaggioScelto;
    for (Qt::Key freccia : {Qt::Key_Right, Qt::Key_Left, Qt::Key_Down, Qt::Key_Up, Qt::Key_Right}) {
        QTest::keyClick(QApplication::focusWidget(), freccia);
        atteso = atteso == caso.montaggioScelto ? caso.altroMontaggio : caso.montaggioScelto;
        EXPECT_EQ(nomeDelFuoco(), atteso);
        EXPECT_TRUE(bottone(atteso)->isChecked());
    }
    // The arrows moved the choice as well as the focus, so the first choice is now unchecked.
    EXPECT_FALSE(bottone(caso.montaggioScelto)->isChecked());
    // Tab now stops on the new choice rather than on the old one.
    EXPECT_EQ(giro(Qt::Key_Tab, 2), (QStringList{caso.altroMontaggio, caso.isolamentoScelto}));
    // Return walks the same stops; the third press from the insulation group reaches OK.
    EXPECT_EQ(giro(Qt::Key_Return, 3), (QStringList{caso.altroMontaggio, caso.isolamentoScelto, "Command_OK"}));

    // The description has its access key.
    QTest::keyClick(editor, Qt::Key_D, Qt::AltModifier);
    EXPECT_EQ(nomeDelFuoco(), "Text_Descrizione");
}

INSTANTIATE_TEST_SUITE_P(Casi, GruppiDelPezzo,
                         ::testing::Values(CasoGruppi{"CurvaFlangiaIsolata", TipoPezzo::CurvaRettangolare,
                                                      "Option_Flangia", "Option_S\u00EC", "Option_Baionetta"},
                                           CasoGruppi{"CurvaBaionetta", TipoPezzo::CurvaRettangolare,
                                                      "Option_Baionetta", "Option_No", "Option_Flangia"},
                                           CasoGruppi{"TappoCircolareNiples", TipoPezzo::TappoCircolare,
                                                      "Option_Niples", "Option_No", "Option_Flangia"},
                                           CasoGruppi{"RiduzioneCircolareFlangia", TipoPezzo::RiduzioneCircolare,
                                                      "Option_Flangia", "Option_S\u00EC", "Option_Niples"}),
                         [](const auto& info) { return std::string(info.param.nome); });

// "Prezzi" opens with the first price selected, for typing over it; Tab goes down each frame in turn, landing on
// the chosen insulation area, then the conditions, the save options and the buttons.
TEST_F(TastiFinestre, PricesTakeTabInReadingOrderFromTheFirstBoxSelected) {
    // Both surfaces are tried, so the insulation stop is shown to follow whichever option is set.
    for (const bool esterna : {false, true}) {
        SCOPED_TRACE(esterna ? "esterna" : "interna");
        cambia([&](Programma& p) {
            p.prezzi.Superficie = esterna ? SuperficieIsolamento::Esterna : SuperficieIsolamento::Interna;
        });
        esegui("mnuPreventivoPrezzi");
        QWidget* prezzi = aperta();
        ASSERT_NE(qobject_cast<Form_Prezzi*>(prezzi), nullptr);
        // The first box has the focus with all of its text selected, so typing replaces it.
        auto* primo = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(primo, nullptr);
        EXPECT_EQ(primo->objectName(), "Text_Lamiera6");
        EXPECT_EQ(primo->selectedText(), primo->text());
        EXPECT_FALSE(primo->text().isEmpty());

        QStringList giro;
        // The cycle has 17 stops counting Text_Lamiera6, so 18 Tabs go round once and land on
        // Text_Lamiera8 again.
        for (int i = 0; i < 18; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            giro << nomeDelFuoco();
        }
        EXPECT_EQ(giro,
                  (QStringList{"Text_Lamiera8", "Text_Lamiera10", "Text_Lamiera12", "Text_Lamiera15", "Text_Lamiera20",
                               "Text_Staffaggio", "Text_Posa", "Text_Isolamento",
                               esterna ? "Option_SuperficieEsterna" : "Option_SuperficieInterna",
                               "Text_MaggiorazionePezzi", "Text_Sconto", "Text_IVA", "Text_Condizioni",
                               "Option_SoloFile", "Command_Annulla", "Command_OK", "Text_Lamiera6", "Text_Lamiera8"}));
        // Closed before the next pass, so aperta() does not find this window instead of the new
        // one.
        prezzi->close();
        lasciaScorrereEventi();
    }
}

// A price typed without decimals shows them the next time, as every price does: "180" is "180,00".
TEST_F(TastiFinestre, APriceTypedWithoutDecimalsShowsTwo) {
    // Only the last value survives; "0,5" is expected to reopen as "0,50".
    for (const char* digitato : {"180", "1.200", "0,5"}) {
        esegui("mnuPreventivoPrezzi");
        QWidget* prezzi = aperta();
        ASSERT_NE(prezzi, nullptr);
        prezzi->findChild<QLineEdit*>(QStringLiteral("Text_Lamiera8"))->setText(QString::fromUtf8(digitato));
        prezzi->findChild<QPushButton*>(QStringLiteral("Command_OK"))->click();
    }
    esegui("mnuPreventivoPrezzi");
    QWidget* prezzi = aperta();
    ASSERT_NE(prezzi, nullptr);
    EXPECT_EQ(prezzi->findChild<QLineEdit*>(QStringLiteral("Text_Lamiera8"))->text(), "0,50");
    prezzi->findChild<QLineEdit*>(QStringLiteral("Text_Lamiera8"))->setText(QStringLiteral("180"));
    prezzi->findChild<QPushButton*>(QStringLiteral("Command_OK"))->click();
    esegui("mnuPreventivoPrezzi");
    prezzi = aperta();
    ASSERT_NE(prezzi, nullptr);
    EXPECT_EQ(prezzi->findChild<QLineEdit*>(QStringLiteral("Text_Lamiera8"))->text(), "180,00");
    // Stored in UnitaPrezzi units, not as a decimal.
    EXPECT_EQ(programma().prezzi.Lamiera8, 180 * UnitaPrezzi);
}

// The question's answers have access keys: the letter alone, or with Alt, gives its answer; Esc the last one.
struct CasoRisposta {
    const char* nome;
    Scelte scelte;
    Qt::Key tasto;
    Qt::KeyboardModifiers modificatori;
    Risposta attesa;
};

class TastiDomanda : public TastiFinestre, public ::testing::WithParamInterface<CasoRisposta> {};

void PrintTo(const CasoRisposta& caso, std::ostream* os) { *os << caso.nome; }

TEST_P(TastiDomanda, EachAnswerHasItsAccessKey) {
    const CasoRisposta& caso = GetParam();
    // With the sink cleared, chiedi is expected to show a real QMessageBox, which the queued
    // lambda looks for.
    setQuestionSink({});
    QStringList pulsanti;
    bool rispostaDaTastiera = true;
    // chiedi blocks in the box's modal loop, so the keys are sent from a zero-delay timer that
    // runs inside that loop.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // A failure here leaves only the lambda; the two-second fallback is then never set.
        ASSERT_NE(box, nullptr);
        for (const QAbstractButton* b : box->buttons())
            pulsanti << b->text();
        // The screenless platform leaves the main window the application's active one, as no window manager
        // hands the box the keyboard; access keys work in the active window only.
        QApplication::setActiveWindow(box);
        // For "AltN" this sends Alt+N, for "Esc" the Escape key, to the now-active box.
        QTest::keyClick(box, caso.tasto, caso.modificatori);
        // A key that answers nothing leaves the box open: it is closed here, and the case fails.
        QTimer::singleShot(2000, box, [&rispostaDaTastiera, box] {
            rispostaDaTastiera = false;
            box->done(0);
        });
    });
    // Returns only after the box has closed, by the key or by the fallback.
    const Risposta risposta = chiedi(finestra.get(), QStringLiteral("Salvare le modifiche?"), caso.scelte);
    EXPECT_TRUE(rispostaDaTastiera);
    EXPECT_EQ(risposta, caso.attesa);
    // Sorted, so the check holds whatever order the box lays its buttons out in; the "&" marks
    // each access key.
    std::sort(pulsanti.begin(), pulsanti.end());
    EXPECT_EQ(pulsanti, caso.scelte == Scelte::SiNoAnnulla ? (QStringList{"&Annulla", "&No", "&Sì"})
                                                           : (QStringList{"&No", "&Sì"}));
}

// Esc gives Annulla when there is one and No when the choices are only Sì and No.
INSTANTIATE_TEST_SUITE_P(
    Casi, TastiDomanda,
    ::testing::Values(CasoRisposta{"S", Scelte::SiNoAnnulla, Qt::Key_S, Qt::NoModifier, Risposta::Si},
                      CasoRisposta{"N", Scelte::SiNoAnnulla, Qt::Key_N, Qt::NoModifier, Risposta::No},
                      CasoRisposta{"A", Scelte::SiNoAnnulla, Qt::Key_A, Qt::NoModifier, Risposta::Annulla},
                      CasoRisposta{"AltN", Scelte::SiNoAnnulla, Qt::Key_N, Qt::AltModifier, Risposta::No},
                      CasoRisposta{"AltA", Scelte::SiNoAnnulla, Qt::Key_A, Qt::AltModifier, Risposta::Annulla},
                      CasoRisposta{"Esc", Scelte::SiNoAnnulla, Qt::Key_Escape, Qt::NoModifier, Risposta::Annulla},
                      CasoRisposta{"SiNoS", Scelte::SiNo, Qt::Key_S, Qt::NoModifier, Risposta::Si},
                      CasoRisposta{"SiNoEsc", Scelte::SiNo, Qt::Key_Escape, Qt::NoModifier, Risposta::No}),
    [](const auto& info) { return std::string(info.param.nome); });

} // namespace
} // namespace quintavo
