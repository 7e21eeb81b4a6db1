// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/decimali.h"
#include "common/numbers.h"
#include "computation/elabora.h"
#include "computation/preventivo.h"
#include "core/fixtures.h"
#include "formats/esportazione_csv.h"
#include "formats/file_computo.h"
#include "workbook/cartella_computo.h"

#include <gtest/gtest.h>
#include <memory>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace quintavo {
namespace {

// The outcome of one run of an external program. Its fields are filled from QProcess after the run
// ends, so stato holds the process's exit code and not the initial -1.
struct Esito {
    int stato = -1;
    QString uscita; // standard output
    QString errori; // standard error
};

// configurazione: the user's configuration folder the program is to find, where AZIENDA.INI is; the user's own
// when empty.
Esito esegui(const QString& programma, const QStringList& argomenti, const QString& locale = "it_IT.UTF-8",
             const QString& configurazione = {}) {
    // The run is synchronous: the process is started and then waited for, and both output streams
    // are read only after it has finished.
    QProcess processo;
    // The child gets a copy of the whole system environment with one change. LC_ALL is forced so
    // that the decimal separator does not depend on the machine: under "it_IT.UTF-8" 92.4 prints
    // as 92,4, and under "C" no comma follows TOTALI.
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert("LC_ALL", locale);
    // The program looks under this folder for Quintavo/AZIENDA.INI. The quote test writes
    // azienda/Quintavo/AZIENDA.INI and points here either to "azienda" or to "vuota", a folder
    // that is never created.
    if (!configurazione.isEmpty())
        ambiente.insert("XDG_CONFIG_HOME", configurazione);
    processo.setProcessEnvironment(ambiente);
    processo.start(programma, argomenti);
    // A timeout only records a failure. The function still goes on to read the exit code and
    // whatever output there is, so the caller's own assertions report what happened.
    EXPECT_TRUE(processo.waitForFinished(60000)) << programma.toStdString();
    // A crash is told apart from a normal exit with a nonzero code, which the tests compare
    // separately through stato.
    EXPECT_EQ(processo.exitStatus(), QProcess::NormalExit) << programma.toStdString();
    // A Windows program ends the lines of its text streams with CR LF.
    const auto testo = [](const QByteArray& bytes) { return QString::fromUtf8(bytes).replace("\r\n", "\n"); };
    // The aggregate order is status, then standard output, then standard error.
    return {processo.exitCode(), testo(processo.readAllStandardOutput()), testo(processo.readAllStandardError())};
}

// Runs the exporter built with the tests, whose path comes from the QUINTAVO_EXPORT_PROGRAM build
// macro, with the same locale and configuration defaults as esegui.
Esito export_(const QStringList& argomenti, const QString& locale = "it_IT.UTF-8", const QString& configurazione = {}) {
    return esegui(QStringLiteral(QUINTAVO_EXPORT_PROGRAM), argomenti, locale, configurazione);
}

// Returns the page count that the PDFINFO_PROGRAM tool prints on its "Pages:" line. It returns -1
// when there is no such line, for example when the PDF was never written, so a check against 2 or
// 3 fails cleanly.
int pagine(const QString& pdf) {
    const Esito info = esegui(PDFINFO_PROGRAM, {pdf});
    const auto pagine = QRegularExpression(R"(Pages:\s+(\d+))").match(info.uscita);
    return pagine.hasMatch() ? pagine.captured(1).toInt() : -1;
}

// The PDF's text page by page, without blanks: how many blanks pdftotext puts between words is its guess.
QStringList testoPagine(const QString& pdf) {
    // "-layout" keeps the printed arrangement of each page and "-" sends the text to standard
    // output. Pages come separated by form feeds. Blanks are removed, so the expected strings are
    // written without spaces, as in "Cliente:Rossi;figli".
    QStringList pagine = esegui(PDFTOTEXT_PROGRAM, {"-layout", pdf, "-"}).uscita.remove(' ').split('\f');
    // A form feed also follows the last page, so the split leaves one empty piece at the end.
    // Dropping it makes the list size equal the page count.
    pagine.removeLast();
    return pagine;
}

// A folder with an estimate of 45 sections computed with the factory parameters: one page of 44 and one more.
class QuintavoExport : public ::testing::Test {
protected:
    // Every test starts from prova.qtv, which is written here together with the prices.
    void SetUp() override {
        ASSERT_TRUE(cartella.isValid());
        FileParametri parametri;
        // caricaFileParametri gives a false result on success, so the assertion demands that it
        // reported no error.
        ASSERT_FALSE(caricaFileParametri(QUINTAVO_TEST_RESOURCES "/RIPRISTINA COSTANTI.INI", parametri));
        auto c = std::make_unique<Computo>();
        Costanti costanti;
        // Fills costanti and the estimate's parameters from the factory values just loaded.
        applicaParametri(parametri, costanti, *c);
        c->Data = "01/02/2003";
        // The semicolon and the blank are chosen on purpose. The CSV must keep the name whole
        // inside quotes ("Rossi; figli"), while the PDF text appears as "Rossi;figli" once blanks
        // are removed.
        c->Cliente = "Rossi; figli";
        // The accented site name later appears in the quote's subject line as "Cittàalta".
        c->Cantiere = "Città alta";
        // Sections are filled at indexes 1 to 45, the same range the CSV check walks.
        for (int n = 1; n <= 45; ++n) {
            Tronco& t = c->Tronchi[n];
            // Every third section (n = 3, 6, …) gets "C" and the others "R". The CSV test checks
            // the same rule line by line.
            t.Tipo = n % 3 ? "R" : "C";
            // Sizes grow with n: n = 1 gives 137 by 161 with diameter 109, and n = 45 gives 1765
            // by 645 with diameter 1385.
            t.Larghezza = 100 + 37 * n, t.Altezza = 150 + 11 * n, t.Diametro = 80 + 29 * n;
            // Lengths cycle through 1.5, 2.5, 3.5 and 0.5 for n = 1, 2, 3, 4.
            t.Lunghezza = 0.5 + n % 4;
            // When n is not a multiple of 3, odd n gets "B" and even n "F". Multiples of 3 get "N"
            // when odd and "F" when even: n = 3 gives "N", n = 6 gives "F".
            t.Montaggio = n % 3 ? (n % 2 ? "B" : "F") : (n % 2 ? "N" : "F");
            // Odd sections are insulated ("S") and even ones are not.
            t.Isolamento = n % 2 ? "S" : "N";
        }
        // The count must match the 45 sections filled above.
        c->NumTronchi = 45;
        c->Indice = 1;
        // Computes the derived values before the file is written, so the file carries real totals.
        ASSERT_TRUE(Elabora(*c, costanti).ok());
        prezzi.Lamiera6 = 23500, prezzi.Lamiera8 = 24000, prezzi.Lamiera10 = 24500, prezzi.Lamiera12 = 25000;
        prezzi.Staffaggio = 31000, prezzi.Posa = 12000, prezzi.Isolamento = 185000, prezzi.Sconto = 50000;
        // The two lines of the conditions must appear on the quote page in this order.
        prezzi.Condizioni = "Validità 30 giorni.\nPagamento a 60 giorni.";
        // The prices are saved inside the estimate file. The workbook and quote tests later read
        // them back from it.
        scrivi("prova.qtv", scriviFileComputo(*c, costanti, prezzi));
    }

