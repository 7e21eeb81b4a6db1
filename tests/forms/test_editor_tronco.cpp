// SPDX-License-Identifier: GPL-3.0-or-later
#include "fixtures.h"
#include "forms/editors/editor_tronco.h"
#include "forms/editors/preview/image_list_anteprima.h"
#include "forms/main_window/riga_tronco.h"
#include "forms/widgets/number_texts.h"

#include <optional>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

namespace quintavo {
namespace {

using test::circolare;
using test::lasciaScorrereEventi;
using test::rettangolare;
using test::testoRigaTronco;

// Object names of the main window's two buttons that open the editor on a new section. `apri`
// clicks whichever one it is given, and `EscapeIsAnnulla` tells them apart by comparing strings.
constexpr const char* NuovoRettangolare = "Command_NuovoRettangolare";
constexpr const char* NuovoCircolare = "Command_NuovoCircolare";

using Nomi = std::vector<QString>;

// Every table of cases names its cases: a failing case is reported by its name.
template <class Caso>
requires requires(const Caso& c) { c.nome; }
// GoogleTest prints a failing parameter through a `PrintTo` overload it finds by
// argument-dependent lookup. The requires-clause limits this overload to types that have a `nome`
// member, so it applies only to the case structs below and never to other values.
void PrintTo(const Caso& caso, std::ostream* os) { *os << caso.nome; }

// The estimate starts from the delivered parameter file: slot 0 proposes 500 x 300 mm, 250 mm and 1.5 m.
class Editor : public test::FinestraPrincipale {
protected:
    // `editor_` is a `QPointer`, so it is null once the editor has destroyed itself. Only an
    // editor still alive is closed here, and `lasciaScorrereEventi` runs before the base fixture
    // tears the main window down.
    void TearDown() override {
        if (editor_)
            editor_->close();
        lasciaScorrereEventi();
        FinestraPrincipale::TearDown();
    }

    // Sections are added in vector order, so the first one becomes row 1 and the last one is the
    // section a new editor copies its proposal from.
    void aggiungiTronchi(const std::vector<Tronco>& tronchi) {
        for (const Tronco& t : tronchi)
            aggiungiTronco(t);
    }

    // Opens an editor by a command of the main window: a new section, or a change of the section in row riga.
    EditorTronco* apri(const char* comando, int riga = 0) {
        // Row 0 leaves the grid's current row as it is. Only a nonzero row is made current before
        // the command: `ModificaRettangolare` passes 3, so `Command_Modifica` edits the third
        // section.
        if (riga)
            griglia()->impostaRigaCorrente(riga);
        trova<QPushButton>(comando)->click();
        lasciaScorrereEventi();
        // `editor_` stays null when no visible editor appeared, and every caller asserts on the
        // returned pointer before touching any control.
        editor_ = aperto();
        if (editor_) {
            // The editor is activated and the test waits for it, because `fuoco` reads
            // `QApplication::focusWidget`, which reports the focus of the active window.
            editor_->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(editor_));
        }
        return editor_;
    }

    // Returns the first visible `EditorTronco` among the top-level widgets. A hidden editor is
    // skipped, and null comes back when there is none.
    static EditorTronco* aperto() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* editor = qobject_cast<EditorTronco*>(w); editor && editor->isVisible())
                return editor;
        return nullptr;
    }

    // Searches every descendant of `editor_` by object name, so `editor_` must be non-null. A
    // missing child adds a non-fatal failure that names it, and null is still returned.
    template <class T> T* nel(const char* nome) const {
        T* w = editor_->findChild<T*>(QString::fromUtf8(nome));
        EXPECT_NE(w, nullptr) << nome;
        return w;
    }
    QLineEdit* casellaEditor(const char* nome) const { return nel<QLineEdit>(nome); }
    QString aiuto() const { return nel<QLabel>("Label_Descrizione")->text(); }
    // Both sides are converted to RGB32, so the picture compares pixel for pixel with the RGB32
    // images `confrontaAnteprima` builds.
    QImage anteprima() const {
        return nel<QLabel>("Picture_Anteprima")->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
    }
    // Gives the object name of the widget that has the keyboard focus, or an empty string when no
    // widget has it.
    static QString fuoco() {
        const QWidget* w = QApplication::focusWidget();
        return w ? w->objectName() : QString();
    }
    // Collects checked radio buttons in `findChildren` order. Expected lists such as
    // `{"Option_Baionetta", "Option_IsolamentoNo"}` are compared as vectors, so that order is part
    // of the result.
    Nomi scelte() const {
        Nomi nomi;
        for (const QRadioButton* b : editor_->findChildren<QRadioButton*>())
            if (b->isChecked())
                nomi.push_back(b->objectName());
        return nomi;
    }
    // A real mouse click, not `click()`, so the button also takes part in focus handling as it
    // would for the user.
    void premi(const char* pulsante) {
        QTest::mouseClick(nel<QPushButton>(pulsante), Qt::LeftButton);
        lasciaScorrereEventi();
    }
    // Return goes to whichever widget has the focus, not to the editor, so each field's own Enter
    // handling is exercised. `Invio` relies on this to walk the fields.
    void invio() {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        lasciaScorrereEventi();
    }

    // Becomes null when the editor is destroyed; tests read `editor_.isNull()` as "the editor has
    // closed".
    QPointer<EditorTronco> editor_;
};

// What the editor proposes when it opens.
struct CasoCaricamento {
    // The test name GoogleTest reports for this case, through `PrintTo` and the name generator.
    const char* nome;
    std::vector<Tronco> tronchi; // the estimate before the command
    // Object name of the main-window button that opens the editor.
    const char* comando;
    int riga; // the row of a change
    // Expected window title; the number is preceded by two spaces.
    const char* titolo;
    // Pairs of box object name and expected text. The first pair names the box that must hold the
    // focus when the editor opens.
    std::vector<std::pair<const char*, const char*>> caselle;
    // Checked options, listed in `findChildren` order.
    Nomi scelte;
};

class Caricamento : public Editor, public ::testing::WithParamInterface<CasoCaricamento> {};

TEST_P(Caricamento, ProposesThePreviousSectionOrShowsTheChangedOne) {
    const CasoCaricamento& caso = GetParam();
    // Sections go in before the command, because a new section's proposal is drawn from the last
    // one already in the estimate.
    aggiungiTronchi(caso.tronchi);
    ASSERT_TRUE(apri(caso.comando, caso.riga));
    EXPECT_EQ(editor_->windowTitle(), caso.titolo);
    for (const auto& [nome, testo] : caso.caselle)
        EXPECT_EQ(casellaEditor(nome)->text(), testo) << nome;
    EXPECT_EQ(scelte(), caso.scelte);
    // `front()` needs at least one box; every case lists one.
    EXPECT_EQ(fuoco(), caso.caselle.front().first);
}

