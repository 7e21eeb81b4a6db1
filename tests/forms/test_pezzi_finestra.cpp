// SPDX-License-Identifier: GPL-3.0-or-later
#include "computation/pezzi_speciali.h"
#include "fixtures.h"
#include "forms/editors/disegno_sviluppo.h"
#include "forms/editors/editor_pezzo.h"
#include "forms/editors/scelta_pezzo.h"
#include "forms/main_window/riga_tronco.h"
#include "forms/widgets/grid.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>

namespace quintavo {
namespace {

using test::lasciaScorrereEventi;
using test::testoRigaTronco;

// The chooser answers with the kind each case asks for.
class PezziFinestra : public test::FinestraPrincipale {
protected:
    void SetUp() override {
        FinestraPrincipale::SetUp();
        setSceltaPezzo([this](QWidget*) { return sceltaPezzo; });
    }
    void TearDown() override {
        if (EditorPezzo* aperto = editor())
            aperto->close();
        lasciaScorrereEventi();
        setSceltaPezzo({});
        FinestraPrincipale::TearDown();
    }

    static EditorPezzo* editor() {
        lasciaScorrereEventi();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* e = qobject_cast<EditorPezzo*>(w); e && e->isVisible())
                return e;
        return nullptr;
    }
    static void scrivi(EditorPezzo* e, const char* casella, const char* testo) {
        e->findChild<QLineEdit*>(casella)->setText(QString::fromUtf8(testo));
    }
    void ok(EditorPezzo* e) {
        QTest::mouseClick(e->findChild<QPushButton*>("Command_OK"), Qt::LeftButton);
        lasciaScorrereEventi();
    }
    // A fitting added through the button and its editor, with the boxes written as given.
    void aggiungi(TipoPezzo tipo, std::initializer_list<std::pair<const char*, const char*>> caselle) {
        sceltaPezzo = tipo;
        trova<QPushButton>("Command_PezzoSpeciale")->click();
        EditorPezzo* e = editor();
        ASSERT_NE(e, nullptr);
        for (const auto& [casella, testo] : caselle)
            scrivi(e, casella, testo);
        ok(e);
    }

    std::optional<TipoPezzo> sceltaPezzo;
};

// The button and the chooser open the kind's editor; OK adds the row, computed as the computation gives it, shown in
// the grid by its kind and largest mouth, one step of the history.
TEST_F(PezziFinestra, AFittingIsAddedShownAndUndoneLikeASection) {
    aggiungi(
        TipoPezzo::CurvaRettangolare,
        {{"Text_Larghezza", "500"}, {"Text_Altezza", "300"}, {"Text_RaggioInterno", "100"}, {"Text_Quantita", "2"}});
    const Computo& c = programma().computo;
    ASSERT_EQ(c.NumTronchi, 1);
    const Tronco& riga = c.Tronchi[1];
    const Pezzo atteso{.tipo = TipoPezzo::CurvaRettangolare,
                       .W = 500,
                       .H = 300,
                       .Ri = 100,
                       .quantita = 2,
                       .montaggio = "B",
                       .isolamento = "N"};
    ASSERT_TRUE(riga.PezzoSpeciale);
    EXPECT_EQ(*riga.PezzoSpeciale, atteso);
    EXPECT_EQ(riga.Tipo, "A");
    EXPECT_EQ(riga.Peso, calcolaPezzo(atteso, programma().costanti).peso);
    EXPECT_EQ(c.Totale, *riga.Peso);
    const QStringList celle = testoRigaTronco(1, riga).split(QLatin1Char('\t'));
    EXPECT_EQ(celle[1], QStringLiteral("Curva 90° ×2"));
    EXPECT_EQ(celle[2], QStringLiteral("500×300"));
    EXPECT_EQ(griglia()->model()->index(0, 1).data(Qt::ToolTipRole).toString(), celle[1]);
    EXPECT_EQ(voce("mnuModificaAnnulla")->text(), QStringLiteral("&Annulla Aggiungi tronco 1"));
    EXPECT_TRUE(messaggi.isEmpty()) << messaggi.join('\n').toStdString();

    // The next fitting of the kind proposes the sizes of this one; Modifica opens the fitting's own editor.
    sceltaPezzo = TipoPezzo::CurvaRettangolare;
    trova<QPushButton>("Command_PezzoSpeciale")->click();
    EditorPezzo* e = editor();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->findChild<QLineEdit*>("Text_Larghezza")->text(), QStringLiteral("500"));
    EXPECT_EQ(e->findChild<QLineEdit*>("Text_Angolo")->text(), QStringLiteral("90"));
    QTest::keyClick(e, Qt::Key_Escape);
    EXPECT_EQ(c.NumTronchi, 1);