    QString percorso(const QString& nome) const { return cartella.filePath(nome); }
    // A path as the messages show it, with the system's separators.
    QString nativo(const QString& nome) const { return QDir::toNativeSeparators(percorso(nome)); }
    // A fatal assertion inside a void helper leaves only the helper, not the test. The write
    // itself is raw bytes, with no newline translation.
    void scrivi(const QString& nome, const std::string& bytes) const {
        QFile file(percorso(nome));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes.data(), qint64(bytes.size()));
    }
    // Returns an empty string when the file cannot be opened.
    std::string letto(const QString& nome) const {
        QFile file(percorso(nome));
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
    }
    // The folder's files and subfolders, sorted by name by QDir's default. The tests compare exact
    // lists, so any stray output or leftover folder shows up.
    QStringList file() const {
        return QDir(cartella.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    }

    // The folder and everything written in it are removed when the fixture is destroyed.
    QTemporaryDir cartella;
    Prezzi prezzi;
};

TEST_F(QuintavoExport, GoodFileGivesTheSectionsReportAndTheCsv) {
    const Esito esito =
        export_({percorso("prova.qtv"), "--pdf", percorso("prova.pdf"), "--csv", percorso("prova.csv")});
    // A successful export is silent: status 0 and nothing on either stream.
    ASSERT_EQ(esito.stato, 0) << esito.errori.toStdString();
    EXPECT_EQ(esito.errori, "");
    EXPECT_EQ(esito.uscita, "");

    // The estimate as the program's open reads it, the external insulation areas derived again.
    auto c = std::make_unique<Computo>();
    Costanti costanti;
    // caricaSoloComputo gives a false result on success. Reading the file again yields the derived
    // values the reports must show.
    ASSERT_FALSE(test::caricaSoloComputo(percorso("prova.qtv").toStdString(), *c, costanti));
    // Guards that the TOTALI check below compares a nonzero external insulation total.
    ASSERT_GT(c->TotaleIsoExt, 0);

    EXPECT_EQ(pagine(percorso("prova.pdf")), 2);
    const QStringList testo = testoPagine(percorso("prova.pdf"));
    ASSERT_EQ(testo.size(), 2);
    for (const QString& pagina : testo) {
        // Every page repeats the header with the file name and the client.
        EXPECT_TRUE(pagina.contains("File:prova.qtv"));
        EXPECT_TRUE(pagina.contains("Cliente:Rossi;figli"));
    }
    // numberText writes a point; the default it_IT locale of the run prints a comma, so 92.4
    // becomes "92,4".
    const auto virgola = [](double valore) { return QString::fromStdString(numberText(valore)).replace('.', ','); };
    // With blanks removed, the three totals follow "TOTALI:" back to back: gross, insulation,
    // external insulation.
    EXPECT_TRUE(testo[1].contains("TOTALI:" + virgola(c->TotaleLordo) + virgola(c->TotaleIsolamento) +
                                  virgola(c->TotaleIsoExt)))
        << testo[1].toStdString();

    // The CSV read back: the export of that same estimate, with a line for each section.
    QFile csv(percorso("prova.csv"));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QByteArray bytes = csv.readAll();
    // The CSV must equal, byte for byte, the in-process export of the estimate read back with the
    // fixture's prices.
    EXPECT_EQ(bytes.toStdString(), esportaCsv(*c, prezzi));
    // The file opens with three fixed bytes and then the client record: semicolon-separated,
    // quoted and ended by CR LF.
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF\"Cliente\";\"Rossi; figli\"\r\n"));
    // Splitting on '\n' leaves a '\r' at the end of each line, which startsWith does not look at.
    const QList<QByteArray> righe = bytes.split('\n');
    // Five lines come before the first section, so section n = 1 is righe[5].
    for (int n = 1; n <= 45; ++n)
        EXPECT_TRUE(righe[4 + n].startsWith(QByteArray::number(n) + ";\"" + (n % 3 ? "R" : "C") + "\";")) << n;
    EXPECT_TRUE(bytes.contains("\"Totale\";45;"));
}