// Each case is named after its `nome`. A rectangle after a circle keeps the circle's length and
// insulation, but falls back to 500 x 300 and Baionetta. A circle keeps Flangia from a rectangle
// at "F" but gets Niples after "B". Lengths show a decimal comma: 1.5 becomes "1,5", and 3 becomes
// "3".
INSTANTIATE_TEST_SUITE_P(
    Casi, Caricamento,
    ::testing::Values(CasoCaricamento{"RettangolareInComputoVuoto",
                                      {},
                                      NuovoRettangolare,
                                      0,
                                      "Nuovo Rettangolare - Tronco n.  1",
                                      {{"Text_Larghezza", "500"}, {"Text_Altezza", "300"}, {"Text_Lunghezza", "1,5"}},
                                      {"Option_Baionetta", "Option_IsolamentoNo"}},
                      CasoCaricamento{"RettangolareDopoRettangolare",
                                      {rettangolare(600, 400, 1.5, "F", "S")},
                                      NuovoRettangolare,
                                      0,
                                      "Nuovo Rettangolare - Tronco n.  2",
                                      {{"Text_Larghezza", "600"}, {"Text_Altezza", "400"}, {"Text_Lunghezza", "1,5"}},
                                      {"Option_Flangia", "Option_IsolamentoSi"}},
                      CasoCaricamento{"RettangolareDopoCircolare",
                                      {circolare(315, 0.5, "N", "S")},
                                      NuovoRettangolare,
                                      0,
                                      "Nuovo Rettangolare - Tronco n.  2",
                                      {{"Text_Larghezza", "500"}, {"Text_Altezza", "300"}, {"Text_Lunghezza", "0,5"}},
                                      {"Option_Baionetta", "Option_IsolamentoSi"}},
                      CasoCaricamento{"CircolareInComputoVuoto",
                                      {},
                                      NuovoCircolare,
                                      0,
                                      "Nuovo Circolare - Tronco n.  1",
                                      {{"Text_Diametro", "250"}, {"Text_Lunghezza", "1,5"}},
                                      {"Option_Niples", "Option_IsolamentoNo"}},
                      CasoCaricamento{"CircolareDopoCircolare",
                                      {circolare(315, 2.5, "F", "S")},
                                      NuovoCircolare,
                                      0,
                                      "Nuovo Circolare - Tronco n.  2",
                                      {{"Text_Diametro", "315"}, {"Text_Lunghezza", "2,5"}},
                                      {"Option_Flangia", "Option_IsolamentoSi"}},
                      CasoCaricamento{"CircolareDopoRettangoloABaionetta",
                                      {rettangolare(600, 400, 3, "B", "N")},
                                      NuovoCircolare,
                                      0,
                                      "Nuovo Circolare - Tronco n.  2",
                                      {{"Text_Diametro", "250"}, {"Text_Lunghezza", "3"}},
                                      {"Option_Niples", "Option_IsolamentoNo"}},
                      CasoCaricamento{"CircolareDopoRettangoloAFlangia",
                                      {rettangolare(600, 400, 3, "F", "N")},
                                      NuovoCircolare,
                                      0,
                                      "Nuovo Circolare - Tronco n.  2",
                                      {{"Text_Diametro", "250"}, {"Text_Lunghezza", "3"}},
                                      {"Option_Flangia", "Option_IsolamentoNo"}},
                      CasoCaricamento{"ModificaRettangolare",
                                      {rettangolare(600, 400, 1.5, "B", "N"), circolare(315, 2.5, "N", "N"),
                                       rettangolare(800, 200, 0.5, "F", "S")},
                                      "Command_Modifica",
                                      3,
                                      "Modifica Rettangolare - Tronco n.  3",
                                      {{"Text_Larghezza", "800"}, {"Text_Altezza", "200"}, {"Text_Lunghezza", "0,5"}},
                                      {"Option_Flangia", "Option_IsolamentoSi"}},
                      CasoCaricamento{"ModificaCircolare",
                                      {rettangolare(600, 400, 1.5, "F", "S"), circolare(315, 2.5, "N", "N")},
                                      "Command_Modifica",
                                      2,
                                      "Modifica Circolare - Tronco n.  2",
                                      {{"Text_Diametro", "315"}, {"Text_Lunghezza", "2,5"}},
                                      {"Option_Niples", "Option_IsolamentoNo"}}),
    [](const auto& info) { return std::string(info.param.nome); });

// Where the duct picture is mask green the canvas shows, everywhere else the duct; a dimension canvas's mark
// stands on green, so it shows through.
void confrontaAnteprima(const QImage& mostrata, FormaCondotto forma, const QString& tela, const QString& condotto) {
    // The list for the duct's shape supplies both images by name: the canvas `tela` and the duct
    // picture `condotto`.
    const ImageListAnteprima lista(forma);
    const QImage sotto = lista.image(tela).convertToFormat(QImage::Format_RGB32);
    const QImage sopra = lista.image(condotto).convertToFormat(QImage::Format_RGB32);
    // The pixel loop indexes all three images with the canvas's coordinates. The assertion returns
    // early on a size mismatch, before any out-of-range read.
    ASSERT_EQ(mostrata.size(), sotto.size());
    int diversi = 0, segnoVisibile = 0;
    for (int y = 0; y < sotto.height(); ++y)
        for (int x = 0; x < sotto.width(); ++x) {
            // Only exact pure green counts as the window through to the canvas; a near-green pixel
            // is compared as duct.
            const bool verde = sopra.pixel(x, y) == qRgb(0, 255, 0);
            // Counts pixels where the shown picture differs from the composite: the canvas under
            // green, the duct elsewhere. The expected count is zero.
            diversi += mostrata.pixel(x, y) != (verde ? sotto.pixel(x, y) : sopra.pixel(x, y));
            // Counts non-white pixels inside the green window. These are the canvas's dimension
            // mark showing through.
            segnoVisibile += verde && mostrata.pixel(x, y) != qRgb(255, 255, 255);
        }
    EXPECT_EQ(diversi, 0) << tela.toStdString() << " + " << condotto.toStdString();
    // A "Bianco" canvas must leave the window all white. Any other canvas must show at least one
    // non-white pixel there, so a missing mark fails even when the composite matched.
    EXPECT_EQ(segnoVisibile > 0, tela != "Bianco") << tela.toStdString();
}

// One step of a preview walk: the control that gets the focus, the expected canvas and duct
// picture names, and the help text expected beneath.
struct Fuoco {
    const char* controllo;
    const char* tela;
    const char* condotto;
    const char* aiuto;
};

struct CasoAnteprima {
    const char* nome;
    // Added before the command; the editor's options open on its joint and insulation codes.
    Tronco ultimo; // its joint and insulation are selected when the editor opens
    const char* comando;
    // Selects which picture list `confrontaAnteprima` builds from.
    FormaCondotto forma;
    std::vector<Fuoco> fuochi; // the first one is the box that has the focus when the editor opens
};

