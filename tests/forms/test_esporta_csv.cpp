// SPDX-License-Identifier: GPL-3.0-or-later
#include "fixtures.h"
#include "formats/esportazione_csv.h"

#include <QFileInfo>

namespace quintavo {
namespace {

using test::circolare;
using test::rettangolare;

// The dialogs answer as in every window test, and also keep the path they were opened on.
class EsportaCsv : public test::FinestraPrincipale {
protected:
    void SetUp() override {
        FinestraPrincipale::SetUp();
        setFileChooser([this](QWidget*, DialogoFile dialogo, const QString& iniziale) {
            dialoghi.push_back(dialogo);
            proposto = iniziale;
            return risposte.isEmpty() ? QString() : risposte.takeFirst();
        });
    }

    // The export, with the name the user would pick; an empty name cancels the dialog.
    void esporta(const QString& scelta) {
        // The answer is queued before the item runs because the chooser takes it from the front of
        // the queue while the export is running; an empty string makes the chooser report a
        // cancel.
        risposte << scelta;
        esegui("mnuFileEsportaCSV");
    }

    // Holds the starting path of the most recent dialog only, since each dialog overwrites it; an
    // empty value means the dialog suggested nothing.
    QString proposto;
};

TEST_F(EsportaCsv, WritesTheEstimateWithTheClientAndSiteAsTyped) {
    aggiungiTronco(rettangolare(500, 300, 1.5, "F", "S"));
    aggiungiTronco(circolare(250, 2.5, "N", "S"));
    // Typed through the field so the name reaches the estimate by the same editing path a user
    // takes; its quotes and semicolon exercise CSV quoting.
    QTest::keyClicks(casella("Text_Cliente"), "Rossi \"Il Grande\"; S.p.A.");
    casella("Text_Cantiere")->setText("Città alta"); // typing knows no accented keys

    esporta(inCartella("stima.csv"));
    ASSERT_TRUE(messaggi.isEmpty()) << messaggi.join('\n').toStdString();
    EXPECT_EQ(dialoghi, std::vector<DialogoFile>{DialogoFile::EsportaCsv});
    EXPECT_EQ(programma().computo.Cliente, "Rossi \"Il Grande\"; S.p.A.");
    const QByteArray bytes = test::contenutoFile(inCartella("stima.csv"));
    // The whole file must equal what esportaCsv builds from the estimate and prices in force, so
    // the window adds, drops or reorders nothing.
    EXPECT_EQ(bytes.toStdString(), quintavo::esportaCsv(programma().computo, programma().prezzi));
    // Worked quoting: the field is wrapped in quotes and each inner quote is doubled, so Rossi "Il
    // Grande"; S.p.A. becomes "Rossi ""Il Grande""; S.p.A.", with ; between fields and \r\n ending
    // each row.
    EXPECT_TRUE(bytes.contains("\"Cliente\";\"Rossi \"\"Il Grande\"\"; S.p.A.\"\r\n\"Cantiere\";\"Città alta\"\r\n"));
    // Exporting is no save: the estimate keeps its name and the window its title.
    EXPECT_EQ(programma().computo.NomeFile, "Senza Nome.qtv");
    EXPECT_FALSE(finestra->windowTitle().contains("stima"));
}

// The export never writes anything but a .csv file, so it cannot replace the estimate's own file.
TEST_F(EsportaCsv, NameGetsTheCsvExtensionUnlessItHasIt) {
    aggiungiTronco(rettangolare(500, 300, 1.5, "F", "S"));
    const struct {
        const char* scelto;
        const char* scritto;
    } casi[] = {{"a", "a.csv"}, {"b.CSV", "b.CSV"}, {"c.qtv", "c.qtv.csv"}, {"d.csv.txt", "d.csv.txt.csv"}};
    for (const auto& caso : casi) {
        esporta(inCartella(caso.scelto));
        EXPECT_TRUE(QFileInfo::exists(inCartella(caso.scritto))) << caso.scelto;
    }
    // The name typed as the estimate's own kind must not be created at all.
    EXPECT_FALSE(QFileInfo::exists(inCartella("c.qtv")));
    EXPECT_TRUE(messaggi.isEmpty()) << messaggi.join('\n').toStdString();
}

TEST_F(EsportaCsv, ProposesTheEstimatesNameInItsFolder) {
    aggiungiTronco(rettangolare(500, 300, 1.5, "F", "S"));
    esporta(QString());
    // An estimate never saved has no name to offer, so the dialog starts empty.
    EXPECT_EQ(proposto, QString());
    salvaConNome(inCartella("stima.qtv"));
    esporta(QString());
    // After a save as stima.qtv, the suggestion is the same folder and base name with .csv in
    // place of .qtv.
    EXPECT_EQ(proposto, inCartella("stima.csv"));
}

TEST_F(EsportaCsv, CancelWritesNothingAndSaysNothing) {
    aggiungiTronco(rettangolare(500, 300, 1.5, "F", "S"));
    // The folder listing is taken before the cancelled export so that any file it might leave
    // behind shows up as a difference.
    const QStringList prima = QDir(cartella.path()).entryList(QDir::Files);
    esporta(QString());
    EXPECT_EQ(QDir(cartella.path()).entryList(QDir::Files), prima);
    EXPECT_TRUE(messaggi.isEmpty());
}

TEST_F(EsportaCsv, FailureIsReported) {
    aggiungiTronco(rettangolare(500, 300, 1.5, "F", "S"));
    // The subfolder manca is never created, so the write must fail.
    const QString percorso = inCartella("manca/stima.csv");
    esporta(percorso);
    ASSERT_EQ(messaggi.size(), 1);
    // The message names both the file and the missing folder, each with the platform's native
    // separators.
    EXPECT_EQ(messaggi[0], "Impossibile esportare il computo nel file " + QDir::toNativeSeparators(percorso) +
                               ": la cartella " + QDir::toNativeSeparators(inCartella("manca")) + " non esiste.");
    // A failed export must leave no partial file behind.
    EXPECT_FALSE(QFileInfo::exists(percorso));
}

TEST_F(EsportaCsv, ItemFollowsTheSectionCommands) {
    QAction* esportaCsv = voce("mnuFileEsportaCSV");
    EXPECT_EQ(esportaCsv->text(), "Es&porta CSV...");
    // With no sections in the estimate the item is disabled; it follows the section count, not
    // whether the estimate has a file.
    EXPECT_FALSE(esportaCsv->isEnabled());
    aggiungiTronco(rettangolare(500, 300, 1.5, "F", "S"));
    EXPECT_TRUE(esportaCsv->isEnabled());
    salvaConNome(inCartella("stima.qtv"));
    // Deleting the only section disables the item again, even though the estimate now has a file
    // on disk.
    esegui("mnuTroncoElimina");
    EXPECT_FALSE(esportaCsv->isEnabled());
    // Reopening the saved file brings its section back, and with it the item.
    apri(inCartella("stima.qtv"));
    EXPECT_TRUE(esportaCsv->isEnabled());
    esegui("munFileNuovo");
    EXPECT_FALSE(esportaCsv->isEnabled());
}

} // namespace
} // namespace quintavo