// The parameters report follows the sections report in the same PDF; the numbers take the decimal separator
// of the regional settings the command runs under.
TEST_F(QuintavoExport, ParametersFollowTheSectionsInTheSamePdf) {
    // The estimate path may come after the options, and the "C" locale is used so the numbers
    // print with a point.
    const Esito esito = export_({"--parametri", "--pdf", percorso("prova.pdf"), percorso("prova.qtv")}, "C");
    ASSERT_EQ(esito.stato, 0) << esito.errori.toStdString();
    // Two pages of sections are followed by one page of parameters.
    EXPECT_EQ(pagine(percorso("prova.pdf")), 3);
    const QStringList testo = testoPagine(percorso("prova.pdf"));
    ASSERT_EQ(testo.size(), 3);
    EXPECT_TRUE(testo[1].contains("TOTALI:"));
    // '.' does not match a newline here, so the check looks only at the TOTALI line itself.
    EXPECT_FALSE(testo[1].contains(QRegularExpression("TOTALI:.*,")));
    EXPECT_TRUE(testo[2].contains("StampaParametriCorrenti:"));
    EXPECT_TRUE(testo[2].contains("PercontodelladittaRossi;figli"));
    // --parametri adds pages to the PDF and writes no file of its own.
    EXPECT_EQ(file(), (QStringList{"prova.pdf", "prova.qtv"}));
}