class Anteprima : public Editor, public ::testing::WithParamInterface<CasoAnteprima> {};

// The picture and help follow the focused control, even when it is an option that is not selected.
// `RettangolareFlangiaIsolato` focuses `Option_Baionetta` and expects a Baionetta duct while
// Flangia stays checked.
TEST_P(Anteprima, FollowsTheFieldThatReceivesTheFocus) {
    const CasoAnteprima& caso = GetParam();
    aggiungiTronco(caso.ultimo);
    ASSERT_TRUE(apri(caso.comando));
    const Nomi scelteIniziali = scelte();
    // The first step is checked as the editor opened it. Each later step moves the focus with
    // `OtherFocusReason`.
    bool primo = true;
    for (const Fuoco& f : caso.fuochi) {
        SCOPED_TRACE(f.controllo);
        if (!primo)
            nel<QWidget>(f.controllo)->setFocus(Qt::OtherFocusReason);
        primo = false;
        EXPECT_EQ(fuoco(), f.controllo);
        confrontaAnteprima(anteprima(), caso.forma, f.tela, f.condotto);
        EXPECT_EQ(aiuto(), f.aiuto);
        // Arriving at a box with text selects all of it, so typing replaces the value. For
        // example, "300" in `Text_Altezza` is wholly selected.
        if (auto* casella = qobject_cast<QLineEdit*>(QApplication::focusWidget())) {
            EXPECT_FALSE(casella->text().isEmpty());
            EXPECT_EQ(casella->selectedText(), casella->text());
        }
    }
    // Focusing a button chooses nothing.
    EXPECT_EQ(scelte(), scelteIniziali);

    // Typing and the focus reaching the buttons leave the last picture and text in place.
    const QImage ultima = anteprima();
    // Saved before typing and refocusing. The picture and text must be the same afterwards, so
    // neither typing nor focus on the buttons repaints them.
    const QString ultimoAiuto = aiuto();
    QTest::keyClicks(casellaEditor("Text_Lunghezza"), "7");
    // `TabFocusReason` moves the focus as Tab would, without a key press.
    nel<QWidget>("Command_OK")->setFocus(Qt::TabFocusReason);
    nel<QWidget>("Command_Annulla")->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(anteprima(), ultima);
    EXPECT_EQ(aiuto(), ultimoAiuto);
}

// Help shown for either rectangular joint option.
constexpr const char* AiutoGiunzioneRettangolare = "Scegliere l'opzione tra giunzione a Baionetta o Flangia.";
// Help shown for either insulation option, in both shapes.
constexpr const char* AiutoIsolamentoTest = "Scegliere se si desidera calcolare l'isolamento o no.";

// The walks differ in order and length. Each one ends on `Text_Lunghezza`, whose text then gets
// the typed "7" in the second half of the test.
INSTANTIATE_TEST_SUITE_P(
    Casi, Anteprima,
    ::testing::Values(
        CasoAnteprima{"RettangolareFlangiaIsolato",
                      rettangolare(600, 400, 1.5, "F", "S"),
                      NuovoRettangolare,
                      FormaCondotto::Rettangolare,
                      {{"Text_Larghezza", "Larghezza", "Rettangolare Flangia Isolamento",
                        "Inserire la larghezza del condotto Rettangolare in [mm]."},
                       {"Text_Altezza", "Altezza", "Rettangolare Flangia Isolamento",
                        "Inserire l'altezza del condotto Rettangolare in [mm]."},
                       {"Option_Baionetta", "Bianco", "Rettangolare Baionetta Isolamento", AiutoGiunzioneRettangolare},
                       {"Option_IsolamentoNo", "Bianco", "Rettangolare Flangia", AiutoIsolamentoTest},
                       {"Option_Flangia", "Bianco", "Rettangolare Flangia Isolamento", AiutoGiunzioneRettangolare},
                       {"Option_IsolamentoSi", "Bianco", "Rettangolare Flangia Isolamento", AiutoIsolamentoTest},
                       {"Text_Lunghezza", "Lunghezza", "Rettangolare Flangia Isolamento",
                        "Inserire la lunghezza del condotto Rettangolare in [m]."}}},
        CasoAnteprima{"RettangolareBaionettaNonIsolato",
                      rettangolare(600, 400, 1.5, "B", "N"),
                      NuovoRettangolare,
                      FormaCondotto::Rettangolare,
                      {{"Text_Larghezza", "Larghezza", "Rettangolare Baionetta",
                        "Inserire la larghezza del condotto Rettangolare in [mm]."},
                       {"Option_IsolamentoNo", "Bianco", "Rettangolare Baionetta", AiutoIsolamentoTest},
                       {"Option_IsolamentoSi", "Bianco", "Rettangolare Baionetta Isolamento", AiutoIsolamentoTest},
                       {"Option_Flangia", "Bianco", "Rettangolare Flangia", AiutoGiunzioneRettangolare},
                       {"Text_Lunghezza", "Lunghezza", "Rettangolare Baionetta",
                        "Inserire la lunghezza del condotto Rettangolare in [m]."}}},
        CasoAnteprima{
            "CircolareFlangiaNonIsolato",
            circolare(315, 2.5, "F", "N"),
            NuovoCircolare,
            FormaCondotto::Circolare,
            {{"Text_Diametro", "Diametro", "Circolare Flangia", "Inserire il diametro del condotto circolare [mm]."},
             {"Option_Niples", "Bianco", "Circolare Niples", "Scegliere l'opzione tra giunzione a Niples o Flangia."},
             {"Option_Flangia", "Bianco", "Circolare Flangia", "Scegliere l'opzione tra giunzione a Niples o Falngia."},
             {"Option_IsolamentoSi", "Bianco", "Circolare Flangia Isolamento", AiutoIsolamentoTest},
             {"Option_IsolamentoNo", "Bianco", "Circolare Flangia", AiutoIsolamentoTest},
             {"Text_Lunghezza", "Lunghezza", "Circolare Flangia", "Inserire la lunghezza totale del condotto [m]."}}},
        CasoAnteprima{"CircolareNiplesIsolato",
                      circolare(315, 2.5, "N", "S"),
                      NuovoCircolare,
                      FormaCondotto::Circolare,
                      {{"Text_Diametro", "Diametro", "Circolare Niples Isolamento",
                        "Inserire il diametro del condotto circolare [mm]."},
                       {"Option_Flangia", "Bianco", "Circolare Flangia Isolamento",
                        "Scegliere l'opzione tra giunzione a Niples o Falngia."},
                       {"Text_Lunghezza", "Lunghezza", "Circolare Niples Isolamento",
                        "Inserire la lunghezza totale del condotto [m]."}}}),
    [](const auto& info) { return std::string(info.param.nome); });