    griglia()->scegliRighe({1});
    esegui("mnuTroncoModifica");
    e = editor();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->findChild<QLineEdit*>("Text_Quantita")->text(), QStringLiteral("2"));
    scrivi(e, "Text_Angolo", "45");
    ok(e);
    EXPECT_EQ(c.Tronchi[1].PezzoSpeciale->angolo, 45);
    voce("mnuModificaAnnulla")->trigger();
    lasciaScorrereEventi();
    EXPECT_EQ(c.Tronchi[1].PezzoSpeciale->angolo, 90);

    // "Tronco › Inserisci › Pezzo speciale..." puts the chosen kind before the chosen row.
    sceltaPezzo = TipoPezzo::TappoCircolare;
    griglia()->scegliRighe({1});
    esegui("mnuTroncoInserisciPezzo");
    e = editor();
    ASSERT_NE(e, nullptr);
    scrivi(e, "Text_Diametro", "400");
    scrivi(e, "Text_Bordo", "50");
    ok(e);
    ASSERT_EQ(c.NumTronchi, 2);
    EXPECT_EQ(c.Tronchi[1].Tipo, "M");
    EXPECT_EQ(c.Tronchi[2].Tipo, "A");
}

// Values that make no fitting are refused with the field's name; the editor stays open and nothing is added.
TEST_F(PezziFinestra, ValuesThatMakeNoFittingAreRefused) {
    const struct {
        const char* nome;
        TipoPezzo tipo;
        std::vector<std::pair<const char*, const char*>> caselle;
        const char* messaggio;
    } casi[] = {
        {"no number",
         TipoPezzo::CurvaRettangolare,
         {{"Text_Larghezza", "abc"}, {"Text_Altezza", "300"}},
         "Larghezza: scrivere un numero."},
        {"angle",
         TipoPezzo::CurvaRettangolare,
         {{"Text_Larghezza", "500"}, {"Text_Altezza", "300"}, {"Text_Angolo", "0"}},
         "Angolo: da 1 a 180 gradi."},
        {"negative radius",
         TipoPezzo::CurvaRettangolare,
         {{"Text_Larghezza", "500"}, {"Text_Altezza", "300"}, {"Text_RaggioInterno", "-5"}},
         "Raggio interno: non può essere negativo."},
        {"zero size",
         TipoPezzo::TappoCircolare,
         {{"Text_Diametro", "0"}, {"Text_Bordo", "50"}},
         "Diametro: deve essere maggiore di 0 mm."},
        {"branch wider than its duct",
         TipoPezzo::StaccoRettangolare,
         {{"Text_Larghezza", "300"},
          {"Text_Altezza", "200"},
          {"Text_Larghezza2", "400"},
          {"Text_Altezza2", "100"},
          {"Text_Stacco", "100"}},
         "Larghezza dello stacco: non può superare la larghezza del condotto."},
        {"half a fitting",
         TipoPezzo::TappoCircolare,
         {{"Text_Diametro", "250"}, {"Text_Bordo", "50"}, {"Text_Quantita", "1,5"}},
         "Quantità: scrivere un numero intero da 1 a 9999."},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        messaggi.clear();
        sceltaPezzo = caso.tipo;
        trova<QPushButton>("Command_PezzoSpeciale")->click();
        EditorPezzo* e = editor();
        ASSERT_NE(e, nullptr);
        for (const auto& [casella, testo] : caso.caselle)
            scrivi(e, casella, testo);
        ok(e);
        EXPECT_EQ(messaggi, QStringList{QString::fromUtf8(caso.messaggio)});
        EXPECT_EQ(editor(), e);
        QTest::keyClick(e, Qt::Key_Escape);
        EXPECT_EQ(programma().computo.NumTronchi, 0);
    }
}

// The trial's row, 9999 tees of 500 x 400, would weigh 227 977,2 kg, more than its column prints: the editor refuses
// it at the quantity, saying how many fit; that many are taken.
TEST_F(PezziFinestra, ARowPastTheLargestSectionIsRefusedAtItsQuantity) {
    sceltaPezzo = TipoPezzo::BragaRettangolare;
    trova<QPushButton>("Command_PezzoSpeciale")->click();
    EditorPezzo* e = editor();
    ASSERT_NE(e, nullptr);
    for (const auto& [casella, testo] : {std::pair{"Text_Larghezza", "500"},
                                         {"Text_Altezza", "400"},
                                         {"Text_Lunghezza", "600"},
                                         {"Text_Larghezza2", "300"},
                                         {"Text_Altezza2", "200"},
                                         {"Text_Stacco", "150"},
                                         {"Text_Quantita", "9999"}})
        scrivi(e, casella, testo);
    ok(e);
    EXPECT_EQ(messaggi, QStringList{QStringLiteral("Quantità: al più 314 pezzi di questa misura, perché una riga non "
                                                   "abbia più lamiera e giunti del tronco più grande.")});
    ASSERT_EQ(editor(), e);
    EXPECT_EQ(e->focusWidget(), e->findChild<QLineEdit*>("Text_Quantita"));
    scrivi(e, "Text_Quantita", "314");
    ok(e);
    ASSERT_EQ(programma().computo.NumTronchi, 1);
    EXPECT_EQ(programma().computo.Tronchi[1].PezzoSpeciale->quantita, 314);
    EXPECT_LT(valore(programma().computo.Tronchi[1].Peso), 15000);
}