// The quote follows the other reports in the same PDF, with the prices saved in the estimate, under the letterhead
// of the user's firm data, or of the company text of the parameters without them.
TEST_F(QuintavoExport, TheQuoteFollowsTheOtherReportsInTheSamePdf) {
    auto c = std::make_unique<Computo>();
    Costanti costanti;
    ASSERT_FALSE(test::caricaSoloComputo(percorso("prova.qtv").toStdString(), *c, costanti));
    // The expected quote amounts come from the library's own calculation rather than from fixed
    // figures.
    const auto preventivo = calcolaPreventivo(*c, prezzi);
    ASSERT_TRUE(preventivo);
    const auto senzaSpazi = [](const std::string& t) { return QString::fromStdString(t).remove(' '); };
    // The second case looks for this text, so it must not be empty.
    ASSERT_FALSE(senzaSpazi(c->Societa).isEmpty());

    ASSERT_TRUE(QDir(cartella.path()).mkpath("azienda/Quintavo"));
    scrivi("azienda/Quintavo/AZIENDA.INI", "[Azienda]\nNome=Lamiere Bianchi S.n.c.\nPartitaIva=01234567890\n"
                                           "ValiditaGiorni=45\nPagamento=Bonifico a 60 giorni\n");
    // For each configuration, intestazione lists fragments that must be on the quote page and
    // mancanti lists fragments that must not be.
    const struct {
        const char* configurazione;
        QStringList intestazione, mancanti;
    } casi[] = {
        {"azienda",
         {"LamiereBianchiS.n.c.", "P.IVA01234567890", "Validitàdell'offerta:45giorni", "Pagamento:Bonificoa60giorni"},
         {senzaSpazi(c->Societa)}},
        {"vuota", {senzaSpazi(c->Societa), "Validitàdell'offerta:30giorni"}, {"LamiereBianchi", "P.IVA"}},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.configurazione);
        // --parametri is given last, yet the pages keep a fixed order: two of sections, then
        // parameters, then the quote.
        const Esito esito =
            export_({percorso("prova.qtv"), "--preventivo", "--pdf", percorso("prova.pdf"), "--parametri"}, "C",
                    percorso(caso.configurazione));
        ASSERT_EQ(esito.stato, 0) << esito.errori.toStdString();
        EXPECT_EQ(esito.errori, "");
        const QStringList testo = testoPagine(percorso("prova.pdf"));
        ASSERT_EQ(testo.size(), 4);
        EXPECT_TRUE(testo[2].contains("StampaParametriCorrenti:"));
        // The sections report and the parameters report name the firm where the maker's line stands.
        const QString produttore = "Arvenno-Canalizzazionieimpiantiaeraulici";
        // Compares the text, not the addresses of the two C strings.
        const bool azienda = std::string_view(caso.configurazione) == "azienda";
        for (int pagina : {0, 1, 2}) {
            EXPECT_EQ(testo[pagina].contains("LamiereBianchiS.n.c."), azienda) << pagina;
            // Without firm data, the maker's line appears in the header instead.
            EXPECT_EQ(testo[pagina].contains(produttore), !azienda) << pagina;
        }
        // The estimate's own company text stays under it.
        EXPECT_TRUE(testo[0].contains(senzaSpazi(c->Societa)));

        QStringList righe = caso.intestazione;
        // The conditions keep the saved text "Validità 30 giorni" even when the firm data set the
        // validity to 45 days in the letterhead. The discount line expects a minus sign character
        // before the euroText of the negated discount.
        righe << "Preventivo"
              << "Spett.le\nRossi;figli"
              << "Oggetto:Fornituraeposadicanaliinlamierazincata–Cittàalta"
              << "DescrizioneQuantitàPrezzounitarioImporto"
              << "Lamiera6/10"
              << "Subtotale" + senzaSpazi(euroText(preventivo->subtotale.centesimi))
              << "Sconto5%−" + senzaSpazi(euroText(-preventivo->sconto.centesimi))
              << "Imponibile" + senzaSpazi(euroText(preventivo->imponibile.centesimi))
              << "IVA22%" + senzaSpazi(euroText(preventivo->iva.centesimi))
              << "Totale" + senzaSpazi(euroText(preventivo->totale.centesimi))
              << "Condizioni\nValidità30giorni.\nPagamentoa60giorni."
              << "Peraccettazione";
        for (const QString& riga : righe)
            EXPECT_TRUE(testo[3].contains(riga)) << riga.toStdString() << "\n" << testo[3].toStdString();
        for (const QString& riga : caso.mancanti)
            EXPECT_FALSE(testo[3].contains(riga)) << riga.toStdString();
        // The quote page carries no sections header with the file name.
        EXPECT_FALSE(testo[3].contains("File:prova.qtv"));
    }
}