// A click on an option moves the focus first, so the picture is that of the clicked choice.
TEST_F(Editor, ClickingAnOptionShowsItsChoiceAtOnce) {
    // A new rectangular section in an empty estimate starts on Baionetta and no insulation, so
    // Baionetta stays in the picture after insulation is clicked.
    ASSERT_TRUE(apri(NuovoRettangolare));
    // The mouse click both focuses and checks the option. The test below depends on the focus
    // change coming first.
    QTest::mouseClick(nel<QRadioButton>("Option_IsolamentoSi"), Qt::LeftButton);
    EXPECT_EQ(fuoco(), "Option_IsolamentoSi");
    EXPECT_TRUE(nel<QRadioButton>("Option_IsolamentoSi")->isChecked());
    confrontaAnteprima(anteprima(), FormaCondotto::Rettangolare, "Bianco", "Rettangolare Baionetta Isolamento");

    // The box entered next shows its dimension on the new choice.
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(fuoco(), "Text_Larghezza");
    confrontaAnteprima(anteprima(), FormaCondotto::Rettangolare, "Larghezza", "Rettangolare Baionetta Isolamento");
}

TEST_F(Editor, EnteringAnEmptyBoxShowsItsPictureWithNothingSelected) {
    ASSERT_TRUE(apri(NuovoCircolare));
    // Cleared before the focus arrives, so the arrival finds an empty box.
    casellaEditor("Text_Lunghezza")->clear();
    casellaEditor("Text_Lunghezza")->setFocus(Qt::OtherFocusReason);
    confrontaAnteprima(anteprima(), FormaCondotto::Circolare, "Lunghezza", "Circolare Niples");
    EXPECT_EQ(aiuto(), "Inserire la lunghezza totale del condotto [m].");
    // With no text there is nothing to select, yet the picture and help still change as for a
    // filled box.
    EXPECT_EQ(casellaEditor("Text_Lunghezza")->selectedText(), "");
}

// Coming back from another window is no arrival at a field: what the user was typing stays as it was.
TEST_F(Editor, ReturningFromAnotherWindowKeepsTheTyping) {
    ASSERT_TRUE(apri(NuovoRettangolare));
    // Arriving selects the proposed "300", so the typed "45" replaces it rather than being
    // appended.
    casellaEditor("Text_Altezza")->setFocus(Qt::OtherFocusReason);
    QTest::keyClicks(casellaEditor("Text_Altezza"), "45");
    // A separate top-level window takes the activation away from the editor.
    QWidget altra;
    altra.show();
    altra.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&altra));
    editor_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(editor_));
    EXPECT_EQ(fuoco(), "Text_Altezza");
    EXPECT_EQ(casellaEditor("Text_Altezza")->text(), "45");
    // Reactivation must not select the text again as an arrival at a field does; the user's "45"
    // stays unselected.
    EXPECT_EQ(casellaEditor("Text_Altezza")->selectedText(), "");
}

// Esc closes the editor as Annulla does: the add or the change is abandoned and nothing is stored.
TEST_F(Editor, EscapeIsAnnulla) {
    aggiungiTronchi({rettangolare(600, 400, 1.5, "F", "S")});
    // Sections are indexed from 1: `Tronchi[1]` is the single section added above, copied for
    // comparison after each abandoned edit.
    const Tronco primo = programma().computo.Tronchi[1];
    // Row 1 is made current for both commands. `NuovoCircolare` opens a new section, and
    // `Command_Modifica` changes that rectangular row.
    for (const char* comando : {NuovoCircolare, "Command_Modifica"}) {
        ASSERT_TRUE(apri(comando, 1));
        // Types into a box the opened editor has: the circular editor has a diameter, the
        // rectangular change has a width.
        casellaEditor(std::string(comando) == NuovoCircolare ? "Text_Diametro" : "Text_Larghezza")->setText("900");
        // Escape goes to the focused box, not to the editor window.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        lasciaScorrereEventi();
        EXPECT_TRUE(editor_.isNull()) << comando;
        const Computo& c = programma().computo;
        EXPECT_EQ(c.NumTronchi, 1);
        EXPECT_EQ(c.Tronchi[1], primo);
        EXPECT_EQ(c.Indice, 1);
        // `Modalita` reads "Nuovo" while a new section is being edited (see `Lettura`); after Esc
        // it and `Esito` are back to empty.
        EXPECT_EQ(c.Modalita, "");
        EXPECT_EQ(c.Esito, "");
        EXPECT_TRUE(finestra->isEnabled());
    }
}

// A negative length takes a length off the estimate: OK asks first, saying how much the total falls; "No" keeps
// the editor open on the length, "Sì" stores the section.
TEST_F(Editor, ANegativeLengthIsAskedAboutWithTheWeightItTakesOff) {
    ASSERT_TRUE(apri(NuovoRettangolare));
    casellaEditor("Text_Lunghezza")->setText("-3");
    // The proposal for an empty estimate with the length replaced: 500 x 300 mm, Baionetta, no
    // insulation, -3 m.
    Tronco atteso = rettangolare(500, 300, -3, "B", "N");
    // `calcolaTronco` reports success with `nullopt` and fills `Peso`. A negative length must give
    // a negative weight, whose absolute value appears in the question.
    ASSERT_EQ(calcolaTronco(atteso, programma().costanti), std::nullopt);
    ASSERT_LT(*atteso.Peso, 0);
    const QString domanda = QStringLiteral("Lunghezza negativa: il tronco riduce il totale di %1 kg. Confermare?")
                                .arg(testoRegionale(-*atteso.Peso));

    // The answer is queued before OK is pressed; the question OK asks takes it, and `domande`
    // records the question's text.
    risposteDomande << Risposta::No;
    premi("Command_OK");
    EXPECT_EQ(domande, QStringList{domanda});
    ASSERT_FALSE(editor_.isNull());
    EXPECT_EQ(fuoco(), "Text_Lunghezza");
    EXPECT_EQ(programma().computo.NumTronchi, 0);

    // Cleared so the comparison below sees only the question asked by the second OK.
    domande.clear();
    risposteDomande << Risposta::Si;
    premi("Command_OK");
    EXPECT_EQ(domande, QStringList{domanda});
    ASSERT_TRUE(editor_.isNull());
    const Computo& c = programma().computo;
    EXPECT_EQ(c.NumTronchi, 1);
    EXPECT_EQ(c.Tronchi[1], atteso);
    // The total equals the section's negative weight, since it is the only section in the
    // estimate.
    EXPECT_EQ(c.Totale, *atteso.Peso);
    EXPECT_TRUE(messaggi.isEmpty());
}

// Enter walks the fields, landing on the selected option of each group, and presses OK at the end: six Enters from
// the width confirm a rectangular section, five from the diameter a circular one. The description is no stop.
struct CasoInvio {
    const char* nome;
    std::vector<Tronco> tronchi;
    const char* comando;
    // Focus after each Enter, in order; the last stop is `Command_OK`.
    Nomi tappe;
    // Always one more than the stops: the final Enter presses OK. For example, five stops plus one
    // gives six for a rectangle.
    std::size_t invii; // from the first box to the confirmed section
};

