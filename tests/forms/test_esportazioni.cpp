// SPDX-License-Identifier: GPL-3.0-or-later
#include "computation/pezzi_speciali.h"
#include "core/pezzi_esempio.h"
#include "fixtures.h"
#include "testo_pdf.h"
#include "formats/esportazione_csv.h"
#include "officina/dxf_sviluppi.h"
#include "workbook/cartella_computo.h"

#include <QFileInfo>
#include <QMenu>

namespace quintavo {
namespace {

using test::circolare;
using test::rettangolare;

// The dialogs answer as in every window test, and also keep the path they were opened on.
class Esportazione : public test::FinestraPrincipale {
protected:
    void SetUp() override {
        FinestraPrincipale::SetUp();
        // The chooser records every dialog kind it is asked for and returns the next queued
        // answer, or an empty string, read as a cancel, once the queue is exhausted.
        setFileChooser([this](QWidget*, DialogoFile dialogo, const QString& iniziale) {
            dialoghi.push_back(dialogo);
            proposto = iniziale;
            return risposte.isEmpty() ? QString() : risposte.takeFirst();
        });
    }

    // The export of the menu item, with the name the user would pick; an empty name cancels the dialog.
    void esporta(const char* voce, const QString& scelta) {
        // Queued before the item runs so the chooser finds it when the export opens its dialog.
        risposte << scelta;
        esegui(voce);
    }