// An estimate file saved before the prices takes the price list beside the program, as the program's open does;
// a damaged price list is told and the defaults, which make no quote block, are used.
// The workbook is the one the program writes for the estimate and the prices saved with it, byte for byte; alone,
// it needs no graphics.
TEST_F(QuintavoExport, XlsxIsTheEstimatesWorkbook) {
    const Esito esito = export_({percorso("prova.qtv"), "--xlsx", percorso("prova.xlsx")});
    ASSERT_EQ(esito.stato, 0) << esito.errori.toStdString();
    EXPECT_EQ(esito.errori, "");
    auto c = std::make_unique<Computo>();
    Costanti costanti;
    std::optional<Prezzi> salvati;
    // The saved prices come back as an optional value, which must equal the fixture's prices.
    ASSERT_FALSE(caricaFileComputo(percorso("prova.qtv").toStdString(), *c, costanti, salvati));
    ASSERT_EQ(salvati, prezzi);
    // The expected workbook is written in-process by the same function. Byte equality therefore
    // requires its output to depend only on the estimate and the prices.
    ASSERT_FALSE(scriviCartellaLavoro(percorso("atteso.xlsx").toStdString(), *c, prezzi));
    EXPECT_EQ(letto("prova.xlsx"), letto("atteso.xlsx"));
    // An xlsx workbook is a zip archive, which starts with "PK".
    EXPECT_TRUE(letto("prova.xlsx").starts_with("PK"));
}

TEST_F(QuintavoExport, AFileWithoutPricesTakesThePriceListBesideTheProgram) {
    // The program is copied into a folder of its own, so that the PREZZI.INI placed beside the
    // copy is the one it finds.
    ASSERT_TRUE(QDir(cartella.path()).mkdir("programma"));
    const QString programma = percorso("programma/quintavo-export");
    ASSERT_TRUE(QFile::copy(QUINTAVO_EXPORT_PROGRAM, programma));
    auto c = std::make_unique<Computo>();
    Costanti costanti;
    ASSERT_FALSE(test::caricaSoloComputo(percorso("prova.qtv").toStdString(), *c, costanti));
    // The same estimate is written without its prices record, so the prices must come from the
    // list beside the program.
    scrivi("senza.qtv", test::fileSenzaPrezzi(*c, costanti));

    scrivi("programma/PREZZI.INI", scriviFilePrezzi(prezzi));
    Esito esito = esegui(programma, {percorso("senza.qtv"), "--csv", percorso("senza.csv")});
    ASSERT_EQ(esito.stato, 0) << esito.errori.toStdString();
    EXPECT_EQ(esito.errori, "");
    EXPECT_EQ(letto("senza.csv"), esportaCsv(*c, prezzi));
    // With nonzero prices, the CSV carries the quote block.
    EXPECT_TRUE(letto("senza.csv").find("\"Preventivo\"") != std::string::npos);

    // A single record with one field: the message points at field 2 of record 1.
    scrivi("programma/PREZZI.INI", "2.35\r\n");
    esito = esegui(programma, {percorso("senza.qtv"), "--csv", percorso("senza.csv")});
    // A damaged price list is not fatal. It is reported on standard error and the run still ends
    // with status 0.
    EXPECT_EQ(esito.stato, 0);
    EXPECT_TRUE(esito.errori.startsWith("quintavo-export: Il file dei prezzi " + nativo("programma/PREZZI.INI") +
                                        " non è valido (record 1, campo 2"))
        << esito.errori.toStdString();
    EXPECT_TRUE(esito.errori.endsWith("Vengono usati i prezzi predefiniti: tutti a zero, IVA 22%.\n"));
    EXPECT_EQ(letto("senza.csv"), esportaCsv(*c, Prezzi{}));
}