class Invio : public Editor, public ::testing::WithParamInterface<CasoInvio> {};

TEST_P(Invio, WalksTheFieldsAndEndsOnOK) {
    const CasoInvio& caso = GetParam();
    aggiungiTronchi(caso.tronchi);
    ASSERT_TRUE(apri(caso.comando));
    const Nomi scelteIniziali = scelte();

    Nomi tappe;
    for (std::size_t i = 0; i < caso.tappe.size(); ++i) {
        // Each Enter is followed by reading the new focus, so `tappe` records where each press
        // landed.
        invio();
        tappe.push_back(fuoco());
    }
    EXPECT_EQ(tappe, caso.tappe);
    EXPECT_EQ(tappe.size() + 1, caso.invii);
    // Landing on an option by Enter changes no selection.
    EXPECT_EQ(scelte(), scelteIniziali);
    ASSERT_FALSE(editor_.isNull());

    // Enter on `Command_OK` confirms and closes the editor.
    invio();
    EXPECT_TRUE(editor_.isNull());
    EXPECT_EQ(programma().computo.NumTronchi, int(caso.tronchi.size()) + 1);
    // The grid gains exactly one row for the new section.
    EXPECT_EQ(griglia()->righe(), int(caso.tronchi.size()) + 1);
}

// The stops land on the option already checked in each group: `Option_Flangia` after a section at
// "F", `Option_Niples` after one at "N".
INSTANTIATE_TEST_SUITE_P(
    Casi, Invio,
    ::testing::Values(
        CasoInvio{"RettangolareBaionettaNo",
                  {},
                  NuovoRettangolare,
                  {"Text_Altezza", "Text_Lunghezza", "Option_Baionetta", "Option_IsolamentoNo", "Command_OK"},
                  6},
        CasoInvio{"RettangolareFlangiaSi",
                  {rettangolare(600, 400, 1.5, "F", "S")},
                  NuovoRettangolare,
                  {"Text_Altezza", "Text_Lunghezza", "Option_Flangia", "Option_IsolamentoSi", "Command_OK"},
                  6},
        CasoInvio{"CircolareFlangiaNo",
                  {circolare(315, 2.5, "F", "N")},
                  NuovoCircolare,
                  {"Text_Lunghezza", "Option_Flangia", "Option_IsolamentoNo", "Command_OK"},
                  5},
        CasoInvio{"CircolareNiplesSi",
                  {circolare(315, 2.5, "N", "S")},
                  NuovoCircolare,
                  {"Text_Lunghezza", "Option_Niples", "Option_IsolamentoSi", "Command_OK"},
                  5}),
    [](const auto& info) { return std::string(info.param.nome); });

// The description is reached by Tab, after the buttons, or by its access key; Enter there goes on to OK.
TEST_F(Editor, TheDescriptionIsReachedByItsAccessKeyAndEnterGoesOnToOK) {
    for (const char* comando : {NuovoRettangolare, NuovoCircolare}) {
        SCOPED_TRACE(comando);
        ASSERT_TRUE(apri(comando));
        // Alt+D is sent to the editor window, not to a box, so it works from wherever the focus
        // is.
        QTest::keyClick(editor_, Qt::Key_D, Qt::AltModifier);
        EXPECT_EQ(fuoco(), "Text_Descrizione");
        QTest::keyClicks(casellaEditor("Text_Descrizione"), "Cucina");
        // Enter in the description goes straight to `Command_OK` instead of walking the fields
        // again.
        invio();
        EXPECT_EQ(fuoco(), "Command_OK");
        invio();
        ASSERT_TRUE(editor_.isNull());
        // With 1-based sections, `NumTronchi` indexes the section just added.
        EXPECT_EQ(programma().computo.Tronchi[programma().computo.NumTronchi].Descrizione, "Cucina");
    }
}

// Tab visits the boxes, the selected option of each group and the two buttons; an arrow key moves focus and
// selection to the other option of a group.
struct CasoTab {
    const char* nome;
    Tronco ultimo;
    const char* comando;
    Nomi giro;            // Tab from the first box, round to it again
    const char* freccia;  // the option an arrow key is pressed on
    const char* altra;    // where it moves the focus and the selection
    Nomi giroDopoFreccia; // the Tab round afterwards
};

class Tabulazione : public Editor, public ::testing::WithParamInterface<CasoTab> {
protected:
    // Presses `tasto` `passi` times on whatever has the focus, recording the focus after each
    // press.
    Nomi giro(Qt::Key tasto, std::size_t passi) {
        Nomi nomi;
        for (std::size_t i = 0; i < passi; ++i) {
            QTest::keyClick(QApplication::focusWidget(), tasto);
            nomi.push_back(fuoco());
        }
        return nomi;
    }
};

TEST_P(Tabulazione, StopsAtTheSelectedOptionOfEachGroup) {
    const CasoTab& caso = GetParam();
    aggiungiTronco(caso.ultimo);
    ASSERT_TRUE(apri(caso.comando));
    // A mouse press on the other option focuses it without selecting it; the Tab stop stays with the selection.
    const QString primaCasella = fuoco();
    nel<QWidget>(caso.altra)->setFocus(Qt::MouseFocusReason);
    editor_->findChild<QWidget*>(primaCasella)->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(giro(Qt::Key_Tab, caso.giro.size()), caso.giro);
    // Backtab from the same start visits the round in reverse and ends on the start box. For the
    // circular round this is `Text_Descrizione`, `Command_Annulla`, `Command_OK`,
    // `Option_IsolamentoSi`, `Option_Niples`, `Text_Lunghezza`, `Text_Diametro`.
    Nomi indietro(caso.giro.rbegin() + 1, caso.giro.rend());
    indietro.push_back(caso.giro.back());
    EXPECT_EQ(giro(Qt::Key_Backtab, caso.giro.size()), indietro);

    // Any arrow key goes to the other option of the group and selects it.
    nel<QWidget>(caso.freccia)->setFocus(Qt::TabFocusReason);
    const char* atteso = caso.freccia;
    // Each of the five arrows swaps focus and selection between the two options. After an odd
    // count the focus rests on `altra`, so `freccia` ends unchecked.
    for (Qt::Key freccia : {Qt::Key_Right, Qt::Key_Left, Qt::Key_Up, Qt::Key_Down, Qt::Key_Right}) {
        QTest::keyClick(QApplication::focusWidget(), freccia);
        atteso = atteso == caso.freccia ? caso.altra : caso.freccia;
        EXPECT_EQ(fuoco(), atteso);
        EXPECT_TRUE(nel<QRadioButton>(atteso)->isChecked());
    }
    EXPECT_FALSE(nel<QRadioButton>(caso.freccia)->isChecked());

    // `giro.back()` is the box the round started from. Starting there again, the next round must
    // stop at `altra`, the option now checked.
    casellaEditor(caso.giro.back().toUtf8().constData())->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(giro(Qt::Key_Tab, caso.giroDopoFreccia.size()), caso.giroDopoFreccia);
}

