// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/decimali.h"
#include "computation/preventivo.h"
#include "desktop/testi.h"
#include "fixtures.h"
#include "forms/widgets/number_texts.h"
#include "operations/operazioni.h"

#include <QLabel>
#include <QPointer>
#include <QUndoStack>

// A change made through the document reaches the main window while another window keeps it disabled: nothing waits
// for the main window to be enabled or active again. Undoing and doing the change again reach it the same way.
namespace quintavo {
namespace {

using test::lasciaScorrereEventi;
using test::rettangolare;

// Signals from the document to the main window, checked while another dialog keeps the main window
// disabled.
class SegnaliDocumento : public test::FinestraPrincipale {
public:
    // Reads the widget's "text" property, so the same call works for labels and line edits.
    QString testoDi(const char* nome) const { return trova<QWidget>(nome)->property("text").toString(); }
    // Row and column numbers are the grid's own; the cases count rows from 1.
    QString cella(int riga, int colonna) const { return griglia()->testo(riga, colonna); }
    int rigaCorrente() const { return griglia()->rigaCorrente(); }
    int righe() const { return griglia()->righe(); }

protected:
    // Two sections and a price for each class of sheet, saved: nothing to save. Then another window over the main
    // one.
    void SetUp() override {
        FinestraPrincipale::SetUp();
        aggiungiTronco(rettangolare(500, 300, 1.5, "B", "N"));
        aggiungiTronco(rettangolare(600, 400, 2, "F", "S"));
        // Prices rise by one UnitaPrezzi for each class of sheet: Lamiera6 gets 1 unit, Lamiera8
        // gets 2, and so on up to Lamiera20 at 6. Different classes therefore price differently,
        // and changing a section's class moves the quote.
        cambia([](Programma& p) {
            std::int64_t prezzo = 0;
            for (auto lamiera : {&Prezzi::Lamiera6, &Prezzi::Lamiera8, &Prezzi::Lamiera10, &Prezzi::Lamiera12,
                                 &Prezzi::Lamiera15, &Prezzi::Lamiera20})
                p.prezzi.*lamiera = (prezzo += UnitaPrezzi);
        });
        // Saving leaves the document unmodified, which the star checks in each case rely on.
        salvaConNome(inCartella("segnali.qtv"));
        ASSERT_FALSE(documento().modificato());
        // A QPointer becomes null if the dialog is destroyed elsewhere, so the delete in TearDown
        // is then a delete of null.
        altra_ = new QDialog;
        // While this window is open the main window stays disabled, as the test asserts before and
        // after each change.
        apriFinestraSecondaria(finestra.get(), altra_, AllaChiusura::AbilitaEPortaDavanti);
        lasciaScorrereEventi();
    }
    void TearDown() override {
        // The dialog goes before the base teardown destroys the main window under it.
        delete altra_.data();
        FinestraPrincipale::TearDown();
    }

private:
    QPointer<QDialog> altra_;
};

struct CasoSegnale {
    // The only case that returns rows is "righe". It returns {2}, the number of the inserted row,
    // which the grid then shows as chosen.
    const char* nome;
    std::function<std::vector<int>(Programma&)> cambio;
    // What the main window shows of it, and what it should show of the estimate as the document holds it.
    std::function<QString(const SegnaliDocumento&)> vista;
    std::function<QString(const Programma&)> attesa;
};

// gtest prints the case's name instead of the raw bytes of a struct that holds std::function
// members.
void PrintTo(const CasoSegnale& caso, std::ostream* os) { *os << caso.nome; }

class Segnale : public SegnaliDocumento, public ::testing::WithParamInterface<CasoSegnale> {};

TEST_P(Segnale, ReachesTheMainWindowAndItsHistoryAtOnce) {
    const CasoSegnale& caso = GetParam();
    ASSERT_FALSE(finestra->isEnabled());
    // The view must agree with the document before the change, so the later inequality shows that
    // the change really reached the window.
    const QString prima = caso.vista(*this);
    ASSERT_EQ(prima, caso.attesa(programma()));
    // Unsaved work puts a star before the window's title.
    const QString titolo = finestra->windowTitle();
    ASSERT_FALSE(titolo.startsWith(QLatin1Char('*')));

    // The change is made while the main window is disabled; the view is read straight after, with
    // no events let through in between.
    documento().esegui(QString::fromUtf8(caso.nome), caso.cambio);
    const QString dopo = caso.vista(*this);
    EXPECT_NE(dopo, prima);
    EXPECT_EQ(dopo, caso.attesa(programma()));
    EXPECT_TRUE(finestra->isWindowModified());
    EXPECT_EQ(finestra->windowTitle(), QLatin1Char('*') + titolo);
    // The undo step takes the case's name as its text.
    EXPECT_EQ(documento().storia()->undoText(), QString::fromUtf8(caso.nome));

    // Undo and redo, twice over: each must reach the view, and the modified flag and the star must
    // follow the saved state both ways.
    for (int giro = 0; giro < 2; ++giro) {
        documento().storia()->undo();
        EXPECT_EQ(caso.vista(*this), prima);
        EXPECT_FALSE(finestra->isWindowModified());
        EXPECT_EQ(finestra->windowTitle(), titolo);
        documento().storia()->redo();
        EXPECT_EQ(caso.vista(*this), dopo);
        EXPECT_TRUE(finestra->isWindowModified());
    }
    // The other window still keeps the main window disabled after all of this.
    EXPECT_FALSE(finestra->isEnabled());
    EXPECT_TRUE(messaggi.isEmpty()) << messaggi.join('\n').toStdString();
}

// For the changes that choose no row.
std::vector<int> nessuna() { return {}; }

// The taxable amount in cents, formatted as the window writes it, or an empty text when
// calcolaPreventivo gives no result.
QString quota(const Programma& p) {
    const auto preventivo = calcolaPreventivo(p.computo, p.prezzi);
    return preventivo ? daTesto(euroText(preventivo->imponibile.centesimi)) : QString();
}

INSTANTIATE_TEST_SUITE_P(
    Casi, Segnale,
    ::testing::Values(
        // A row inserted after the first: the grid has it, chosen, and the second moves down.
        CasoSegnale{"righe",
                    [](Programma& p) {
                        // Inserting after index 1 puts the new 750 section at row 2 and moves the
                        // 600 section to row 3.
                        inserisciTronchi(p.computo, p.costanti, 1, {rettangolare(750, 250, 1, "B", "N")});
                        return std::vector<int>{2};
                    },
                    [](const SegnaliDocumento& t) {
                        return QStringLiteral("%1 righe, la %2 scelta, %3 %4")
                            .arg(t.righe())
                            .arg(t.rigaCorrente())
                            .arg(t.cella(2, 1), t.cella(3, 1));
                    },
                    [](const Programma& p) {
                        // Before the change there is no row 3, so its cell is empty; that is why
                        // "600 " ends in a space.
                        return p.computo.NumTronchi == 3 ? QStringLiteral("3 righe, la 2 scelta, 750 600")
                                                         : QStringLiteral("2 righe, la 2 scelta, 600 ");
                    }},
        // Another class of sheet for the same weight: only the quote changes with it.
        CasoSegnale{
            "classe",
            [](Programma& p) {
                // The view joins column 6 of row 1 with the quote. The prices set in SetUp differ
                // by class, so the quote moves with the new thickness.
                p.computo.Tronchi[1].Spessore = "20/10";
                return nessuna();
            },
            [](const SegnaliDocumento& t) { return t.cella(1, 6) + " / " + t.testoDi("Text_Preventivo"); },
            [](const Programma& p) { return daTesto(testo(p.computo.Tronchi[1].Spessore)) + " / " + quota(p); }},
        CasoSegnale{
            "intestazione",
            [](Programma& p) {
                impostaIntestazione(p.computo, "Rossi", "Via Po 3");
                return nessuna();
            },
            [](const SegnaliDocumento& t) { return t.testoDi("Text_Cliente") + " / " + t.testoDi("Text_Cantiere"); },
            [](const Programma& p) { return daTesto(p.computo.Cliente + " / " + p.computo.Cantiere); }},
        CasoSegnale{"totali",
                    [](Programma& p) {
                        // The weight alone would leave the totals stale, so they are summed again
                        // and the bracketing is recomputed from the percentage before the view is
                        // compared.
                        p.computo.Tronchi[1].Peso = 1000;
                        sommaTotali(p.computo);
                        staffaggioDaPercentuale(p.computo);
                        return nessuna();
                    },
                    [](const SegnaliDocumento& t) {
                        return t.cella(1, 7) + " / " + t.testoDi("Text_Totale") + " / " + t.testoDi("Text_TotaleLordo");
                    },
                    [](const Programma& p) {
                        const Computo& c = p.computo;
                        return testoRegionale(c.Tronchi[1].Peso) + " / " + testoRegionale(c.Totale) + " / " +
                               testoRegionale(c.TotaleLordo);
                    }},
        CasoSegnale{"parametri",
                    [](Programma& p) {
                        // The percentage field is written with testoVirgola and the bracketing
                        // with testoRegionale, so the expected text uses both.
                        cambiaPercentuale(p.computo, 12.5);
                        return nessuna();
                    },
                    [](const SegnaliDocumento& t) {
                        return t.testoDi("Text_Percentuale") + " / " + t.testoDi("Text_Staffaggio");
                    },
                    [](const Programma& p) {
                        return testoVirgola(p.computo.Percentuale) + " / " + testoRegionale(p.computo.Staffaggio);
                    }},
        CasoSegnale{"ditta",
                    [](Programma& p) {
                        // A round trip through FileParametri: the parameters in use are read out,
                        // only the company is changed, and they are applied back to both the
                        // constants and the estimate.
                        FileParametri parametri = parametriDi(p.costanti, p.computo);
                        parametri.Societa = "Lattonerie Bianchi";
                        applicaParametri(parametri, p.costanti, p.computo);
                        return nessuna();
                    },
                    [](const SegnaliDocumento& t) { return t.testoDi("Text_Società"); },
                    [](const Programma& p) { return daTesto(p.computo.Societa); }},
        CasoSegnale{"prezzi",
                    [](Programma& p) {
                        Prezzi prezzi = p.prezzi;
                        // The check that the view changed requires the new prices of these two
                        // classes to affect the quote.
                        prezzi.Lamiera6 = prezzi.Lamiera8 = 7 * UnitaPrezzi;
                        accettaPrezzi(p, prezzi);
                        return nessuna();
                    },
                    [](const SegnaliDocumento& t) { return t.testoDi("Text_Preventivo"); }, quota}),
    [](const auto& info) { return std::string(info.param.nome); });

// A new or an opened estimate takes the place of the one shown, whole, with nothing to save.
TEST_F(SegnaliDocumento, AnotherEstimateReplacesTheOneShown) {
    // A new estimate with empty prices shows no rows and a total of "0", and it has nothing to
    // save.
    documento().nuovo(parametriInUso(), Prezzi{}, "01/02/2027");
    EXPECT_EQ(righe(), 0);
    EXPECT_EQ(testoDi("Text_Totale"), "0");
    EXPECT_FALSE(finestra->isWindowModified());

    // On success the result holds a RisultatoCalcolo. The opened estimate shows its last row as
    // chosen, starts with an empty history, and leaves the main window disabled.
    const auto esito = documento().apri(inCartella("segnali.qtv"), [] { return Prezzi{}; });
    ASSERT_TRUE(std::holds_alternative<RisultatoCalcolo>(esito));
    EXPECT_EQ(righe(), 2);
    EXPECT_EQ(rigaCorrente(), 2);
    EXPECT_EQ(cella(2, 1), "600");
    EXPECT_FALSE(documento().storia()->canUndo());
    EXPECT_FALSE(finestra->isEnabled());
}

// Saved, the estimate has nothing left to save; a change after it has, and undoing the change takes it back.
TEST_F(SegnaliDocumento, TheSavedStateFollowsTheHistory) {
    documento().esegui(QStringLiteral("Cliente"), [](Programma& p) { p.computo.Cliente = "Rossi"; });
    ASSERT_TRUE(finestra->isWindowModified());
    // Marks the present step as the saved one, so the star goes away without touching the history.
    documento().salvato(inCartella("segnali.qtv"));
    EXPECT_FALSE(finestra->isWindowModified());
    EXPECT_FALSE(documento().modificato());
    // Undo leaves the saved step, so the window is modified again; redo comes back to it and the
    // star goes.
    documento().storia()->undo();
    EXPECT_TRUE(finestra->isWindowModified());
    EXPECT_EQ(testoDi("Text_Cliente"), "");
    documento().storia()->redo();
    EXPECT_FALSE(finestra->isWindowModified());
    EXPECT_EQ(testoDi("Text_Cliente"), "Rossi");
}

// A change that changes nothing is no step; steps of one serie make one, and one that comes back to where it started
// is none.
TEST_F(SegnaliDocumento, StepsOfOneSerieMakeOne) {
    const int passi = documento().storia()->count();
    // Assigning the client to itself changes nothing, so no step is added.
    documento().esegui(QStringLiteral("Niente"), [](Programma& p) { p.computo.Cliente = p.computo.Cliente; });
    EXPECT_EQ(documento().storia()->count(), passi);

    // Changes made under one series number merge into a single step. Undoing it returns to "1",
    // the percentage shown before the series began.
    const int serie = documento().nuovaSerie();
    for (double percentuale : {2.0, 2.5, 25.0})
        documento().esegui(
            QStringLiteral("Percentuale"), [=](Programma& p) { cambiaPercentuale(p.computo, percentuale); }, serie);
    EXPECT_EQ(documento().storia()->count(), passi + 1);
    EXPECT_EQ(testoDi("Text_Percentuale"), "25");
    documento().storia()->undo();
    EXPECT_EQ(testoDi("Text_Percentuale"), "1");
    documento().storia()->redo();

    // This series goes 25 → 3 → 25, ending where it started, so it leaves no step and the count
    // stays at passi + 1.
    const int indietro = documento().nuovaSerie();
    for (double percentuale : {3.0, 25.0})
        documento().esegui(
            QStringLiteral("Percentuale"), [=](Programma& p) { cambiaPercentuale(p.computo, percentuale); }, indietro);
    EXPECT_EQ(documento().storia()->count(), passi + 1);
    EXPECT_EQ(testoDi("Text_Percentuale"), "25");
}

} // namespace
} // namespace quintavo