// A tab over the picture shows the flat pattern of the sizes typed, following them as they change, and values that
// make no pattern say why. The tabs take no focus: Tab walks the boxes as before, and Alt+V shows the pattern.
TEST_F(PezziFinestra, ThePatternTabFollowsTheSizesTyped) {
    sceltaPezzo = TipoPezzo::CurvaRettangolare;
    trova<QPushButton>("Command_PezzoSpeciale")->click();
    EditorPezzo* e = editor();
    ASSERT_NE(e, nullptr);
    for (const auto& [casella, testo] : {std::pair{"Text_Larghezza", "500"},
                                         {"Text_Altezza", "300"},
                                         {"Text_RaggioInterno", "100"},
                                         {"Text_Angolo", "90"}})
        scrivi(e, casella, testo);
    auto* schede = e->findChild<QTabBar*>("TabStrip_Anteprima");
    auto* disegno = e->findChild<DisegnoSviluppo*>("Picture_Sviluppo");
    auto* figura = e->findChild<QLabel*>("Picture_Anteprima");
    ASSERT_TRUE(schede && disegno && figura);
    EXPECT_EQ(schede->focusPolicy(), Qt::NoFocus);
    EXPECT_TRUE(figura->isVisible());
    EXPECT_FALSE(disegno->isVisible());

    QTest::keyClick(e, Qt::Key_V, Qt::AltModifier);
    EXPECT_EQ(schede->currentIndex(), 1);
    EXPECT_FALSE(figura->isVisible());
    EXPECT_TRUE(disegno->isVisible());
    const QStringList didascalie = disegno->didascalie();
    ASSERT_EQ(didascalie.size(), 3);
    EXPECT_TRUE(didascalie[0].startsWith(QStringLiteral("Guancia \u00D72, "))) << didascalie[0].toStdString();
    EXPECT_TRUE(didascalie[1].startsWith(QStringLiteral("Gola, ")));
    EXPECT_TRUE(didascalie[2].startsWith(QStringLiteral("Dorso, ")));
    EXPECT_TRUE(didascalie[1].endsWith(QStringLiteral(" \u00D7 300 mm"))) << didascalie[1].toStdString();

    scrivi(e, "Text_Larghezza", "cinque");
    EXPECT_EQ(disegno->motivo(), QStringLiteral("Larghezza: scrivere un numero."));
    EXPECT_TRUE(disegno->sviluppo().parti.empty());
    scrivi(e, "Text_Larghezza", "500");
    EXPECT_TRUE(disegno->motivo().isEmpty());
    EXPECT_EQ(disegno->sviluppo().parti.size(), 3u);
    QTest::keyClick(e, Qt::Key_Escape);

    // A smooth round elbow is pressed: nothing to develop.
    sceltaPezzo = TipoPezzo::CurvaCircolare;
    trova<QPushButton>("Command_PezzoSpeciale")->click();
    e = editor();
    ASSERT_NE(e, nullptr);
    for (const auto& [casella, testo] :
         {std::pair{"Text_Diametro", "400"}, {"Text_RaggioAsse", "400"}, {"Text_Angolo", "90"}, {"Text_Segmenti", "0"}})
        scrivi(e, casella, testo);
    e->findChild<QTabBar*>("TabStrip_Anteprima")->setCurrentIndex(1);
    EXPECT_EQ(e->findChild<DisegnoSviluppo*>("Picture_Sviluppo")->motivo(),
              QStringLiteral("curva liscia: pezzo stampato"));
}

// Every kind's editor holds its controls apart and inside the dialog, however many boxes the kind has; the pattern
// takes the picture's place when its tab is chosen, and is hidden until then.
TEST_F(PezziFinestra, EveryEditorKeepsItsControlsApart) {
    for (const DescrizioneTipo& tipo : TipiPezzo) {
        SCOPED_TRACE(std::string(tipo.nome));
        EditorPezzo e(tipo.tipo, documento(), finestra.get());
        std::vector<QWidget*> controlli;
        for (QObject* figlio : e.children())
            if (auto* w = qobject_cast<QWidget*>(figlio); w && !w->isWindow() && !w->isHidden())
                controlli.push_back(w);
        ASSERT_GT(controlli.size(), 10u);
        for (std::size_t a = 0; a < controlli.size(); ++a) {
            EXPECT_TRUE(e.rect().contains(controlli[a]->geometry())) << controlli[a]->objectName().toStdString();
            for (std::size_t b = a + 1; b < controlli.size(); ++b)
                EXPECT_FALSE(controlli[a]->geometry().intersects(controlli[b]->geometry()))
                    << controlli[a]->objectName().toStdString() << " + " << controlli[b]->objectName().toStdString();
        }
    }
}

} // namespace
} // namespace quintavo
