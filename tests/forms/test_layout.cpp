// SPDX-License-Identifier: GPL-3.0-or-later
#include "fixtures.h"
#include "forms/dialogs/form_parametri.h"
#include "forms/dialogs/form_prezzi.h"
#include "forms/dialogs/frm_informazioni.h"
#include "forms/dialogs/frm_splash.h"
#include "forms/editors/tronco_circolare.h"
#include "forms/editors/tronco_rettangolare.h"
#include "forms/widgets/twips.h"

#include <map>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <set>
#include <span>

namespace quintavo {
namespace {

// A control's object name and its designed rectangle in twips, compared with the real geometry
// through inPixel.
struct Posizione {
    const char* nome;
    RettangoloTwips twips;
};

// Every control of the main window at its designed place, in twips.
constexpr Posizione PosizioniPrincipale[] = {
    {"Label5", {480, 480, 735, 255}},
    {"Text_Cliente", {1320, 480, 4935, 285}},
    {"Label6", {480, 960, 735, 255}},
    {"Text_Cantiere", {1320, 960, 4935, 285}},
    {"Fg_Tronchi", {480, 1560, 7455, 3735}},
    {"Label4", {9600, 1560, 1215, 255}},
    {"Command_NuovoRettangolare", {9600, 2160, 1215, 375}},
    {"Command_NuovoCircolare", {9600, 2640, 1215, 375}},
    {"Command_PezzoSpeciale", {9600, 3120, 1215, 375}},
    {"Command_Modifica", {9600, 3840, 1215, 375}},
    {"Command_Elimina", {9600, 4320, 1215, 375}},
    {"Command_Inserisci", {9600, 4800, 1215, 375}},
    {"Text_Società", {600, 5760, 4092, 1932}},
    {"Label1", {5040, 5640, 975, 255}},
    {"Text_Totale", {6120, 5640, 1815, 285}},
    {"Label2", {5160, 6240, 855, 255}},
    {"Text_Staffaggio", {6120, 6240, 1815, 285}},
    {"Label7", {8280, 6240, 975, 255}},
    {"Text_Percentuale", {9360, 6240, 615, 285}},
    {"Label3", {5040, 6840, 975, 255}},
    {"Text_TotaleLordo", {6120, 6840, 1815, 285}},
    {"Label8", {5040, 7440, 855, 255}},
    {"Text_TotaleIsolamento", {6120, 7440, 1815, 285}},
    {"Image2", {8880, 0, 2850, 495}},
    {"Label9", {8880, 480, 2895, 255}},
    // The quote's box, in free room: it moves none of the controls above.
    {"Label10", {8280, 6840, 975, 255}},
    {"Text_Preventivo", {9360, 6840, 1815, 285}},
    {"Label_IvaEsclusa", {9360, 7140, 1815, 255}},
};

class Disposizione : public test::FinestraPrincipale {};

TEST_F(Disposizione, EveryControlStandsAtItsTwipsPosition) {
    // Exact equality, so a change in the twips-to-pixel rounding shows up here.
    for (const Posizione& p : PosizioniPrincipale)
        EXPECT_EQ(trova<QWidget>(p.nome)->geometry(), inPixel(p.twips)) << p.nome;
}

// No two controls share a pixel, except the logo's last row, which it leaves blank under the firm name.
TEST_F(Disposizione, NoControlsOverlap) {
    for (const Posizione& a : PosizioniPrincipale) {
        for (const Posizione& b : PosizioniPrincipale) {
            const std::string coppia = std::string(a.nome) + "+" + b.nome;
            // Comparing addresses within the array visits each unordered pair once and skips a
            // control paired with itself. Image2 reaches from 0 to 495 twips down and Label9
            // starts at 480, so they share 15 twips.
            if (&a < &b && coppia != "Image2+Label9") {
                EXPECT_FALSE(inPixel(a.twips).intersects(inPixel(b.twips))) << coppia;
            }
        }
    }
}

// On a larger screen the grid takes the room, whole rows of it, its last column filling the width; the controls
// beside it keep their distance from the right edge, those under it from the bottom edge; nothing overlaps. Back
// at the designed size every control stands at its twips again.
TEST_F(Disposizione, ALargerWindowGivesTheRoomToTheGrid) {
    // Forty sections give the grid more rows than it can show, so it needs its vertical scroll
    // bar.
    for (int n = 0; n < 40; ++n)
        aggiungiTronco(test::rettangolare(400 + n, 300, 1.5, "B", "N"));
    QWidget* area = finestra->centralWidget();
    // The central area's size and the last column's width at the designed size, to check that both
    // come back after the resize.
    const QSize progetto = area->size();
    const int ultimaColonna = griglia()->columnWidth(8);
    finestra->resize(1920, 1080);
    test::lasciaScorrereEventi();
    const int dx = area->width() - progetto.width();
    const int dy = area->height() - progetto.height();
    // Guards that the window really grew, so the position checks below test a real move.
    ASSERT_GT(dx, 1000);
    ASSERT_GT(dy, 400);

    // Controls right of the grid move right by dx, those above it (fissi) stay put, and every
    // other control, being below the grid, moves down by dy.
    const std::set<std::string> aDestra = {"Label4",
                                           "Command_NuovoRettangolare",
                                           "Command_NuovoCircolare",
                                           "Command_PezzoSpeciale",
                                           "Command_Modifica",
                                           "Command_Elimina",
                                           "Command_Inserisci",
                                           "Image2",
                                           "Label9"};
    const std::set<std::string> fissi = {"Label5", "Text_Cliente", "Label6", "Text_Cantiere"};
    std::vector<QRect> rettangoli;
    for (const Posizione& p : PosizioniPrincipale) {
        const QRect ora = trova<QWidget>(p.nome)->geometry();
        rettangoli.push_back(ora);
        const QRect prima = inPixel(p.twips);
        // The grid grows rather than moves; it is checked on its own below.
        if (std::string(p.nome) == "Fg_Tronchi")
            continue;
        const QPoint spostamento = aDestra.contains(p.nome) ? QPoint(dx, 0)
                                   : fissi.contains(p.nome) ? QPoint(0, 0)
                                                            : QPoint(0, dy);
        EXPECT_EQ(ora, prima.translated(spostamento)) << p.nome;
    }
    for (std::size_t a = 0; a < rettangoli.size(); ++a)
        for (std::size_t b = a + 1; b < rettangoli.size(); ++b) {
            const std::string coppia = std::string(PosizioniPrincipale[a].nome) + "+" + PosizioniPrincipale[b].nome;
            // The same single exception as at the designed size, now between the moved rectangles.
            if (coppia != "Image2+Label9") {
                EXPECT_FALSE(rettangoli[a].intersects(rettangoli[b])) << coppia;
            }
        }

    const Grid* g = griglia();
    const QRect progettata = inPixel({480, 1560, 7455, 3735});
    EXPECT_EQ(g->geometry().topLeft(), progettata.topLeft());
    EXPECT_EQ(g->width(), progettata.width() + dx);
    // The grid may give back less than one row of the extra height, so that its viewport holds
    // whole rows only.
    EXPECT_GT(g->height(), progettata.height() + dy - g->altezzaRiga());
    EXPECT_LE(g->height(), progettata.height() + dy);
    EXPECT_EQ((g->viewport()->height()) % g->altezzaRiga(), 0) << "whole rows";
    int colonne = 0;
    for (int c = 0; c < g->model()->columnCount(); ++c)
        colonne += g->columnWidth(c);
    // The column widths add up to exactly the viewport width, so there is neither a gap nor a
    // sideways scroll.
    EXPECT_EQ(colonne, g->viewport()->width());

    // The height shrinks by the dy gained and the width returns to the area's designed width; the
    // assertion confirms the area is back at its designed size before the positions are checked
    // again.
    finestra->resize(progetto.width(), finestra->height() - dy);
    test::lasciaScorrereEventi();
    ASSERT_EQ(area->size(), progetto);
    for (const Posizione& p : PosizioniPrincipale)
        EXPECT_EQ(trova<QWidget>(p.nome)->geometry(), inPixel(p.twips)) << p.nome;
    // The last column returns to its designed width, rather than keeping the width it took to fill
    // the larger grid.
    EXPECT_EQ(g->columnWidth(8), ultimaColonna);
}

// The user can widen the grid's columns; the window's place and size and the columns' widths are there again at the
// next start. The first start is maximised.
TEST_F(Disposizione, TheWindowAndItsColumnsComeBackAsTheUserLeftThem) {
    EXPECT_EQ(griglia()->horizontalHeader()->sectionResizeMode(1), QHeaderView::Interactive);
    const int progettata = griglia()->columnWidth(1);
    // Widened by 40 pixels, the way a drag on the header would do it.
    griglia()->horizontalHeader()->resizeSection(1, progettata + 40);
    // Left maximised, the window would not take the geometry set next.
    finestra->showNormal();
    finestra->setGeometry(QRect(QPoint(30, 40), finestra->size()));
    test::lasciaScorrereEventi();
    const QRect lasciata = finestra->geometry();
    // close must succeed; the window and column widths read back below are those it leaves at
    // closing.
    ASSERT_TRUE(finestra->close());

    // A fresh window reads the saved widths at once, before mostraComeLasciata restores its place.
    apriFinestra();
    EXPECT_EQ(griglia()->columnWidth(1), progettata + 40);
    finestra->mostraComeLasciata();
    test::lasciaScorrereEventi();
    EXPECT_FALSE(finestra->isMaximized());
    EXPECT_EQ(finestra->geometry(), lasciata);

    // Removing the settings file gives a first start: designed column width and a maximised
    // window.
    QFile::remove(QDir(cartellaConfigurazioneUtente()).filePath(QStringLiteral("Quintavo.ini")));
    apriFinestra();
    EXPECT_EQ(griglia()->columnWidth(1), progettata);
    finestra->mostraComeLasciata();
    test::lasciaScorrereEventi();
    EXPECT_TRUE(finestra->isMaximized());
}

// Scrolled anywhere, down to the last section, the grid shows no row cut under its header, and the current row
// whole.
TEST_F(Disposizione, TheGridScrollsByWholeRows) {
    for (int n = 0; n < 40; ++n)
        aggiungiTronco(test::rettangolare(400 + n, 300, 1.5, "B", "N"));
    Grid* g = griglia();
    // The last row, the first, a middle one, then the last again. The view row checked for each
    // riga is riga - 1.
    for (int riga : {40, 1, 25, 40}) {
        g->impostaRigaCorrente(riga);
        test::lasciaScorrereEventi();
        const int inCima = g->rowAt(0);
        // The row at the viewport's top starts exactly at 0, so no half row hides under the
        // header.
        EXPECT_EQ(g->rowViewportPosition(inCima), 0) << riga;
        EXPECT_GE(g->rowViewportPosition(riga - 1), 0) << riga;
        // The current row lies whole between the viewport's top and bottom.
        EXPECT_LE(g->rowViewportPosition(riga - 1) + g->rowHeight(riga - 1), g->viewport()->height()) << riga;
    }
    // At the scroll maximum the top row is still whole and the last row, 39, is on screen.
    g->verticalScrollBar()->setValue(g->verticalScrollBar()->maximum());
    EXPECT_EQ(g->rowViewportPosition(g->rowAt(0)), 0);
    EXPECT_EQ(g->rowAt(g->rowViewportPosition(39)), 39) << "the last row shows";
    // Paging up must also stop on a row boundary.
    QTest::keyClick(g, Qt::Key_PageUp);
    EXPECT_EQ(g->rowViewportPosition(g->rowAt(0)), 0);
}

// The ink of a label's text lies inside the label: nothing of it is cut off.
void testoIntero(const QLabel* label) {
    const QString testo = label->text();
    const QRect area = label->contentsRect();
    const QFontMetrics misure(label->font());
    // A wrapped label is only checked for height: the text at the label's width must fit its
    // height.
    if (label->wordWrap()) {
        EXPECT_LE(label->heightForWidth(area.width()), area.height()) << label->objectName().toStdString();
        return;
    }
    const Qt::Alignment a = label->alignment();
    const int larghezza = misure.horizontalAdvance(testo);
    // HCenter is tested before Right. With a contents width of 100 and a text of 60 pixels,
    // centred gives x = 20, right gives 40, left gives 0.
    const int x = a & Qt::AlignHCenter ? (area.width() - larghezza) / 2
                  : a & Qt::AlignRight ? area.width() - larghezza
                                       : 0;
    const int y = a & Qt::AlignTop      ? 0
                  : a & Qt::AlignBottom ? area.height() - misure.height()
                                        : (area.height() - misure.height()) / 2;
    // tightBoundingRect lies around the baseline, so adding the ascent to y places the ink below
    // the top of the line.
    const QRect inchiostro = misure.tightBoundingRect(testo).translated(x, y + misure.ascent());
    // The ink is checked against the contents area moved to the origin, because x and y were
    // computed from its corner.
    EXPECT_TRUE(QRect(QPoint(), area.size()).contains(inchiostro))
        << label->objectName().toStdString() << " '" << testo.toStdString() << "' ink " << inchiostro.x() << ","
        << inchiostro.y() << " " << inchiostro.width() << "x" << inchiostro.height() << " in " << area.width() << "x"
        << area.height();
}

// The controls of a frame of the parameter dialogs stand inside it and apart from each other, its boxes 735 x 285
// twips; the boxes, for the checks of their rows.
std::vector<const QWidget*> caselleDellaCornice(const QGroupBox& cornice) {
    // Direct children only, so controls nested deeper in the frame are not checked against its
    // contents rectangle.
    const QList<QWidget*> figli = cornice.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    std::vector<const QWidget*> caselle;
    for (const QWidget* a : figli) {
        const std::string nome = a->objectName().toStdString();
        EXPECT_TRUE(cornice.contentsRect().contains(a->geometry())) << nome;
        for (const QWidget* b : figli)
            if (a < b) {
                EXPECT_FALSE(a->geometry().intersects(b->geometry())) << nome << "+" << b->objectName().toStdString();
            }
        // The line edits are the boxes; each must measure 735 x 285 twips once converted to
        // pixels.
        if (qobject_cast<const QLineEdit*>(a)) {
            EXPECT_EQ(a->size(), inPixel({0, 0, 735, 285}).size()) << nome;
            caselle.push_back(a);
        }
    }
    return caselle;
}

void testiInteri(const QWidget& finestra) {
    for (const QLabel* label : finestra.findChildren<QLabel*>())
        if (!label->text().isEmpty())
            testoIntero(label);
    for (const QPushButton* pulsante : finestra.findChildren<QPushButton*>()) {
        const QFontMetrics misure(pulsante->font());
        // A button needs its caption width plus 12 pixels, and the font height plus 6; a line edit
        // needs the font height plus 4.
        EXPECT_LE(misure.horizontalAdvance(pulsante->text()) + 12, pulsante->width())
            << pulsante->objectName().toStdString();
        EXPECT_LE(misure.height() + 6, pulsante->height()) << pulsante->objectName().toStdString();
    }
    for (const QLineEdit* casella : finestra.findChildren<QLineEdit*>())
        EXPECT_LE(QFontMetrics(casella->font()).height() + 4, casella->height()) << casella->objectName().toStdString();
}

TEST_F(Disposizione, NoCaptionOrTextIsCutOff) {
    testiInteri(*finestra);
    // The largest totals a real estimate reaches still fit their boxes.
    for (const char* nome : {"Text_Totale", "Text_Staffaggio", "Text_TotaleLordo", "Text_TotaleIsolamento"}) {
        const QLineEdit* box = casella(nome);
        // Each total box needs the text "1234567,8" plus 10 pixels; the percentage box needs
        // "12.5" plus 10 pixels.
        EXPECT_LE(QFontMetrics(box->font()).horizontalAdvance("1234567,8") + 10, box->width()) << nome;
    }
    EXPECT_LE(QFontMetrics(casella("Text_Percentuale")->font()).horizontalAdvance("12.5") + 10,
              casella("Text_Percentuale")->width());

    // The information and splash dialogs go through the same text checks, and the splash's
    // platform label must also stand at its twips.
    frmInformazioni informazioni;
    testiInteri(informazioni);
    frmSplash splash;
    testiInteri(splash);
    EXPECT_EQ(splash.findChild<QLabel*>("lblPlatform")->geometry(), inPixel({4200, 3360, 2712, 288}));
}

// The widest text each column holds in a real estimate fits the column, and all nine columns fit the grid
// beside its vertical scroll bar, so the grid never scrolls sideways.
TEST_F(Disposizione, GridColumnsHoldTheirCaptionsAndValues) {
    const Grid* g = griglia();
    const QFontMetrics misure(g->font());
    // The header margin lies on both sides of a caption, hence the factor of 2.
    const int margineIntestazione = 2 * g->style()->pixelMetric(QStyle::PM_HeaderMargin);
    // One sample per column, in column order 0 to 8; each must fit with 4 pixels to spare.
    const char* valori[] = {"666", "Diametro", "2500", "999,9", "B", "S", "20/10", "12345,6", "1234,5"};
    int totale = 0;
    for (int colonna = 0; colonna < 9; ++colonna) {
        const int larghezza = g->columnWidth(colonna);
        // Row 0 of the grid gives the column captions that are measured.
        EXPECT_LE(misure.horizontalAdvance(g->testo(0, colonna)) + margineIntestazione, larghezza) << colonna;
        EXPECT_LE(misure.horizontalAdvance(valori[colonna]) + 4, larghezza) << colonna;
        totale += larghezza;
    }
    // The widths of the nine columns plus the vertical scroll bar's hinted width must fit the
    // viewport.
    EXPECT_LE(totale + g->verticalScrollBar()->sizeHint().width(), g->viewport()->width() + 0);
    EXPECT_GE(g->horizontalHeader()->height(), misure.height());
    EXPECT_GE(g->verticalHeader()->defaultSectionSize(), misure.height());
}

// The parameters dialog: frames and buttons at their designed places, every text whole, every control of a frame
// inside it and apart from the others, the boxes of a column one row pitch apart.
TEST_F(Disposizione, ParametersDialogKeepsEachFramesControlsWholeAndApart) {
    Form_Parametri dialogo(documento(), cartella.path());
    constexpr Posizione posizioni[] = {
        {"Frame_Rettangolare", {720, 240, 2535, 3132}},  {"Frame_Circolari", {4200, 240, 6375, 3132}},
        {"Frame_Pesi", {720, 3480, 5775, 2772}},         {"Frame_Ricorrenti", {7320, 3480, 3255, 2772}},
        {"Frame_Varie", {720, 6360, 4095, 1575}},        {"Option_SoloFile", {7920, 6720, 2400, 285}},
        {"Option_Predefinite", {7920, 7080, 2400, 285}}, {"Command_Ripristina", {5280, 7560, 1935, 375}},
        {"Command_Annulla", {7920, 7560, 1215, 375}},    {"Command_OK", {9360, 7560, 1215, 375}},
    };
    for (const Posizione& p : posizioni) {
        const QWidget* w = dialogo.findChild<QWidget*>(p.nome);
        ASSERT_NE(w, nullptr) << p.nome;
        EXPECT_EQ(w->geometry(), inPixel(p.twips)) << p.nome;
    }
    testiInteri(dialogo);
    // A radio button as wide as its size hint shows its whole caption.
    for (const QRadioButton* opzione : dialogo.findChildren<QRadioButton*>())
        EXPECT_LE(opzione->sizeHint().width(), opzione->width()) << opzione->objectName().toStdString();

    const QList<QGroupBox*> cornici = dialogo.findChildren<QGroupBox*>();
    EXPECT_EQ(cornici.size(), 5);
    int caselle = 0;
    for (const QGroupBox* cornice : cornici) {
        // Boxes are grouped by x, so each group is one column of a frame. Sorted by y, boxes next
        // to each other must lie pixel(360) apart, for example at 360, 720 and 1080 twips.
        std::map<int, std::vector<int>> righePerColonna;
        for (const QWidget* casella : caselleDellaCornice(*cornice)) {
            righePerColonna[casella->x()].push_back(casella->y());
            ++caselle;
        }
        for (auto& [x, righe] : righePerColonna) {
            std::sort(righe.begin(), righe.end());
            for (std::size_t i = 1; i < righe.size(); ++i)
                EXPECT_EQ(righe[i] - righe[i - 1], pixel(360)) << cornice->objectName().toStdString() << " " << x;
        }
    }
    // Forty-nine boxes across the five frames; a box missing or added changes this total.
    EXPECT_EQ(caselle, 49);
}

// Maximised on a larger screen, the parameters dialog keeps its layout in the middle of the window.
TEST_F(Disposizione, ParametersDialogStandsInTheMiddleOfALargerWindow) {
    Form_Parametri dialogo(documento(), cartella.path());
    dialogo.resize(1920, 1080);
    dialogo.show();
    test::lasciaScorrereEventi();
    const QSize progetto = inPixel({0, 0, 11880, 8592}).size();
    // Half of the extra width and height lies on each side of the designed layout.
    const QPoint margine((dialogo.width() - progetto.width()) / 2, (dialogo.height() - progetto.height()) / 2);
    ASSERT_GT(margine.x(), 0);
    for (const char* nome : {"Frame_Rettangolare", "Command_OK"}) {
        const QWidget* w = dialogo.findChild<QWidget*>(nome);
        // mapTo gives the place in the dialog, while pos stays relative to the parent. Their
        // difference equal to margine shows that the controls are moved as a block, each keeping
        // its designed offset.
        EXPECT_EQ(w->mapTo(&dialogo, QPoint()), w->pos() + margine) << nome;
    }
    // Inside that block Command_OK still has its designed twips geometry.
    EXPECT_EQ(dialogo.findChild<QWidget*>("Command_OK")->geometry(), inPixel({9360, 7560, 1215, 375}));
}

// The prices dialog in the look of the parameters dialog: every text whole, every control of a frame inside it and
// apart from the others, the boxes 735 x 285 twips and one row pitch apart, the rows of the three upper frames
// level with each other.
TEST_F(Disposizione, PricesDialogKeepsEachFramesControlsWholeAndApart) {
    Form_Prezzi dialogo(documento(), cartella.path());
    // The prices dialog keeps its designed size of 9600 x 6240 twips.
    EXPECT_EQ(dialogo.size(), inPixel({0, 0, 9600, 6240}).size());
    testiInteri(dialogo);
    for (const QRadioButton* opzione : dialogo.findChildren<QRadioButton*>())
        EXPECT_LE(opzione->sizeHint().width(), opzione->width()) << opzione->objectName().toStdString();

    std::vector<QRect> esterni; // frames and the controls outside them
    std::set<int> righe;
    // Direct children are the frames and the controls outside them; each must lie within the
    // dialog and clear of the others.
    for (const QWidget* w : dialogo.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        EXPECT_TRUE(dialogo.rect().contains(w->geometry())) << w->objectName().toStdString();
        esterni.push_back(w->geometry());
    }
    for (std::size_t a = 0; a < esterni.size(); ++a)
        for (std::size_t b = a + 1; b < esterni.size(); ++b)
            EXPECT_FALSE(esterni[a].intersects(esterni[b])) << a << "+" << b;

    const QList<QGroupBox*> cornici = dialogo.findChildren<QGroupBox*>();
    EXPECT_EQ(cornici.size(), 4);
    int caselle = 0;
    for (const QGroupBox* cornice : cornici)
        for (const QWidget* casella : caselleDellaCornice(*cornice)) {
            // Every box's y is 570 twips plus a whole number of 360-twip pitches, for example 570,
            // 930 or 1290, so rows in different frames line up.
            EXPECT_EQ((casella->y() - pixel(570)) % pixel(360), 0) << casella->objectName().toStdString();
            righe.insert(casella->y());
            ++caselle;
        }
    EXPECT_EQ(caselle, 12);
    // Twelve boxes on six distinct rows: the upper frames share the same row positions.
    EXPECT_EQ(righe.size(), 6u);
}

// The section editors' controls at their designed places; an option button's place is inside its frame.
constexpr Posizione PosizioniRettangolare[] = {
    {"Picture_Anteprima", {360, 480, 3465, 2175}},
    {"Label_Descrizione", {360, 2880, 3495, 615}},
    {"Label_CanaleRettangolare", {360, 3600, 3615, 495}},
    {"Label_Larghezza", {4320, 480, 975, 255}},
    {"Text_Larghezza", {5520, 480, 1455, 285}},
    {"Label_Altezza", {4320, 960, 975, 255}},
    {"Text_Altezza", {5520, 960, 1455, 285}},
    {"Label_Lunghezza", {4320, 1440, 975, 255}},
    {"Text_Lunghezza", {5520, 1440, 1455, 285}},
    {"Frame_Montaggio", {4320, 1920, 2655, 735}},
    {"Option_Baionetta", {240, 360, 1095, 195}},
    {"Option_Flangia", {1560, 360, 855, 195}},
    {"Frame_Isolamento", {4320, 2760, 2655, 735}},
    {"Option_IsolamentoNo", {240, 360, 735, 195}},
    {"Option_IsolamentoSi", {1560, 360, 735, 195}},
    {"Command_OK", {4320, 3720, 1095, 375}},
    {"Command_Annulla", {5880, 3720, 1095, 375}},
    {"Label_DescrizioneTronco", {360, 4290, 1095, 255}},
    {"Text_Descrizione", {1560, 4260, 5415, 285}},
};

constexpr Posizione PosizioniCircolare[] = {
    {"Picture_Anteprima", {360, 480, 3465, 2175}},     {"Label_Descrizione", {360, 2880, 3495, 615}},
    {"Label_CanaleCircolare", {360, 3600, 3615, 495}}, {"Label_Diametro", {4320, 960, 735, 255}},
    {"Text_Diametro", {5520, 960, 1455, 285}},         {"Label_Larghezza", {4320, 1440, 975, 255}},
    {"Text_Lunghezza", {5520, 1440, 1455, 285}},       {"Frame_Monteggio", {4320, 1920, 2655, 735}},
    {"Option_Niples", {240, 360, 1095, 195}},          {"Option_Flangia", {1560, 360, 855, 195}},
    {"Frame_Isolamento", {4320, 2760, 2655, 735}},     {"Option_IsolamentoNo", {240, 360, 735, 195}},
    {"Option_IsolamentoSi", {1560, 360, 735, 195}},    {"Command_OK", {4320, 3720, 1095, 375}},
    {"Command_Annulla", {5880, 3720, 1095, 375}},      {"Label_DescrizioneTronco", {360, 4290, 1095, 255}},
    {"Text_Descrizione", {1560, 4260, 5415, 285}},
};

// Places, the blue title, and every text the editors show, help texts included, whole. The row's description has
// a line of its own under the designed dialog, which is that much taller.
TEST_F(Disposizione, SectionEditorsStandAtTheirTwipsAndShowTheirTextsWhole) {
    // With no parent the editors are top-level windows, so they can be shown and activated below.
    TroncoRettangolare rettangolare(documento(), nullptr);
    TroncoCircolare circolare(documento(), nullptr);
    const std::pair<QWidget*, std::span<const Posizione>> editori[] = {{&rettangolare, PosizioniRettangolare},
                                                                       {&circolare, PosizioniCircolare}};
    for (auto [editor, posizioni] : editori) {
        SCOPED_TRACE(editor->objectName().toStdString());
        // Both editors measure 7332 x 4800 twips.
        EXPECT_EQ(editor->size(), inPixel({0, 0, 7332, 4800}).size());
        for (const Posizione& p : posizioni) {
            const QWidget* controllo = editor->findChild<QWidget*>(p.nome);
            ASSERT_NE(controllo, nullptr) << p.nome;
            EXPECT_EQ(controllo->geometry(), inPixel(p.twips)) << p.nome;
        }
        // Index 2 of each table is the channel title, Label_CanaleRettangolare or
        // Label_CanaleCircolare.
        const QLabel* canale = editor->findChild<QLabel*>(posizioni[2].nome);
        EXPECT_EQ(canale->font().family(), "Times New Roman");
        // The point size is compared exactly with 20.4.
        EXPECT_EQ(canale->font().pointSizeF(), 20.4);
        EXPECT_TRUE(canale->font().bold() && canale->font().italic());
        EXPECT_EQ(canale->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        testiInteri(*editor);
        // An option's caption fits the room beside its indicator.
        for (const QRadioButton* opzione : editor->findChildren<QRadioButton*>()) {
            QStyleOptionButton stile;
            stile.initFrom(opzione);
            // SE_RadioButtonContents is the room right of the indicator. The '&' is removed before
            // measuring because it only marks the shortcut letter and is not drawn.
            const QRect spazio = opzione->style()->subElementRect(QStyle::SE_RadioButtonContents, &stile, opzione);
            EXPECT_LE(QFontMetrics(opzione->font()).horizontalAdvance(QString(opzione->text()).remove('&')),
                      spazio.width())
                << opzione->objectName().toStdString();
            EXPECT_LE(QFontMetrics(opzione->font()).ascent(), spazio.height()) << opzione->objectName().toStdString();
        }

        editor->show();
        editor->activateWindow();
        // The editor must be the active window before setFocus moves the focus and the help label
        // changes.
        ASSERT_TRUE(QTest::qWaitForWindowActive(editor));
        const QLabel* aiuto = editor->findChild<QLabel*>("Label_Descrizione");
        for (QWidget* controllo : editor->findChildren<QWidget*>()) {
            // Controls that take no focus, and push buttons, are skipped. Every other focused
            // control must leave a non-empty help text that fits the label whole.
            if (controllo->focusPolicy() == Qt::NoFocus || qobject_cast<QPushButton*>(controllo))
                continue;
            controllo->setFocus();
            ASSERT_FALSE(aiuto->text().isEmpty()) << controllo->objectName().toStdString();
            testoIntero(aiuto);
        }
        editor->hide();
    }
}

} // namespace
} // namespace quintavo