INSTANTIATE_TEST_SUITE_P(
    Casi, Tabulazione,
    ::testing::Values(CasoTab{"Rettangolare",
                              rettangolare(600, 400, 1.5, "F", "S"),
                              NuovoRettangolare,
                              {"Text_Altezza", "Text_Lunghezza", "Option_Flangia", "Option_IsolamentoSi", "Command_OK",
                               "Command_Annulla", "Text_Descrizione", "Text_Larghezza"},
                              "Option_Flangia",
                              "Option_Baionetta",
                              {"Text_Altezza", "Text_Lunghezza", "Option_Baionetta", "Option_IsolamentoSi"}},
                      CasoTab{"Circolare",
                              circolare(315, 2.5, "N", "S"),
                              NuovoCircolare,
                              {"Text_Lunghezza", "Option_Niples", "Option_IsolamentoSi", "Command_OK",
                               "Command_Annulla", "Text_Descrizione", "Text_Diametro"},
                              "Option_IsolamentoSi",
                              "Option_IsolamentoNo",
                              {"Text_Lunghezza", "Option_Niples", "Option_IsolamentoNo", "Command_OK"}}),
    [](const auto& info) { return std::string(info.param.nome); });

// The rectangular options have access keys; the circular ones have none.
TEST_F(Editor, AccessKeysFocusAndSelectTheRectangularOptions) {
    ASSERT_TRUE(apri(NuovoRettangolare));
    for (auto [tasto, opzione] :
         {std::pair{Qt::Key_F, "Option_Flangia"}, std::pair{Qt::Key_S, "Option_IsolamentoSi"},
          std::pair{Qt::Key_B, "Option_Baionetta"}, std::pair{Qt::Key_N, "Option_IsolamentoNo"}}) {
        // Alt plus the letter is sent to the editor window. Each key must move the focus to its
        // option and check it.
        QTest::keyClick(editor_, tasto, Qt::AltModifier);
        EXPECT_EQ(fuoco(), opzione);
        // `QTRY_VERIFY` retries until the option is checked or the timeout passes, so a selection
        // made after the key returns is still seen.
        QTRY_VERIFY(nel<QRadioButton>(opzione)->isChecked());
    }
    editor_->close();
    lasciaScorrereEventi();

    ASSERT_TRUE(apri(NuovoCircolare));
    // No circular option label carries an '&', so none has an access key.
    for (const QRadioButton* b : editor_->findChildren<QRadioButton*>())
        EXPECT_FALSE(b->text().contains('&')) << b->objectName().toStdString();
    QTest::keyClick(editor_, Qt::Key_F, Qt::AltModifier);
    // The wait gives any late shortcut time to act. Afterwards the focus must still be on the
    // diameter and the selection must be the proposal for an empty estimate.
    QTest::qWait(200);
    EXPECT_EQ(fuoco(), "Text_Diametro");
    EXPECT_EQ(scelte(), (Nomi{"Option_Niples", "Option_IsolamentoNo"}));
}

// What OK stores from one box's text; the other boxes keep the proposed values.
struct CasoLettura {
    const char* nome;
    const char* comando;
    const char* casella;
    const char* testo;
    // Pointer to the `Tronco` member the box fills, compared after a successful OK.
    std::optional<double> Tronco::*campo;
    std::optional<double> memorizzato; // nothing: OK is refused, with a message naming the box and its limits
    const char* limite = nullptr;      // in the message
};

class Lettura : public Editor, public ::testing::WithParamInterface<CasoLettura> {};

TEST_P(Lettura, OKStoresTheRoundedReadingOrRefuses) {
    const CasoLettura& caso = GetParam();
    ASSERT_TRUE(apri(caso.comando));
    // `Tronchi[1]` before OK, in an empty estimate. A refused OK must leave it untouched and store
    // no section.
    const Tronco prima = programma().computo.Tronchi[1];
    casellaEditor(caso.casella)->setText(QString::fromUtf8(caso.testo));
    premi("Command_OK");
    const Computo& c = programma().computo;
    // Success closes the editor with the rounded value stored in the chosen member and no message
    // shown.
    if (caso.memorizzato) {
        EXPECT_TRUE(editor_.isNull());
        EXPECT_EQ(c.NumTronchi, 1);
        EXPECT_EQ(c.Tronchi[1].*caso.campo, caso.memorizzato);
        EXPECT_TRUE(messaggi.isEmpty());
        return;
    }
    ASSERT_FALSE(editor_.isNull());
    EXPECT_TRUE(editor_->isVisible());
    EXPECT_EQ(c.NumTronchi, 0);
    EXPECT_EQ(c.Tronchi[1], prima);
    EXPECT_EQ(c.Esito, "");
    // A refused OK keeps the estimate in the "Nuovo" mode while the editor stays open.
    EXPECT_EQ(c.Modalita, "Nuovo");
    ASSERT_EQ(messaggi.size(), 1);
    // `mid(5)` strips the "Text_" prefix: "Text_Larghezza" gives "Larghezza", the word each
    // message begins with.
    const QString nomeCasella = QString::fromUtf8(caso.casella).mid(5);
    EXPECT_TRUE(messaggi[0].startsWith(nomeCasella + ":")) << messaggi[0].toStdString();
    EXPECT_TRUE(messaggi[0].contains(QString::fromUtf8(caso.limite))) << messaggi[0].toStdString();
    // The focus goes back to the refused box.
    EXPECT_EQ(fuoco(), caso.casella);
}

// A width case: always a new rectangle, with the result read from `Tronco::Larghezza`.
CasoLettura larghezza(const char* nome, const char* testo, std::optional<double> memorizzato,
                      const char* limite = nullptr) {
    return {nome, NuovoRettangolare, "Text_Larghezza", testo, &Tronco::Larghezza, memorizzato, limite};
}
// A length case on a new rectangle; `CircolareLunghezza` covers the circle.
CasoLettura lunghezza(const char* nome, const char* testo, std::optional<double> memorizzato,
                      const char* limite = nullptr) {
    return {nome, NuovoRettangolare, "Text_Lunghezza", testo, &Tronco::Lunghezza, memorizzato, limite};
}
// A diameter case on a new circle, read from `Tronco::Diametro`.
CasoLettura diametro(const char* nome, const char* testo, std::optional<double> memorizzato,
                     const char* limite = nullptr) {
    return {nome, NuovoCircolare, "Text_Diametro", testo, &Tronco::Diametro, memorizzato, limite};
}