TEST_F(QuintavoExport, BadFilesAreReportedAndNothingIsWritten) {
    scrivi("testo.qtv", "Caro cliente,\r\nin allegato il preventivo.\r\n");
    // Record 6 announces 45 sections; the file stops after 44, without the last section and the prices record.
    QFile buono(percorso("prova.qtv"));
    ASSERT_TRUE(buono.open(QIODevice::ReadOnly));
    // Two passes each cut the last line. Searching from size-3 skips the final CR LF and finds the
    // one before it, and truncating two bytes past that keeps "…A\r\n" out of "…A\r\nB\r\n".
    QByteArray corto = buono.readAll();
    for (int righe = 0; righe < 2; ++righe)
        corto.truncate(corto.lastIndexOf("\r\n", corto.size() - 3) + 2);
    scrivi("corto.qtv", corto.toStdString());
    // A folder with an estimate's name has to be refused as "not a file".
    QDir(cartella.path()).mkdir("cartella.qtv");

    const struct {
        const char* nome;
        const char* motivo;
    } casi[] = {{"manca.qtv", "non esiste"},
                {"testo.qtv", "non è un computo valido"},
                {"corto.qtv", "non è un computo valido"},
                {"cartella.qtv", "non è un file"}};
    for (const auto& caso : casi) {
        // The listing is taken again before each run, so a partial output left by any one case is
        // caught.
        const QStringList prima = file();
        const Esito esito =
            export_({percorso(caso.nome), "--pdf", percorso("uscita.pdf"), "--csv", percorso("uscita.csv")});
        // Status 1 marks an estimate that cannot be read.
        EXPECT_EQ(esito.stato, 1) << caso.nome;
        EXPECT_TRUE(esito.errori.startsWith("quintavo-export: ")) << esito.errori.toStdString();
        EXPECT_TRUE(esito.errori.contains(caso.nome)) << esito.errori.toStdString();
        EXPECT_TRUE(esito.errori.contains(QString::fromUtf8(caso.motivo))) << esito.errori.toStdString();
        EXPECT_EQ(esito.uscita, "");
        EXPECT_EQ(file(), prima) << caso.nome;
    }
}

TEST_F(QuintavoExport, UnwritableOutputsAreReported) {
    // A folder already holding the CSV's name makes that output unwritable.
    QDir(cartella.path()).mkdir("cartella.csv");
    const struct {
        QStringList argomenti;
        QString messaggio;
    } casi[] = {
        {{"--pdf", percorso("manca/prova.pdf")},
         "quintavo-export: Impossibile avviare la stampa nel file " + nativo("manca/prova.pdf") + ".\n"},
        {{"--csv", percorso("manca/prova.csv")},
         "quintavo-export: Impossibile scrivere il file " + nativo("manca/prova.csv") + ": la cartella " +
             nativo("manca") + " non esiste.\n"},
        {{"--csv", percorso("cartella.csv")},
         "quintavo-export: Impossibile scrivere il file " + nativo("cartella.csv") +
             ": con quel nome esiste già una cartella.\n"},
        {{"--xlsx", percorso("manca/prova.xlsx")},
         "quintavo-export: Impossibile scrivere il file " + nativo("manca/prova.xlsx") + ": la cartella " +
             nativo("manca") + " non esiste.\n"},
    };
    for (const auto& caso : casi) {
        const Esito esito = export_(QStringList{percorso("prova.qtv")} + caso.argomenti);
        // Status 3 marks an output that cannot be written. The PDF message differs from the CSV
        // and xlsx ones, which name the missing folder.
        EXPECT_EQ(esito.stato, 3) << caso.argomenti.join(' ').toStdString();
        EXPECT_EQ(esito.errori, caso.messaggio);
    }
    // No output was left behind; only the prepared folder and the estimate remain.
    EXPECT_EQ(file(), (QStringList{"cartella.csv", "prova.qtv"}));
}