    // Overwritten by each dialog, so it holds the starting path of the latest one.
    QString proposto;
};

// The two exports of the File menu, which behave alike but for what they write.
struct TipoEsportazione {
    // Object name of the File menu action that runs this export.
    const char* voce;
    // Menu text including the & that marks the keyboard mnemonic.
    const char* testo;
    DialogoFile dialogo;
    // Extension with its leading dot; instance names skip the dot, giving csv and xlsx.
    const char* estensione;
    // What the export writes for the estimate in force; the workbook goes through a file in the folder given.
    QByteArray (*atteso)(const Programma& programma, const QString& cartella);
};

// The folder is ignored because the CSV is built entirely in memory.
QByteArray csvAtteso(const Programma& programma, const QString&) {
    return QByteArray::fromStdString(esportaCsv(programma.computo, programma.prezzi));
}

// The expected workbook is written to a file of its own, read back and removed, so the folder
// keeps only what the export itself wrote; the byte comparison therefore needs two writes of one
// estimate to give equal bytes.
QByteArray cartellaAttesa(const Programma& programma, const QString& cartella) {
    const QString file = QDir(cartella).filePath("attesa.xlsx");
    // The test fails if scriviCartellaLavoro returns a true value.
    EXPECT_FALSE(scriviCartellaLavoro(file.toStdString(), programma.computo, programma.prezzi));
    const QByteArray bytes = test::contenutoFile(file);
    QFile::remove(file);
    return bytes;
}

// Each TEST_P below runs once per row of this table, once for CSV and once for Excel.
const TipoEsportazione Esportazioni[] = {
    {"mnuFileEsportaCSV", "Es&porta CSV...", DialogoFile::EsportaCsv, ".csv", csvAtteso},
    {"mnuFileEsportaExcel", "Esporta E&xcel...", DialogoFile::EsportaExcel, ".xlsx", cartellaAttesa},
};

class OgniEsportazione : public Esportazione, public ::testing::WithParamInterface<TipoEsportazione> {
protected:
    void esporta(const QString& scelta) { Esportazione::esporta(GetParam().voce, scelta); }
    // For the CSV row, conEstensione("stima") gives the test folder's stima with .csv appended.
    QString conEstensione(const char* nome) const { return inCartella(nome) + GetParam().estensione; }
};

INSTANTIATE_TEST_SUITE_P(FileMenu, OgniEsportazione, ::testing::ValuesIn(Esportazioni),
                         [](const auto& info) { return std::string(info.param.estensione + 1); });

TEST_P(OgniEsportazione, WritesWhatTheExportGivesForTheEstimate) {
    aggiungiTronco(rettangolare(500, 300, 1.5, "F", "S"));
    aggiungiTronco(circolare(250, 2.5, "N", "S"));
    casella("Text_Cantiere")->setText("Città alta");
    // The name is chosen without an extension, so the file expected on disk is stima followed by
    // the row's extension.
    esporta(inCartella("stima"));
    ASSERT_TRUE(messaggi.isEmpty()) << messaggi.join('\n').toStdString();
    EXPECT_EQ(dialoghi, std::vector<DialogoFile>{GetParam().dialogo});
    EXPECT_EQ(programma().computo.Cantiere, "Città alta");
    const QByteArray scritto = test::contenutoFile(conEstensione("stima"));
    // Guards the comparison below, which would also pass if the export wrote nothing and the
    // expected bytes came out empty.
    EXPECT_FALSE(scritto.isEmpty());
    // The expected bytes are produced after the export, from the same estimate and prices.
    EXPECT_EQ(scritto, GetParam().atteso(programma(), cartella.path()));
    // Exporting is no save: the estimate keeps its name and the window its title.
    EXPECT_EQ(programma().computo.NomeFile, "Senza Nome.qtv");
    EXPECT_FALSE(finestra->windowTitle().contains("stima"));
}

// An export never writes anything but a file of its own kind, so it cannot replace the estimate's own file.
TEST_P(OgniEsportazione, NameGetsTheExtensionUnlessItHasIt) {
    aggiungiTronco(rettangolare(500, 300, 1.5, "F", "S"));
    const QString estensione = GetParam().estensione;
    const struct {
        QString scelto, scritto;
    } casi[] = {{"a", "a" + estensione},
                {"b" + estensione.toUpper(), "b" + estensione.toUpper()},
                {"c.qtv", "c.qtv" + estensione},
                {"d" + estensione + ".txt", "d" + estensione + ".txt" + estensione}};
    for (const auto& caso : casi) {
        esporta(inCartella("") + caso.scelto);
        EXPECT_TRUE(QFileInfo::exists(inCartella("") + caso.scritto)) << caso.scelto.toStdString();
    }
    // The name typed as the estimate's own kind must never be written as chosen.
    EXPECT_FALSE(QFileInfo::exists(inCartella("c.qtv")));
    EXPECT_TRUE(messaggi.isEmpty()) << messaggi.join('\n').toStdString();
}

TEST_P(OgniEsportazione, ProposesTheEstimatesNameInItsFolder) {
    aggiungiTronco(rettangolare(500, 300, 1.5, "F", "S"));
    esporta(QString());
    EXPECT_EQ(proposto, QString());
    salvaConNome(inCartella("stima.qtv"));
    esporta(QString());
    // Once saved as stima.qtv, the dialog starts at stima with the row's extension in the same
    // folder.
    EXPECT_EQ(proposto, conEstensione("stima"));
}

TEST_P(OgniEsportazione, CancelWritesNothingAndSaysNothing) {
    aggiungiTronco(rettangolare(500, 300, 1.5, "F", "S"));
    const QStringList prima = QDir(cartella.path()).entryList(QDir::Files);
    esporta(QString());
    EXPECT_EQ(QDir(cartella.path()).entryList(QDir::Files), prima);
    EXPECT_TRUE(messaggi.isEmpty());
}

TEST_P(OgniEsportazione, FailureIsReported) {
    aggiungiTronco(rettangolare(500, 300, 1.5, "F", "S"));
    // The extension is appended after the missing subfolder, for example manca/stima.xlsx.
    const QString percorso = conEstensione("manca/stima");
    esporta(percorso);
    ASSERT_EQ(messaggi.size(), 1);
    EXPECT_EQ(messaggi[0], "Impossibile esportare il computo nel file " + QDir::toNativeSeparators(percorso) +
                               ": la cartella " + QDir::toNativeSeparators(inCartella("manca")) + " non esiste.");
    EXPECT_FALSE(QFileInfo::exists(percorso));
}

TEST_P(OgniEsportazione, ItemFollowsTheSectionCommands) {
    QAction* esporta = voce(GetParam().voce);
    EXPECT_EQ(esporta->text(), GetParam().testo);
    EXPECT_FALSE(esporta->isEnabled());
    aggiungiTronco(rettangolare(500, 300, 1.5, "F", "S"));
    EXPECT_TRUE(esporta->isEnabled());
    salvaConNome(inCartella("stima.qtv"));
    esegui("mnuTroncoElimina");
    // Removing the only section disables the item, even though the estimate now has a file.
    EXPECT_FALSE(esporta->isEnabled());
    apri(inCartella("stima.qtv"));
    EXPECT_TRUE(esporta->isEnabled());
    esegui("munFileNuovo");
    EXPECT_FALSE(esporta->isEnabled());
}

// Only the CSV output is plain text that can be searched for quoted fields, so this check stays
// outside the shared suite.
TEST_F(Esportazione, CsvHasTheClientAndSiteAsTyped) {
    aggiungiTronco(rettangolare(500, 300, 1.5, "F", "S"));
    QTest::keyClicks(casella("Text_Cliente"), "Rossi \"Il Grande\"; S.p.A.");
    casella("Text_Cantiere")->setText("Città alta"); // typing knows no accented keys
    esporta("mnuFileEsportaCSV", inCartella("stima.csv"));
    ASSERT_TRUE(messaggi.isEmpty()) << messaggi.join('\n').toStdString();
    EXPECT_EQ(programma().computo.Cliente, "Rossi \"Il Grande\"; S.p.A.");
    EXPECT_TRUE(test::contenutoFile(inCartella("stima.csv"))
                    .contains("\"Cliente\";\"Rossi \"\"Il Grande\"\"; S.p.A.\"\r\n\"Cantiere\";\"Città alta\"\r\n"));
}

TEST_F(Esportazione, ExcelItemIsRightUnderTheCsvOne) {
    const QList<QAction*> voci = trova<QMenu>("mnuFile")->actions();
    const auto csv = voci.indexOf(voce("mnuFileEsportaCSV"));
    ASSERT_GE(csv, 0);
    // value() returns a null pointer past the end, so a CSV item last in the menu fails the check
    // instead of reading out of range.
    EXPECT_EQ(voci.value(csv + 1), voce("mnuFileEsportaExcel"));
}

// The flat patterns from the File menu: at full size in a PDF of the rows chosen when several are, of all of them
// otherwise, and as a DXF file for each row of a fitting in the folder chosen. An estimate without fittings says so
// and opens no dialog.
TEST_F(Esportazione, TheFlatPatternsGoToAPdfAndToDxfFiles) {
    // A single section with no fitting, so both flat-pattern items must refuse before opening any
    // dialog.
    aggiungiTronco(rettangolare(500, 300, 2, "B", "N"));
    for (const char* voce : {"mnuFileSviluppi", "mnuFileSviluppiDxf"}) {
        esegui(voce);
        ASSERT_EQ(messaggi.size(), 1) << voce;
        EXPECT_EQ(messaggi.takeFirst(), QStringLiteral("Il computo non ha pezzi speciali da sviluppare."));
    }
    EXPECT_TRUE(dialoghi.empty());

    // Tronchi[2] becomes a curve and Tronchi[3] a cap, and the count rises to 3, so the estimate
    // has exactly two fittings.
    cambia([](Programma& p) {
        impostaPezzo(p.computo.Tronchi[2], pezzi_esempio::curvaR);
        impostaPezzo(p.computo.Tronchi[3], pezzi_esempio::tappoC);
        p.computo.NumTronchi = 3;
    });
    // Nothing is selected yet, so the PDF must hold every fitting.
    esporta("mnuFileSviluppi", inCartella("tutti.pdf"));
    ASSERT_FALSE(dialoghi.empty()) << messaggi.join('\n').toStdString();
    EXPECT_EQ(dialoghi.back(), DialogoFile::SalvaPdf);
    const QString tutti = test::testoPdf(inCartella("tutti.pdf"));
    EXPECT_TRUE(tutti.contains(QStringLiteral("Curva rettangolare")) &&
                tutti.contains(QStringLiteral("Tappo circolare")));
    // Rows 1 and 3 are chosen: the cap is among them and the curve is not, and since two rows are
    // chosen the PDF covers only the chosen rows.
    griglia()->scegliRighe({1, 3});
    esporta("mnuFileSviluppi", inCartella("scelti.pdf"));
    const QString scelti = test::testoPdf(inCartella("scelti.pdf"));
    EXPECT_FALSE(scelti.contains(QStringLiteral("Curva rettangolare")));
    EXPECT_TRUE(scelti.contains(QStringLiteral("Tappo circolare")));

    // The folder dialog answers with a path, and the folder must exist for the files to be written
    // into it.
    QDir().mkpath(inCartella("dxf"));
    esporta("mnuFileSviluppiDxf", inCartella("dxf"));
    ASSERT_FALSE(dialoghi.empty());
    EXPECT_EQ(dialoghi.back(), DialogoFile::CartellaDxf);
    // The expected files come from the same estimate: one per fitting row, two in all.
    const std::vector<FileDxf> attesi = fileDxfSviluppi(programma().computo);
    ASSERT_EQ(attesi.size(), 2u);
    // Exactly two files in the folder means the export wrote nothing beyond the expected ones.
    EXPECT_EQ(QDir(inCartella("dxf")).entryList(QDir::Files).size(), 2);
    for (const FileDxf& f : attesi)
        EXPECT_EQ(test::contenutoFile(QDir(inCartella("dxf")).filePath(QString::fromStdString(f.nome))),
                  QByteArray::fromStdString(f.bytes));
    // The second and later runs must leave no message, unlike the two refusals taken off the list
    // above.
    EXPECT_TRUE(messaggi.isEmpty()) << messaggi.join('\n').toStdString();
}

} // namespace
} // namespace quintavo