// Half-millimetre values round to even: "500.5" is stored as 500, "501.5" as 502. A dot followed
// by three digits groups thousands, so "1.200" is 1200 and "2.349" m is refused by range. "3000.5"
// rounds to the 3000 maximum and is accepted, while "3001.5" is not. Text that does not read as a
// number gets "scrivere un numero"; a number out of range gets only the limits. Lengths with more
// than one decimal are refused, with the two nearest tenths offered.
INSTANTIATE_TEST_SUITE_P(
    Casi, Lettura,
    ::testing::Values(
        larghezza("MezzoVersoIlPari", "500.5", 500), larghezza("MezzoVersoIlPariSopra", "501.5", 502),
        larghezza("Migliaia", "1.200", 1200), larghezza("MigliaiaEVirgola", "1.200,5", 1200),
        larghezza("Spazi", " 12 ", 12),
        larghezza("Centimetri", "12 cm", std::nullopt, "Larghezza: scrivere un numero da 1 a 3000 mm."),
        larghezza("SpazioTraLeCifre", "1 200", std::nullopt, "Larghezza: scrivere un numero da 1 a 3000 mm."),
        larghezza("VirgolaMezzoVersoIlPari", "500,5", 500),
        larghezza("Lettere", "abc", std::nullopt, "Larghezza: scrivere un numero da 1 a 3000 mm."),
        larghezza("Zero", "0", std::nullopt, "Larghezza: da 1 a 3000 mm."),
        larghezza("Vuota", "", std::nullopt, "Larghezza: scrivere un numero da 1 a 3000 mm."),
        larghezza("QuasiZero", "0.4", std::nullopt, "Larghezza: da 1 a 3000 mm."),
        larghezza("Negativa", "-250", std::nullopt, "Larghezza: da 1 a 3000 mm."), larghezza("Massima", "3000.5", 3000),
        larghezza("OltreIlMassimo", "3001.5", std::nullopt, "Larghezza: da 1 a 3000 mm."),
        larghezza("Esponente", "1E400", std::nullopt, "Larghezza: scrivere un numero da 1 a 3000 mm."),
        larghezza("LetteraO", "1O", std::nullopt, "Larghezza: scrivere un numero da 1 a 3000 mm."),
        CasoLettura{"AltezzaLettere", NuovoRettangolare, "Text_Altezza", "abc", &Tronco::Altezza, std::nullopt,
                    "Altezza: scrivere un numero da 1 a 3000 mm."},
        // The estimate keeps a length in tenths of a metre: a finer one is refused, with the two tenths beside it.
        lunghezza("Centesimi", "2,75", std::nullopt, "Lunghezza: al più un decimale, in metri (2,7 o 2,8)."),
        lunghezza("CentesimiColPunto", "2.25", std::nullopt, "Lunghezza: al più un decimale, in metri (2,2 o 2,3)."),
        lunghezza("Millesimi", "2,349", std::nullopt, "Lunghezza: al più un decimale, in metri (2,3 o 2,4)."),
        lunghezza("MigliaiaDiMetri", "2.349", std::nullopt, "Lunghezza: da 0,1 a 50 m"),
        lunghezza("CentesimiNegativi", "-2,75", std::nullopt, "Lunghezza: al più un decimale, in metri (-2,8 o -2,7)."),
        lunghezza("Virgola", "1,5", 1.5), lunghezza("VirgolaDecimale", "2,5", 2.5),
        lunghezza("DueVirgole", "2,5,3", std::nullopt, "Lunghezza: scrivere un numero da 0,1 a 50 m"),
        lunghezza("VirgolaEPunto", "2,5.3", std::nullopt, "Lunghezza: scrivere un numero da 0,1 a 50 m"),
        lunghezza("Punto", "2.5", 2.5), lunghezza("VirgolaSottoUno", "0,6", 0.6),
        lunghezza("DecimiConUnoZero", "2,50", 2.5),
        lunghezza("SottoIlDecimo", "0.04", std::nullopt,
                  "Lunghezza: da 0,1 a 50 m, o da -50 a -0,1 m per togliere un tratto dal computo."),
        lunghezza("LunghezzaMassima", "50", 50), lunghezza("LunghezzaOltre", "50.06", std::nullopt, "a 50 m"),
        lunghezza("LunghezzaSotto", "-50.1", std::nullopt, "da -50 a -0,1 m"),
        diametro("DiametroMezzoSotto", "250.5", 250), diametro("DiametroMezzoSopra", "251.5", 252),
        diametro("DiametroMigliaia", "1.200", 1200),
        diametro("DiametroLettere", "abc", std::nullopt, "Diametro: scrivere un numero da 1 a 2000 mm."),
        diametro("DiametroOltre", "2001", std::nullopt, "Diametro: da 1 a 2000 mm."),
        CasoLettura{"CircolareLunghezza", NuovoCircolare, "Text_Lunghezza", "2.35", &Tronco::Lunghezza, std::nullopt,
                    "Lunghezza: al più un decimale, in metri (2,3 o 2,4)."}),
    [](const auto& info) { return std::string(info.param.nome); });

// OK stores the options' codes and, once the editor has closed, computes the new section; the main window
// then shows it.
TEST_F(Editor, OKAddsTheSectionComputedAndTheMainWindowShowsIt) {
    ASSERT_TRUE(apri(NuovoCircolare));
    // The options are checked directly, without focus or clicks; OK reads whatever is checked.
    nel<QRadioButton>("Option_Flangia")->setChecked(true);
    nel<QRadioButton>("Option_IsolamentoSi")->setChecked(true);
    premi("Command_OK");
    ASSERT_TRUE(editor_.isNull());

    const Computo& c = programma().computo;
    // The proposal for an empty estimate (250 mm, 1.5 m) with the two chosen codes, computed the
    // same way the program computes it.
    Tronco atteso = circolare(250, 1.5, "F", "S");
    ASSERT_EQ(calcolaTronco(atteso, programma().costanti), std::nullopt);
    EXPECT_EQ(c.Tronchi[1], atteso);
    EXPECT_EQ(c.NumTronchi, 1);
    EXPECT_EQ(c.Indice, 1);
    EXPECT_EQ(c.Modalita, "");
    EXPECT_EQ(c.Esito, "");
    EXPECT_EQ(c.Totale, *atteso.Peso);
    EXPECT_TRUE(finestra->isEnabled());
    // After OK the main window is enabled and active again.
    EXPECT_TRUE(finestra->isActiveWindow());
    EXPECT_EQ(griglia()->righe(), 1);
    // `testoRigaTronco` gives a row's text as tab-separated columns, and each column is compared
    // with the grid cell.
    const QStringList campi = testoRigaTronco(1, c.Tronchi[1]).split('\t');
    for (int colonna = 0; colonna < campi.size(); ++colonna)
        EXPECT_EQ(griglia()->testo(1, colonna), campi[colonna]) << colonna;
    EXPECT_TRUE(messaggi.isEmpty());
}