// Status 2 marks wrong usage. Every message ends by pointing to --help.
TEST_F(QuintavoExport, WrongUsageIsExplainedAndWritesNothing) {
    const QString computo = percorso("prova.qtv");
    const QString pdf = percorso("prova.pdf");
    const QString csv = percorso("prova.csv");
    // An empty value counts as a missing name, and "./prova.qtv" is recognised as the estimate
    // itself. Outputs are therefore compared as files, not as strings.
    const struct {
        QStringList argomenti;
        const char* motivo;
    } casi[] = {
        {{}, "Manca il file del computo"},
        {{computo}, "Nessun file da scrivere: indicare --pdf, --csv, --xlsx, --dxf o --sviluppi"},
        {{computo, "--pdf"}, "Dopo --pdf manca il nome del file"},
        {{computo, "--dxf"}, "Dopo --dxf manca il nome della cartella"},
        {{computo, "--csv", ""}, "Dopo --csv manca il nome del file"},
        {{computo, "--csv", csv, "--csv", csv + "2"}, "L'opzione --csv è indicata più volte"},
        {{computo, "--xls", csv}, "Opzione sconosciuta: --xls"},
        {{computo, "--csv", csv, "--parametri"}, "L'opzione --parametri vale solo insieme a --pdf"},
        {{computo, "--preventivo", "--csv", csv}, "L'opzione --preventivo vale solo insieme a --pdf"},
        {{computo, computo, "--pdf", pdf}, "Si può esportare un solo computo alla volta"},
        {{computo, "--csv", percorso("./prova.qtv")}, "è il computo stesso: non viene sovrascritto"},
        {{computo, "--pdf", pdf, "--csv", pdf}, "Le opzioni --pdf e --csv indicano lo stesso file"},
        {{computo, "--csv", csv, "--xlsx", csv}, "Le opzioni --csv e --xlsx indicano lo stesso file"},
        {{computo, "--xlsx", computo}, "è il computo stesso: non viene sovrascritto"},
    };
    for (const auto& caso : casi) {
        const Esito esito = export_(caso.argomenti);
        const std::string comando = caso.argomenti.join(' ').toStdString();
        EXPECT_EQ(esito.stato, 2) << comando;
        EXPECT_TRUE(esito.errori.startsWith("quintavo-export: ")) << esito.errori.toStdString();
        EXPECT_TRUE(esito.errori.contains(QString::fromUtf8(caso.motivo))) << esito.errori.toStdString();
        EXPECT_TRUE(esito.errori.endsWith(". Usare --help per l'elenco delle opzioni.\n")) << comando;
    }
    // None of the refused commands wrote anything.
    EXPECT_EQ(file(), QStringList{"prova.qtv"});
}

TEST_F(QuintavoExport, HelpExplainsTheOptionsAndTheExitStatuses) {
    // Both spellings print the help on standard output and exit with status 0.
    for (const char* opzione : {"--help", "-h"}) {
        const Esito esito = export_({opzione});
        EXPECT_EQ(esito.stato, 0);
        EXPECT_EQ(esito.errori, "");
        EXPECT_TRUE(esito.uscita.startsWith("Uso: quintavo-export COMPUTO.qtv [--pdf FILE] [--csv FILE] [--xlsx FILE] "
                                            "[--dxf CARTELLA] [--sviluppi FILE]\n"));
        // Each option line and each exit status line from 0 to 4 starts on a new line, indented by
        // two blanks.
        for (const char* riga :
             {"\n  --pdf FILE ", "\n  --csv FILE ", "\n  --xlsx FILE ", "\n  --parametri ", "\n  --preventivo ",
              "\n  -h, --help ", "\n  0  ", "\n  1  ", "\n  2  ", "\n  3  ", "\n  4  "})
            EXPECT_TRUE(esito.uscita.contains(riga)) << riga;
    }
}

