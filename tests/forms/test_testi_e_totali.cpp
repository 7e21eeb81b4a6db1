// SPDX-License-Identifier: GPL-3.0-or-later
#include "fixtures.h"
#include "formats/file_computo.h"
#include "forms/widgets/grid.h"

#include <functional>
#include <QFileInfo>
#include <QPushButton>

namespace quintavo {
namespace {

using test::lasciaScorrereEventi;
using test::rettangolare;

class TestiSalvati : public test::FinestraPrincipale {
protected:
    // The section editor's OK, in the editor the last command opened.
    void okNellEditor() {
        lasciaScorrereEventi();
        QWidget* editor = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName().startsWith("Tronco") && w->isVisible())
                editor = w;
        ASSERT_NE(editor, nullptr);
        QTest::mouseClick(editor->findChild<QPushButton*>("Command_OK"), Qt::LeftButton);
        lasciaScorrereEventi();
    }
};

constexpr const char* Trattoria = "Trattoria \"Da Nennè\", Cefalù";
constexpr const char* TrattoriaSalvata = "Trattoria \u201CDa Nennè\u201D, Cefalù";
constexpr const char* DomandaVirgolette = "Le virgolette «\"» non possono essere salvate nel file computo e "
                                          "diventerebbero «\u201C» e «\u201D». Salvare comunque?";

// A double quote in any text of the estimate is asked about at saving, with the typographic quotes that stand for
// it; "No" writes nothing, "Sì" writes a file that opens again with the stand-ins.
TEST_F(TestiSalvati, ADoubleQuoteIsAskedAboutAndItsStandInOpensAgain) {
    const struct {
        const char* nome;
        const char* casella; // the box the text is typed in, or nothing for a text of the estimate's own
        std::function<std::string&(Programma&)> testo;
    } casi[] = {
        {"cliente", "Text_Cliente", [](Programma& p) -> std::string& { return p.computo.Cliente; }},
        {"cantiere", "Text_Cantiere", [](Programma& p) -> std::string& { return p.computo.Cantiere; }},
        {"ditta", nullptr, [](Programma& p) -> std::string& { return p.computo.Societa; }},
        {"spessore", nullptr, [](Programma& p) -> std::string& { return *p.computo.Tronchi[1].Spessore; }},
    };
    for (const auto& caso : casi) {
        esegui("munFileNuovo");
        aggiungiTronco(rettangolare(500, 300, 1.5, "F", "S"));
        if (caso.casella)
            casella(caso.casella)->setText(QString::fromUtf8(Trattoria));
        else
            cambia([&](Programma& p) { caso.testo(p) = Trattoria; });
        const QString percorso = inCartella("trattoria.qtv");
        QFile::remove(percorso);

        domande.clear();
        risposteDomande << Risposta::No;
        salvaConNome(percorso);
        EXPECT_EQ(domande, QStringList{DomandaVirgolette}) << caso.nome;
        EXPECT_FALSE(QFileInfo::exists(percorso)) << caso.nome;

        domande.clear();
        risposteDomande << Risposta::Si;
        salvaConNome(percorso);
        EXPECT_EQ(domande, QStringList{DomandaVirgolette}) << caso.nome;
        ASSERT_TRUE(QFileInfo::exists(percorso)) << caso.nome;
        esegui("munFileNuovo");
        apri(percorso);
        const auto aperto = std::make_unique<Programma>(programma());
        EXPECT_EQ(caso.testo(*aperto), TrattoriaSalvata) << caso.nome;
        EXPECT_TRUE(messaggi.isEmpty()) << messaggi.join('\n').toStdString();
    }
}

// A file saved as UTF-8 by an editor keeps the characters windows-1252 lacks whole in memory: the window shows
// them, and the save is the one place that asks about them.
TEST_F(TestiSalvati, AUtf8FileKeepsItsCharactersUntilTheSaveAsksAboutThem) {
    aggiungiTronco(rettangolare(500, 300, 1.5, "F", "S"));
    casella("Text_Cantiere")->setText("Cantiere Lodz");
    salvaConNome(inCartella("lodz.qtv"));
    const QByteArray cp1252 = test::contenutoFile(inCartella("lodz.qtv"));
    cartella.scrivi("utf8.qtv", "\xEF\xBB\xBF" + QByteArray(cp1252).replace("Lodz", "\xC5\x81\xC3\xB3\x64\xC5\xBA"));

    apri(inCartella("utf8.qtv"));
    ASSERT_TRUE(messaggi.isEmpty()) << messaggi.join('\n').toStdString();
    EXPECT_EQ(programma().computo.Cantiere, "Cantiere Łódź");
    EXPECT_EQ(testo("Text_Cantiere"), "Cantiere Łódź");

    domande.clear();
    risposteDomande << Risposta::Si;
    esegui("mnuFileSalva");
    EXPECT_EQ(domande, QStringList{"I caratteri «Ł» «ź» non possono essere salvati nel file computo e diventerebbero "
                                   "«?». Salvare comunque?"});
    EXPECT_TRUE(test::contenutoFile(inCartella("utf8.qtv"))
                    .contains("Cantiere ?\xF3"
                              "d?"));
}

// Every section value is a whole number of tenths, and so is every total, on the screen and in the file.
TEST_F(TestiSalvati, TotalsAreTenthsOnTheScreenAndInTheFile) {
    for (int n = 0; n < 28; ++n) {
        Tronco t = rettangolare(500, 300, 1.5, "B", "N");
        aggiungiTronco(t);
    }
    // As the estimate of a file written with those weights.
    cambia([](Programma& p) {
        Computo& c = p.computo;
        for (int n = 1; n <= 28; ++n)
            c.Tronchi[n].Peso = 3.3;
        sommaTotali(c);
        staffaggioDaPercentuale(c);
    });
    EXPECT_EQ(testo("Text_Totale"), "92,4");
    EXPECT_EQ(testo("Text_TotaleLordo"), "93,4");
    salvaConNome(inCartella("ventotto.qtv"));
    EXPECT_TRUE(test::contenutoFile(inCartella("ventotto.qtv")).contains(",28,92.4,")) << "the header record";
}

// After a command on a row the grid stays there: on the changed row, on the new one, on the one that took the
// deleted one's place.
TEST_F(TestiSalvati, TheGridKeepsItsPlace) {
    for (int n = 0; n < 20; ++n)
        aggiungiTronco(rettangolare(500 + n, 300, 1.5, "B", "N"));
    griglia()->impostaRigaCorrente(14);
    esegui("mnuTroncoModifica");
    okNellEditor();
    EXPECT_EQ(griglia()->rigaCorrente(), 14);

    griglia()->impostaRigaCorrente(5);
    esegui("mnuTroncoElimina");
    EXPECT_EQ(griglia()->rigaCorrente(), 5);
    EXPECT_EQ(griglia()->testo(5, 1), "505");

    griglia()->impostaRigaCorrente(3);
    trova<QPushButton>("Command_NuovoRettangolare")->click();
    okNellEditor();
    EXPECT_EQ(griglia()->rigaCorrente(), 20);
}

} // namespace
} // namespace quintavo