TEST_F(Editor, AChangeRecomputesOnlyThatSection) {
    aggiungiTronchi(
        {rettangolare(600, 400, 1.5, "B", "N"), circolare(315, 2.5, "N", "S"), rettangolare(800, 200, 2, "F", "S")});
    // Marks on the other sections: a recomputation of them would overwrite these.
    cambia([](Programma& p) {
        p.computo.Tronchi[1].Peso = 111;
        p.computo.Tronchi[3].Peso = 333;
    });
    const Computo& c = programma().computo;
    // Row 2 is the circular section, so this edits a circle.
    ASSERT_TRUE(apri("Command_Modifica", 2));
    casellaEditor("Text_Diametro")->setText("400");
    nel<QRadioButton>("Option_Flangia")->setChecked(true);
    premi("Command_OK");
    ASSERT_TRUE(editor_.isNull());

    // The new diameter and joint, with the length 2.5 and insulation "S" kept from the edited
    // section.
    Tronco atteso = circolare(400, 2.5, "F", "S");
    ASSERT_EQ(calcolaTronco(atteso, programma().costanti), std::nullopt);
    EXPECT_EQ(c.Tronchi[2], atteso);
    EXPECT_EQ(c.Tronchi[1].Peso, 111);
    EXPECT_EQ(c.Tronchi[3].Peso, 333);
    // The total is the sum of the stored weights, so it includes the two marks rather than their
    // computed values.
    EXPECT_EQ(c.Totale, 111 + *atteso.Peso + 333);
    EXPECT_EQ(c.NumTronchi, 3);
    // Changing a section leaves `Indice` at the section count, 3.
    EXPECT_EQ(c.Indice, 3);
    EXPECT_EQ(c.Modalita, "");
    // Column 2 shows the diameter and column 4 the joint code.
    EXPECT_EQ(griglia()->testo(2, 2), "400");
    EXPECT_EQ(griglia()->testo(2, 4), "F");
}

TEST_F(Editor, OKOnAnUnchangedSectionStoresTheSameValues) {
    aggiungiTronchi({rettangolare(600, 400, 0.5, "F", "S")});
    const Tronco prima = programma().computo.Tronchi[1];
    ASSERT_TRUE(apri("Command_Modifica", 1));
    // OK with nothing edited; the stored section must compare equal to the one read before.
    premi("Command_OK");
    ASSERT_TRUE(editor_.isNull());
    EXPECT_EQ(programma().computo.Tronchi[1], prima);
}

TEST_F(Editor, AFailedComputationIsReportedOverTheMainWindow) {
    // A zero length parameter makes the computation fail after OK.
    cambia([&](Programma& p) { p.costanti.ParametroLunghezza = 0; });
    ASSERT_TRUE(apri(NuovoRettangolare));
    premi("Command_OK");
    ASSERT_TRUE(editor_.isNull());
    // The section is stored even though its computation failed. The single message names it by its
    // number before the error text.
    EXPECT_EQ(programma().computo.NumTronchi, 1);
    ASSERT_EQ(messaggi.size(), 1);
    EXPECT_TRUE(messaggi[0].startsWith("Tronco n. 1: ")) << messaggi[0].toStdString();
}

// Annulla and the close button abandon the edit: estimate, grid and the next section's number stay as they were.
struct CasoAbbandono {
    const char* nome;
    const char* comando;
    int riga;
    // `false` closes the editor by `close()`, which the test uses for the close button.
    bool pulsanteAnnulla; // otherwise the close button
    // Box given "999" before leaving; Flangia is also checked, so both a value and an option
    // change are abandoned.
    const char* casella;  // typed into before leaving
};

class Abbandono : public Editor, public ::testing::WithParamInterface<CasoAbbandono> {};

TEST_P(Abbandono, LeavesEstimateAndGridUnchanged) {
    const CasoAbbandono& caso = GetParam();
    aggiungiTronchi({rettangolare(600, 400, 1.5, "B", "N"), circolare(315, 2.5, "N", "S")});
    // A copy of the whole estimate taken before the editor opens, for comparison after leaving.
    const auto prima = std::make_unique<Computo>(programma().computo);
    // Row texts built from the copy; only their first three columns are compared with the grid
    // below.
    QStringList righe;
    for (int n = 1; n <= 2; ++n)
        righe.append(testoRigaTronco(n, prima->Tronchi[n]));

    ASSERT_TRUE(apri(caso.comando, caso.riga));
    // "999" is within every box's limits, so the text is one OK would accept. Only leaving keeps
    // it from being stored.
    casellaEditor(caso.casella)->setText("999");
    nel<QRadioButton>("Option_Flangia")->setChecked(true);
    if (caso.pulsanteAnnulla)
        premi("Command_Annulla");
    else
        editor_->close();
    lasciaScorrereEventi();
    ASSERT_TRUE(editor_.isNull());

    const Computo& c = programma().computo;
    EXPECT_EQ(c.NumTronchi, 2);
    EXPECT_EQ(c.Indice, 2);
    EXPECT_EQ(c.Esito, "");
    EXPECT_EQ(c.Modalita, "");
    for (int n = 1; n <= 2; ++n)
        EXPECT_EQ(c.Tronchi[n], prima->Tronchi[n]) << n;
    EXPECT_EQ(c.Totale, prima->Totale);
    ASSERT_EQ(griglia()->righe(), 2);
    for (int n = 1; n <= 2; ++n)
        EXPECT_EQ(QStringList({griglia()->testo(n, 0), griglia()->testo(n, 1), griglia()->testo(n, 2)}),
                  righe[n - 1].split('\t').mid(0, 3));
    EXPECT_TRUE(finestra->isEnabled());
    EXPECT_TRUE(finestra->isActiveWindow());
    EXPECT_TRUE(messaggi.isEmpty());

    // The next new section gets the number the abandoned one had, or would have had.
    ASSERT_TRUE(apri(NuovoCircolare));
    // Two sections remain, so the next new one is number 3, whether the abandoned edit was a new
    // section or a change.
    EXPECT_EQ(editor_->windowTitle(), "Nuovo Circolare - Tronco n.  3");
}

// Row 1 is the rectangular section and row 2 the circular one, so each `Command_Modifica` case
// opens an editor whose boxes match its `casella`.
INSTANTIATE_TEST_SUITE_P(
    Casi, Abbandono,
    ::testing::Values(CasoAbbandono{"NuovoRettangolareAnnulla", NuovoRettangolare, 0, true, "Text_Larghezza"},
                      CasoAbbandono{"NuovoRettangolareChiusura", NuovoRettangolare, 0, false, "Text_Lunghezza"},
                      CasoAbbandono{"NuovoCircolareAnnulla", NuovoCircolare, 0, true, "Text_Diametro"},
                      CasoAbbandono{"NuovoCircolareChiusura", NuovoCircolare, 0, false, "Text_Diametro"},
                      CasoAbbandono{"ModificaRettangolareAnnulla", "Command_Modifica", 1, true, "Text_Altezza"},
                      CasoAbbandono{"ModificaCircolareChiusura", "Command_Modifica", 2, false, "Text_Lunghezza"}),
    [](const auto& info) { return std::string(info.param.nome); });

} // namespace
} // namespace quintavo