// Twenty-eight sections of 3.3 kg weigh 92.4 kg, not the 92.3999999999999 of binary fractions: in the file, in the
// PDF and in the CSV.
TEST_F(QuintavoExport, TotalsAreTenths) {
    // Built by hand without Elabora. Each weight is set directly to 3.3, so the sum alone decides
    // the total.
    auto c = std::make_unique<Computo>();
    Costanti costanti;
    for (int n = 1; n <= 28; ++n) {
        Tronco& t = c->Tronchi[n];
        t.Tipo = "R", t.Larghezza = 500, t.Altezza = 300, t.Lunghezza = 1.5, t.Montaggio = "B", t.Isolamento = "N";
        t.Spessore = "8/10", t.Peso = 3.3;
    }
    c->NumTronchi = 28;
    sommaTotali(*c);
    // staffaggioDaPercentuale gives a false result on success.
    ASSERT_FALSE(staffaggioDaPercentuale(*c));
    const std::string bytes = scriviFileComputo(*c, costanti, prezzi);
    // The totals record holds the count 28 followed by the net total written as 92.4.
    EXPECT_NE(bytes.find(",28,92.4,"), std::string::npos);
    scrivi("ventotto.qtv", bytes);

    const Esito esito =
        export_({percorso("ventotto.qtv"), "--pdf", percorso("ventotto.pdf"), "--csv", percorso("ventotto.csv")});
    ASSERT_EQ(esito.stato, 0) << esito.errori.toStdString();
    EXPECT_NE(letto("ventotto.csv").find("\"Totale netto (kg)\";92,4\r\n"), std::string::npos);
    // The pages are joined because the total may fall on any page.
    EXPECT_TRUE(testoPagine(percorso("ventotto.pdf")).join("").contains("Totale:92,4")) << "the sections report";
}

// A total stored with the remainder of binary fractions, as an earlier program or another one may have written it,
// prints as the tenths it is; reading the file does not rewrite it.
TEST_F(QuintavoExport, TotalsStoredWithBinaryRemaindersPrintAsTenths) {
    // Starts from the fixture's file and rebuilds its totals record exactly as it was written, so
    // the record can be found and replaced.
    std::string bytes = letto("prova.qtv");
    auto c = std::make_unique<Computo>();
    Costanti costanti;
    ASSERT_FALSE(test::caricaSoloComputo(percorso("prova.qtv").toStdString(), *c, costanti));
    const std::string vecchi = "45," + numberText(c->Totale) + "," + numberText(c->TotaleIsolamento) + "," +
                               numberText(c->Staffaggio) + "," + numberText(c->TotaleLordo) + "\r\n";
    const std::size_t dove = bytes.find(vecchi);
    ASSERT_NE(dove, std::string::npos) << vecchi;
    // The record now holds count, net, insulation, support and gross values, two of them with
    // binary remainders.
    bytes.replace(dove, vecchi.size(), "45,49627.3999999999,123.400000000001,1241,50868.3999999999\r\n");
    scrivi("rumore.qtv", bytes);

    const Esito esito = export_({percorso("rumore.qtv"), "--pdf", percorso("rumore.pdf"), "--csv", percorso("r.csv")});
    ASSERT_EQ(esito.stato, 0) << esito.errori.toStdString();
    const QString testo = testoPagine(percorso("rumore.pdf")).join("");
    // The newline right after "49627,4" proves that no further digits follow.
    EXPECT_TRUE(testo.contains("Totale:49627,4\n")) << testo.toStdString();
    // The gross total 50868,4 runs straight into the insulation total 123,4 once blanks are
    // removed.
    EXPECT_TRUE(testo.contains("TOTALI:50868,4123,4")) << testo.toStdString();
    EXPECT_FALSE(testo.contains("99999")) << testo.toStdString();
    EXPECT_FALSE(testo.contains("00000")) << testo.toStdString();
    EXPECT_NE(letto("r.csv").find("\"Totale netto (kg)\";49627,4\r\n"), std::string::npos);
    // Exporting leaves the input file unchanged.
    EXPECT_EQ(letto("rumore.qtv"), bytes);
}

} // namespace
} // namespace quintavo
