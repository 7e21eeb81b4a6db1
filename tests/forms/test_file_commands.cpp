// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/numbers.h"
#include "fixtures.h"
#include "formats/esportazione_csv.h"
#include "formats/file_computo.h"
#include "forms/widgets/number_texts.h"

#include <QFileInfo>
#include <QLabel>

namespace quintavo {
namespace {

using test::circolare;
using test::rettangolare;

QString titoloSalvato(const QString& percorso) {
    return "Quintavo - [ p.i. Arvenno ] - ( " + QDir::toNativeSeparators(percorso) + " )";
}

QStringList righeGriglia(const Grid* griglia) {
    QStringList righe;
    for (int r = 1; r <= griglia->righe(); ++r) {
        QStringList campi;
        for (int colonna = 0; colonna < griglia->model()->columnCount(); ++colonna)
            campi << griglia->testo(r, colonna);
        righe << campi.join('\t');
    }
    return righe;
}

class ComandiFile : public test::FinestraPrincipale {
protected:
    void aggiungiQualcheTronco() {
        aggiungiTronco(rettangolare(500, 300, 1.5, "F", "S"));
        aggiungiTronco(circolare(250, 2.5, "N", "S"));
        aggiungiTronco(rettangolare(1200, 800, 3, "B", "N"));
        aggiungiTronco(circolare(1000, 1.2, "F", "N"));
    }
};

// Save as, a different COSTANTI.INI, a new estimate, then open: the estimate and its parameters come back as
// they were saved, whatever the parameter file beside the program holds by then.
TEST_F(ComandiFile, SaveAsThenOpenRestoresEveryStoredField) {
    aggiungiQualcheTronco();
    QTest::keyClicks(casella("Text_Cliente"), "Rossi & figli");
    QTest::keyClicks(casella("Text_Cantiere"), "Ospedale, padiglione B");
    // Selecting first makes the typed text replace the percentage already in the box instead of
    // being added to it.
    casella("Text_Percentuale")->selectAll();
    QTest::keyClicks(casella("Text_Percentuale"), "2.5");
    // PesoBulloni is changed straight in memory so the restored constants can be told apart from
    // those in the INI file. Indice is set to the last section, and the open is expected to bring
    // back that same 4.
    cambia([](Programma& p) {
        p.costanti.PesoBulloni = 0.75;
        impostaRicorrenti(p.computo, {600, 400, 315, 2});
        p.computo.Indice = p.computo.NumTronchi;
    });

    const auto salvato = std::make_unique<Computo>(programma().computo);
    const Costanti costantiSalvate = programma().costanti;
    const QStringList righeSalvate = righeGriglia(griglia());
    salvaConNome(inCartella("stima.qtv"));
    ASSERT_TRUE(QFileInfo::exists(inCartella("stima.qtv")));
    // On failure, the collected messages are printed so the cause is visible.
    ASSERT_TRUE(messaggi.isEmpty()) << messaggi.join('\n').toStdString();

    // The parameter file beside the program is rewritten with different values. The New at 66
    // picks them up, as the check on Peso6 shows. So any constant equal to costantiSalvate after
    // the open can only have come from stima.qtv.
    cartella.scrivi("COSTANTI.INI", "9,9,9,9,9,9,9,9,9,9,9\r\n1,2,3,4,5,6,7,8\r\n1,2,3,4,5,6,7\r\n"
                                    "1,2,3,4,5,6,1,2,3,4,5,6,1,2,3,4,5,6\r\n1,1,1,1,9\r\n\"Altra ditta\"\r\n");
    esegui("munFileNuovo");
    ASSERT_EQ(programma().costanti.Peso6, 9);
    apri(inCartella("stima.qtv"));
    ASSERT_TRUE(messaggi.isEmpty()) << messaggi.join('\n').toStdString();

    const Computo& c = programma().computo;
    EXPECT_EQ(programma().costanti, costantiSalvate);
    EXPECT_EQ(ricorrentiDi(c), (Ricorrenti{600, 400, 315, 2}));
    EXPECT_EQ(c.Cliente, "Rossi & figli");
    EXPECT_EQ(c.Cantiere, "Ospedale, padiglione B");
    // Data and Societa were never typed, so they are compared with the saved copy rather than with
    // fixed text.
    EXPECT_EQ(c.Data, salvato->Data);
    EXPECT_EQ(c.Societa, salvato->Societa);
    // NomeFile holds just the file name, without the folder.
    EXPECT_EQ(c.NomeFile, "stima.qtv");
    EXPECT_EQ(c.Percentuale, 2.5);
    EXPECT_EQ(c.NumTronchi, 4);
    EXPECT_EQ(c.Totale, salvato->Totale);
    EXPECT_EQ(c.TotaleIsolamento, salvato->TotaleIsolamento);
    EXPECT_EQ(c.TotaleIsoExt, salvato->TotaleIsoExt);
    EXPECT_EQ(c.Staffaggio, salvato->Staffaggio);
    EXPECT_EQ(c.TotaleLordo, salvato->TotaleLordo);
    EXPECT_EQ(c.Indice, 4);
    for (int n = 1; n <= 4; ++n)
        EXPECT_EQ(c.Tronchi[n], salvato->Tronchi[n]) << "tronco " << n;

    EXPECT_EQ(righeGriglia(griglia()), righeSalvate);
    EXPECT_EQ(griglia()->rigaCorrente(), 4);
    EXPECT_EQ(testo("Text_Cliente"), "Rossi & figli");
    EXPECT_EQ(testo("Text_Cantiere"), "Ospedale, padiglione B");
    // "2.5" was typed with a dot; once reopened, the box shows the regional decimal comma.
    EXPECT_EQ(testo("Text_Percentuale"), "2,5");
    EXPECT_EQ(testo("Text_TotaleLordo"), testoRegionale(salvato->TotaleLordo));
}

TEST_F(ComandiFile, TitlesAfterSaveAsSaveAndOpen) {
    aggiungiQualcheTronco();

    // No file of its own yet: Save asks for a name, as Save as does.
    risposte << inCartella("prima");
    esegui("mnuFileSalva");
    ASSERT_EQ(dialoghi, std::vector<DialogoFile>{DialogoFile::Salva});
    EXPECT_EQ(finestra->windowTitle(), titoloSalvato(inCartella("prima.qtv")));
    EXPECT_EQ(programma().computo.NomeFile, "prima.qtv");

    // Now it has one: Save writes there without asking, and takes the client typed since.
    QTest::keyClicks(casella("Text_Cliente"), "Bianchi");
    esegui("mnuFileSalva");
    EXPECT_EQ(dialoghi.size(), 1u);
    EXPECT_TRUE(test::contenutoFile(inCartella("prima.qtv")).contains("\"Bianchi\""));

    apri(inCartella("prima.qtv"));
    // After an open, the expected title lacks the "p.i. " that titoloSalvato puts before the name;
    // the Save at 117 brings it back.
    EXPECT_EQ(finestra->windowTitle(),
              "Quintavo - [ Arvenno ] - ( " + QDir::toNativeSeparators(inCartella("prima.qtv")) + " )");
    esegui("mnuFileSalva");
    // The second logged dialog belongs to the open at 114; the Save after it adds none.
    EXPECT_EQ(dialoghi.size(), 2u);
    EXPECT_EQ(finestra->windowTitle(), titoloSalvato(inCartella("prima.qtv")));

    // A new estimate has no file of its own again.
    esegui("munFileNuovo");
    aggiungiTronco(rettangolare(500, 300, 1.5, "F", "S"));
    risposte << inCartella("seconda.qtv");
    esegui("mnuFileSalva");
    EXPECT_EQ(dialoghi.back(), DialogoFile::Salva);
    EXPECT_EQ(finestra->windowTitle(), titoloSalvato(inCartella("seconda.qtv")));
    EXPECT_EQ(programma().computo.NomeFile, "seconda.qtv");
    EXPECT_TRUE(messaggi.isEmpty()) << messaggi.join('\n').toStdString();
}

// Names beyond the Windows ANSI code page, as a user may type them: saved, opened, shown in the title and in
// messages, exported, each unchanged.
TEST_F(ComandiFile, AccentedNamesAreSavedOpenedAndExportedUnchanged) {
    aggiungiQualcheTronco();
    // The characters are outside windows-1252, so a path that went through that code page would
    // come out changed.
    const QString stima = inCartella("Società Perù Łódź.qtv");
    salvaConNome(stima);
    ASSERT_TRUE(QFileInfo::exists(stima));
    esegui("munFileNuovo");
    apri(stima);
    ASSERT_TRUE(messaggi.isEmpty()) << messaggi.join('\n').toStdString();
    EXPECT_EQ(programma().computo.NumTronchi, 4);
    EXPECT_EQ(programma().computo.NomeFile, "Società Perù Łódź.qtv");
    EXPECT_EQ(finestra->windowTitle(), "Quintavo - [ Arvenno ] - ( " + QDir::toNativeSeparators(stima) + " )");

    risposte << inCartella("Società Perù Łódź.csv");
    esegui("mnuFileEsportaCSV");
    // The CSV on disk must match, byte for byte, what esportaCsv produces from the same estimate
    // and prices.
    EXPECT_EQ(test::contenutoFile(inCartella("Società Perù Łódź.csv")).toStdString(),
              esportaCsv(programma().computo, programma().prezzi));
    risposte << inCartella("Società Perù Łódź.xlsx");
    esegui("mnuFileEsportaExcel");
    // An .xlsx file is a zip archive, and zip files begin with the bytes "PK".
    EXPECT_TRUE(test::contenutoFile(inCartella("Società Perù Łódź.xlsx")).startsWith("PK"));

    // Opening a file that does not exist gives exactly one message, and it must name the full
    // native path unchanged.
    apri(inCartella("Perù mancante Łódź.qtv"));
    ASSERT_EQ(messaggi.size(), 1);
    EXPECT_TRUE(messaggi[0].contains(QDir::toNativeSeparators(inCartella("Perù mancante Łódź.qtv"))))
        << messaggi[0].toStdString();
}

// Holds the name typed in the Save dialog and the name expected on disk and in NomeFile.
struct CasoNome {
    const char* digitato;
    const char* scritto;
};

class NomeDigitato : public ComandiFile, public ::testing::WithParamInterface<CasoNome> {};

TEST_P(NomeDigitato, ANameWithoutExtensionGetsQtv) {
    aggiungiTronco(rettangolare(500, 300, 1.5, "F", "S"));
    salvaConNome(inCartella(GetParam().digitato));
    EXPECT_TRUE(QFileInfo::exists(inCartella(GetParam().scritto)));
    EXPECT_EQ(programma().computo.NomeFile, GetParam().scritto);
}

// Only a name without an extension gets ".qtv": "stima.txt" keeps its own, and a space in the name
// does not stop the extension being added.
INSTANTIATE_TEST_SUITE_P(Casi, NomeDigitato,
                         ::testing::Values(CasoNome{"stima", "stima.qtv"}, CasoNome{"stima.qtv", "stima.qtv"},
                                           CasoNome{"stima.txt", "stima.txt"},
                                           CasoNome{"Ospedale B", "Ospedale B.qtv"}));

TEST_F(ComandiFile, CancelledDialogsChangeNothing) {
    aggiungiQualcheTronco();
    QTest::keyClicks(casella("Text_Cliente"), "Rossi");
    const QString titolo = finestra->windowTitle();
    const auto prima = std::make_unique<Computo>(programma().computo);

    // No answer is queued, so both dialogs are expected to come back cancelled. The log still
    // records one Apri and one Salva.
    esegui("mnuFileApri");
    esegui("mnuFileSalvaconnome");
    EXPECT_EQ(dialoghi, (std::vector<DialogoFile>{DialogoFile::Apri, DialogoFile::Salva}));

    EXPECT_EQ(finestra->windowTitle(), titolo);
    EXPECT_EQ(programma().computo.NomeFile, prima->NomeFile);
    EXPECT_EQ(programma().computo.NumTronchi, prima->NumTronchi);
    EXPECT_EQ(programma().computo.Indice, prima->Indice);
    EXPECT_EQ(programma().computo.Tronchi, prima->Tronchi);
    // The cancelled Save as leaves no .qtv file in the folder.
    EXPECT_EQ(QDir(cartella.path()).entryList({"*.qtv"}), QStringList());
    EXPECT_EQ(griglia()->righe(), 4);
    EXPECT_TRUE(messaggi.isEmpty());

    // A section added right after goes after the last one.
    aggiungiTronco(rettangolare(200, 200, 1, "B", "N"));
    EXPECT_EQ(programma().computo.NumTronchi, 5);
    EXPECT_EQ(programma().computo.Tronchi[4], prima->Tronchi[4]);
}

// An open recomputes no section; the supports follow the percentage box only when its text changes.
TEST_F(ComandiFile, OpenKeepsTheStoredTotalsUnlessThePercentageShownChanges) {
    // The estimate has no sections; only its totals and header fields are set.
    auto computo = std::make_unique<Computo>();
    computo->Data = "01/02/03";
    computo->Totale = 1000;
    computo->Staffaggio = 7; // not the percentage of 1000: only a change of the box recomputes it
    computo->TotaleLordo = 1007;
    computo->TotaleIsolamento = 3.5;
    computo->Societa = "Ditta";
    const struct {
        double percentuale;
        const char* staffaggio;
        const char* lordo;
    } casi[] = {{1, "7", "1007"}, {12.5, "125", "1125"}};
    for (const auto& caso : casi) {
        computo->Percentuale = caso.percentuale;
        QFile file(inCartella("vuoto.qtv"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The file is rebuilt for each case with the constants in use, so only the percentage
        // differs between the two opens.
        file.write(QByteArray::fromStdString(test::fileSenzaPrezzi(*computo, programma().costanti)));
        file.close();

        apri(inCartella("vuoto.qtv"));
        ASSERT_TRUE(messaggi.isEmpty()) << messaggi.join('\n').toStdString();
        EXPECT_EQ(programma().computo.Percentuale, caso.percentuale);
        EXPECT_EQ(testo("Text_Staffaggio"), caso.staffaggio);
        EXPECT_EQ(testo("Text_TotaleLordo"), caso.lordo);
        EXPECT_EQ(testo("Text_TotaleIsolamento"), "3,5");
        EXPECT_EQ(testo("Text_Percentuale"), testoRegionale(caso.percentuale));
    }
    EXPECT_EQ(trova<QLabel>("Text_Società")->text(), "Ditta");
    // Row 0 is current because the opened estimate has no section.
    EXPECT_EQ(griglia()->rigaCorrente(), 0);
    // An opened estimate can be saved elsewhere even when it holds no sections.
    EXPECT_EQ(statoComandiTronchi(), std::vector<bool>(8, true));
}

// Totals stored with the remainders of binary fractions show as tenths; the open rewrites nothing and leaves nothing
// to save, and the next save writes the tenths.
TEST_F(ComandiFile, TotalsStoredWithBinaryRemaindersOpenAsTenths) {
    auto computo = std::make_unique<Computo>();
    computo->Data = "01/02/03";
    // The comma operator lets three assignments share one statement.
    computo->Totale = 49627.3999999999, computo->Staffaggio = 496, computo->TotaleLordo = 50123.3999999999;
    computo->TotaleIsolamento = 12.3000000000001;
    computo->Percentuale = 1;
    const QByteArray bytes = QByteArray::fromStdString(test::fileSenzaPrezzi(*computo, programma().costanti));
    // This check makes sure the helper really wrote the long remainders; otherwise the rounding
    // checks below would prove nothing.
    ASSERT_TRUE(bytes.contains(",49627.3999999999,12.3000000000001,496,50123.3999999999\r\n"));
    cartella.scrivi("rumore.qtv", bytes);

    apri(inCartella("rumore.qtv"));
    ASSERT_TRUE(messaggi.isEmpty()) << messaggi.join('\n').toStdString();
    EXPECT_EQ(testo("Text_Totale"), "49627,4");
    EXPECT_EQ(testo("Text_TotaleLordo"), "50123,4");
    EXPECT_EQ(testo("Text_TotaleIsolamento"), "12,3");
    // Opening must not rewrite the file on disk.
    EXPECT_EQ(test::contenutoFile(inCartella("rumore.qtv")), bytes);
    esegui("munFileNuovo");
    // No question is asked on New, so the open left nothing marked as unsaved.
    EXPECT_TRUE(domande.isEmpty()) << domande.join('\n').toStdString();

    apri(inCartella("rumore.qtv"));
    esegui("mnuFileSalva");
    // The next save writes the totals rounded to tenths.
    EXPECT_TRUE(test::contenutoFile(inCartella("rumore.qtv")).contains(",49627.4,12.3,496,50123.4\r\n"));
}

// One broken or missing estimate file, and the text its error message must contain.
struct CasoFileGuasto {
    const char* nome;
    const char* sezioni; // records 8 on, after a header announcing numero sections
    const char* numero;
    const char* nelMessaggio;
};

class AperturaFallita : public ComandiFile, public ::testing::WithParamInterface<CasoFileGuasto> {};

TEST_P(AperturaFallita, LeavesTheEstimateTitleAndPathAsTheyWere) {
    const CasoFileGuasto& caso = GetParam();
    aggiungiQualcheTronco();
    salvaConNome(inCartella("buono.qtv"));
    const QString titolo = finestra->windowTitle();
    const auto prima = std::make_unique<Computo>(programma().computo);
    const Costanti costantiPrima = programma().costanti;
    const QStringList righePrima = righeGriglia(griglia());

    // Five records of constants, as in a parameter file. The record built below is then record 6:
    // it holds date, client, an empty field and the section count numero. Record 7 holds the
    // company, and the sections follow from record 8.
    const QByteArray testa = "1,1,1,1,1,1,1,1,1,1,1\r\n1,1,1,1,1,1,1,1\r\n1,1,1,1,1,1,1\r\n"
                             "1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1\r\n1,1,1,1,5\r\n";
    // The case named "Inesistente" writes no file, so the open meets a path that does not exist.
    if (std::string_view(caso.nome) != "Inesistente")
        cartella.scrivi("guasto.qtv", testa + "\"01/01/01\",\"Verdi\",\"\"," + caso.numero +
                                          ",1,1,1,1\r\n\"Ditta\"\r\n" + caso.sezioni);
    apri(inCartella("guasto.qtv"));

    // Exactly one message, naming the full native path and the record or cause given by the case.
    ASSERT_EQ(messaggi.size(), 1);
    EXPECT_TRUE(messaggi[0].contains(QDir::toNativeSeparators(inCartella("guasto.qtv")))) << messaggi[0].toStdString();
    EXPECT_TRUE(messaggi[0].contains(QString::fromUtf8(caso.nelMessaggio))) << messaggi[0].toStdString();
    EXPECT_EQ(finestra->windowTitle(), titolo);
    const Computo& c = programma().computo;
    EXPECT_EQ(c.NomeFile, "buono.qtv");
    EXPECT_EQ(c.Cliente, prima->Cliente);
    EXPECT_EQ(c.Percentuale, prima->Percentuale);
    EXPECT_EQ(c.NumTronchi, prima->NumTronchi);
    EXPECT_EQ(c.Totale, prima->Totale);
    EXPECT_EQ(c.Tronchi, prima->Tronchi);
    EXPECT_EQ(programma().costanti, costantiPrima);
    EXPECT_EQ(righeGriglia(griglia()), righePrima);

    // The estimate still belongs to its own file: Save writes there without asking.
    const std::size_t dialoghiPrima = dialoghi.size();
    esegui("mnuFileSalva");
    EXPECT_EQ(dialoghi.size(), dialoghiPrima);
    EXPECT_EQ(finestra->windowTitle(), titolo);
}

// Two sections are announced but one given: failure at record 9. A width of "largo": record 8. 667
// sections: the message must mention 666. A count of -1: record 6. Each instance is named after
// nome.
INSTANTIATE_TEST_SUITE_P(
    Casi, AperturaFallita,
    ::testing::Values(
        CasoFileGuasto{"Inesistente", "", "0", "non esiste"},
        CasoFileGuasto{"TroncoMancante", "\"R\",500,300,1.5,,\"B\",\"N\",\"6/10\",10,0\r\n", "2", "record 9"},
        CasoFileGuasto{"CampoNonNumerico", "\"R\",\"largo\",300,1.5,,\"B\",\"N\",\"6/10\",10,0\r\n", "1", "record 8"},
        CasoFileGuasto{"TroppiTronchi", "", "667", "666"}, CasoFileGuasto{"NumeroNegativo", "", "-1", "record 6"}),
    [](const auto& info) { return std::string(info.param.nome); });

// One target path that cannot be written, and the text the error must contain.
struct CasoSalvataggioFallito {
    const char* nome;
    const char* percorso; // inside the program's folder
    const char* nelMessaggio;
};

class SalvataggioFallito : public ComandiFile, public ::testing::WithParamInterface<CasoSalvataggioFallito> {};

TEST_P(SalvataggioFallito, ToldInItalianAndNothingRenamed) {
    aggiungiQualcheTronco();
    salvaConNome(inCartella("buono.qtv"));
    const QByteArray buono = test::contenutoFile(inCartella("buono.qtv"));
    const QString titolo = finestra->windowTitle();
    // A folder named like an estimate file, so saving to "cartella.qtv" meets a directory.
    ASSERT_TRUE(QDir(cartella.path()).mkdir("cartella.qtv"));

    QTest::keyClicks(casella("Text_Cliente"), "Neri");
    // The client typed at 335 makes the estimate unsaved; the failed save must not clear that.
    salvaConNome(inCartella(GetParam().percorso));

    ASSERT_EQ(messaggi.size(), 1);
    EXPECT_TRUE(messaggi[0].startsWith("Impossibile salvare il computo nel file")) << messaggi[0].toStdString();
    EXPECT_TRUE(messaggi[0].contains(QString::fromUtf8(GetParam().nelMessaggio))) << messaggi[0].toStdString();
    // The title still names the file the estimate came from, marked unsaved.
    EXPECT_EQ(finestra->windowTitle(), QLatin1Char('*') + titolo);
    EXPECT_EQ(programma().computo.NomeFile, "buono.qtv");
    // The file the estimate came from keeps its earlier bytes.
    EXPECT_EQ(test::contenutoFile(inCartella("buono.qtv")), buono);

    // Save still goes to the file the estimate came from.
    esegui("mnuFileSalva");
    // The client typed before the failed save reaches the file on the next plain Save.
    EXPECT_TRUE(test::contenutoFile(inCartella("buono.qtv")).contains("\"Neri\""));
}

INSTANTIATE_TEST_SUITE_P(
    Casi, SalvataggioFallito,
    ::testing::Values(CasoSalvataggioFallito{"CartellaInesistente", "manca/stima.qtv", "la cartella"},
                      CasoSalvataggioFallito{"NomeDiCartella", "cartella.qtv", "esiste già una cartella"}),
    [](const auto& info) { return std::string(info.param.nome); });

} // namespace
} // namespace quintavo
