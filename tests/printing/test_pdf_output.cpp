// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/numbers.h"
#include "computation/elabora.h"
#include "computation/pezzi_speciali.h"
#include "computo_di_prova.h"
#include "document/misure_tronco.h"
#include "parameters/parameter_file.h"
#include "printing/page_cursor.h"
#include "printing/print_jobs.h"
#include "printing/report_texts.h"
#include "printing/stampa_parametri.h"
#include "printing/stampa_preventivo.h"
#include "printing/stampa_riepilogo.h"
#include "printing/stampa_tronchi.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLocale>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace quintavo {
namespace {

// Waits up to 30 seconds. A timeout or a nonzero exit fails the current test, but whatever output
// was read is still returned for the later checks.
QString run(const char* program, const QStringList& arguments) {
    QProcess process;
    process.start(QString::fromUtf8(program), arguments);
    EXPECT_TRUE(process.waitForFinished(30000)) << program;
    EXPECT_EQ(process.exitCode(), 0) << program;
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The PDF's text page by page, a line for each row of the page, without blanks: how many blanks pdftotext puts
// between words depends on its guesses.
QStringList pagesOf(const QString& pdf) {
    // Blanks are removed before splitting at form feeds, so the expected texts are written without
    // spaces.
    QStringList pages = run(PDFTOTEXT_PROGRAM, {"-layout", pdf, "-"}).remove(QChar(' ')).split(QChar('\f'));
    // pdftotext ends the last page with a form feed too, which leaves one empty entry after the
    // split.
    pages.removeLast(); // the text after the last page break is empty
    return pages;
}

// The lines of a one-page document printed in a fixed-pitch font, blanks included: every word is put back on
// its row at the character column that its position on the page gives.
QStringList fixedPitchLines(const QString& pdf) {
    // Matches the word elements of pdftotext -bbox, each with its box in points.
    static const QRegularExpression word(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="[\d.]+">([^<]*)</word>)re");
    // The maps sort rows top to bottom and words left to right. Words fall on one row only when
    // their yMin values are exactly equal.
    std::map<double, std::map<double, QString>> rows; // words by y, then by x
    double characterWidth = 0;                        // of every character: the font has a fixed pitch
    for (const auto& match : word.globalMatch(run(PDFTOTEXT_PROGRAM, {"-bbox", pdf, "-"}))) {
        const double xMin = match.captured(1).toDouble();
        // The XML escapes are undone so that the character count is the printed length.
        const QString text = match.captured(4).replace("&amp;", "&").replace("&lt;", "<").replace("&gt;", ">");
        // Each word's width is divided by its characters; with a fixed pitch every word gives the
        // same width, and the last one is kept.
        characterWidth = (match.captured(3).toDouble() - xMin) / text.size();
        rows[match.captured(2).toDouble()][xMin] = text;
    }
    QStringList lines;
    for (const auto& [y, words] : rows) {
        QString line;
        for (const auto& [x, text] : words)
            line = line.leftJustified(qRound((x - PageMarginTwips / 20) / characterWidth), QChar(' ')) + text;
        lines.append(line);
    }
    return lines;
}

// Odd sections are rectangular and even ones circular, all with the same figures, so every row
// prints the same values. Totale and Percentuale are set directly; nothing is computed.
std::unique_ptr<Computo> computoDiProva(int tronchi) {
    auto computo = test::computoDiProva();
    computo->Percentuale = 10;
    computo->Totale = 543.21;
    for (int i = 1; i <= tronchi; ++i) {
        Tronco& t = computo->Tronchi[i];
        t.Tipo = i % 2 ? "R" : "C";
        t.Larghezza = 500;
        t.Altezza = 300;
        t.Diametro = 250;
        t.Lunghezza = 1.5;
        t.Montaggio = "F";
        t.Isolamento = "S";
        t.Spessore = "6/10";
        t.Peso = 12.34;
        t.IsoInt = 2.4;
        t.IsoExt = 2.72;
    }
    computo->NumTronchi = tronchi;
    return computo;
}

class PdfOutput : public testing::Test {
protected:
    // The Italian locale gives the comma decimal separator that the expected texts such as "1,5"
    // and "543,21" use.
    void SetUp() override {
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        ASSERT_TRUE(folder_.isValid());
    }

    QString path(const QString& name) const { return folder_.filePath(name); }

    // Removed with the fixture, so each test writes its PDFs into an empty folder.
    QTemporaryDir folder_;
};

TEST_F(PdfOutput, SectionsReportPrintsEveryPageWithItsHeaderAndTheTotals) {
    const auto computo = computoDiProva(45);
    const std::string separatore = QLocale().decimalPoint().toStdString();
    const QString pdf = path("tronchi.pdf");
    // stampaSuPdf returns an error only on failure; an empty result means the file was written.
    EXPECT_FALSE(stampaSuPdf([&](PageSurface& p) { return StampaTronchi(p, *computo, separatore); }, pdf));

    const QStringList pages = pagesOf(pdf);
    // 45 sections fill two pages.
    ASSERT_EQ(pages.size(), 2);
    for (int page = 0; page < 2; ++page) {
        for (const QString& text :
             QStringList{"Quintavo", "Arvenno-Canalizzazionieimpiantiaeraulici", "Pagina:" + QString::number(page + 1),
                         "Data:01/02/2003", "Cliente:RossiS.r.l.", "Cantiere:ViaRoma1", "File:prova.qtv",
                         "TroncoLarghezzaAltezzaLunghezzaMontaggioIsolamentoSpessorePesoIsoINTIsoEXT10"})
            EXPECT_TRUE(pages[page].contains(text)) << page + 1 << ": " << text.toStdString();
    }
    // Section 1 prints 500, 300, 1,5, F, S, 6/10, then the weight and areas to one decimal: 12,3,
    // 2,4, 2,7. Section 44, the last on page 1, is circular and shows "Diametro" and 250.
    EXPECT_TRUE(pages[0].contains("15003001,5FS6/1012,32,42,7"));
    EXPECT_TRUE(pages[0].contains("44Diametro2501,5FS6/1012,32,42,7"));
    EXPECT_FALSE(pages[0].contains("Totale:"));
    EXPECT_TRUE(pages[1].contains("45500300"));
    EXPECT_FALSE(pages[1].contains("44Diametro"));
    // Staffaggio and the totals row print zeros because Elabora was never run on this estimate.
    EXPECT_TRUE(pages[1].contains("Totale:543,21\nStaffaggio:010%\nTOTALI:000\n"));

    // The Windows font names reach the Liberation fonts, embedded in the file.
    const QString fonts = run(PDFFONTS_PROGRAM, {pdf});
    EXPECT_TRUE(fonts.contains("LiberationSans")) << fonts.toStdString();
    EXPECT_TRUE(fonts.contains("LiberationMono")) << fonts.toStdString();
}

// The widest estimate the editors let the user type: 666 sections of the largest size and length. Its totals are
// whole tenths, short enough for their columns: no text of the totals rows runs into the next one.
TEST_F(PdfOutput, TheTotalsOfTheWidestEstimateFitTheirColumns) {
    FileParametri parametri;
    // caricaFileParametri returns an error only on failure, so ASSERT_FALSE requires the delivered
    // file to load.
    ASSERT_FALSE(caricaFileParametri(std::filesystem::path(QUINTAVO_TEST_RESOURCES) / NomeFileCostanti, parametri));
    auto computo = test::computoDiProva();
    Costanti costanti;
    applicaParametri(parametri, costanti, *computo);
    for (int n = 1; n <= MassimoTronchi; ++n) {
        Tronco& t = computo->Tronchi[n];
        // Every section is set to the editors' largest width, height and length.
        t.Tipo = "R", t.Larghezza = MisuraLarghezza.massimo, t.Altezza = MisuraAltezza.massimo;
        t.Lunghezza = MisuraLunghezza.massimo, t.Montaggio = "F", t.Isolamento = "S";
    }
    computo->NumTronchi = MassimoTronchi;
    computo->Indice = 1;
    ASSERT_TRUE(Elabora(*computo, costanti).ok());
    // The premise of the test: the gross total has no digits beyond tenths.
    ASSERT_EQ(computo->TotaleLordo, roundTenth(computo->TotaleLordo));

    const QString pdf = path("larghi.pdf");
    ASSERT_FALSE(stampaSuPdf([&](PageSurface& p) { return StampaTronchi(p, *computo, ","); }, pdf));
    static const QRegularExpression word(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="[\d.]+">([^<]*)</word>)re");
    const QString pagine = run(PDFTOTEXT_PROGRAM, {"-bbox", pdf, "-"});
    // Only the last page is kept, since the totals close the report there.
    const QString ultima = pagine.mid(pagine.lastIndexOf("<page "));
    std::map<double, std::map<double, std::pair<double, QString>>> righe; // by y, then by x: right end and text
    for (const auto& match : word.globalMatch(ultima))
        righe[match.captured(2).toDouble()][match.captured(1).toDouble()] = {match.captured(3).toDouble(),
                                                                             match.captured(4)};
    // The three rows of totals are the last three of the page; on each, every text ends before the next begins.
    ASSERT_GE(righe.size(), 3u);
    int righeTotali = 0;
    // std::prev(end, 3) is the third row from the bottom. righeTotali counts the rows visited,
    // which the check below requires to be three.
    for (auto riga = std::prev(righe.end(), 3); riga != righe.end(); ++riga, ++righeTotali) {
        const auto& parole = riga->second;
        // In x order, each word's right edge must lie left of the next word's left edge.
        for (auto parola = parole.begin(); std::next(parola) != parole.end(); ++parola)
            EXPECT_LT(parola->second.first, std::next(parola)->first)
                << parola->second.second.toStdString() << " / " << std::next(parola)->second.second.toStdString();
        EXPECT_GE(parole.size(), 2u);
    }
    EXPECT_EQ(righeTotali, 3);
    // The leading ">" ties the total to the start of a word element, so it cannot match the tail
    // of a longer number.
    EXPECT_TRUE(ultima.contains(QString::fromStdString(">" + numberText(computo->TotaleLordo)).replace('.', ',')))
        << computo->TotaleLordo;
}

// The largest fitting of each kind, every size at its bound, flanged and insulated, in a row of as many as one
// row may hold: with the delivered parameters the row weighs less than 15 000 kg, so 666 of them less than ten
// million, and each of its figures prints whole in its column. One more piece is refused.
TEST_F(PdfOutput, TheWidestFittingRowOfEachKindPrintsWhole) {
    FileParametri parametri;
    ASSERT_FALSE(caricaFileParametri(std::filesystem::path(QUINTAVO_TEST_RESOURCES) / NomeFileCostanti, parametri));
    auto computo = test::computoDiProva();
    Costanti costanti;
    applicaParametri(parametri, costanti, *computo);
    constexpr double Lato = LatoMassimoPezzo, Diam = DiametroMassimoPezzo, Lung = LunghezzaMassimaPezzo;
    using enum TipoPezzo;
    const Pezzo piu[] = {
        {.tipo = CurvaRettangolare,
         .W = Lato,
         .H = Lato,
         .Ri = Lung,
         .angolo = 180,
         .a = Lung,
         .montaggio = "F",
         .isolamento = "S"},
        {.tipo = CurvaCircolare, .D = Diam, .Rc = Lung, .angolo = 180, .a = Lung, .montaggio = "F", .isolamento = "S"},
        {.tipo = RiduzioneRettangolare,
         .W = Lato,
         .H = Lato,
         .w = Lato,
         .h = Lato,
         .L = Lung,
         .a = Lung,
         .montaggio = "F",
         .isolamento = "S"},
        {.tipo = RiduzioneCircolare, .D = Diam, .d = Diam, .L = Lung, .a = Lung, .montaggio = "F", .isolamento = "S"},
        {.tipo = RaccordoQuadroTondo,
         .W = Lato,
         .H = Lato,
         .d = Diam,
         .L = Lung,
         .a = Lung,
         .montaggio = "F",
         .isolamento = "S"},
        {.tipo = Salto,
         .W = Lato,
         .H = Lato,
         .L = Lung,
         .e = Lung,
         .direzione = Direzione::Altezza,
         .a = Lung,
         .montaggio = "F",
         .isolamento = "S"},
        {.tipo = StaccoRettangolare,
         .W = Lato,
         .H = Lato,
         .w = Lato,
         .h = Lato,
         .m = Lung,
         .a = Lung,
         .montaggio = "F",
         .isolamento = "S"},
        {.tipo = StaccoCircolare, .D = Diam, .d = Diam, .m = Lung, .a = Lung, .montaggio = "F", .isolamento = "S"},
        {.tipo = BragaRettangolare,
         .W = Lato,
         .H = Lato,
         .w = Lato,
         .h = Lato,
         .L = Lung,
         .m = Lung,
         .a = Lung,
         .montaggio = "F",
         .isolamento = "S"},
        {.tipo = BragaCircolare,
         .D = Diam,
         .d = Diam,
         .L = Lung,
         .m = Lung,
         .a = Lung,
         .montaggio = "F",
         .isolamento = "S"},
        {.tipo = TappoRettangolare, .W = Lato, .H = Lato, .s = Lung, .montaggio = "F", .isolamento = "S"},
        {.tipo = TappoCircolare, .D = Diam, .s = Lung, .montaggio = "F", .isolamento = "S"},
    };
    // One piece for each kind in TipiPezzo, checked at compile time.
    static_assert(std::size(piu) == TipiPezzo.size());
    for (Pezzo pezzo : piu) {
        // One piece over quantitaMassima must be refused, and the maximum itself accepted. Each
        // piece then fills the next section.
        pezzo.quantita = quantitaMassima(pezzo) + 1;
        EXPECT_TRUE(controllaPezzo(pezzo)) << descrizione(pezzo.tipo).nome;
        --pezzo.quantita;
        ASSERT_EQ(controllaPezzo(pezzo), std::nullopt) << descrizione(pezzo.tipo).nome;
        // NumTronchi is raised before indexing because sections are numbered from 1.
        impostaPezzo(computo->Tronchi[++computo->NumTronchi], pezzo);
    }
    computo->Indice = 1;
    ASSERT_TRUE(Elabora(*computo, costanti).ok());

    const QString pdf = path("pezzi.pdf");
    ASSERT_FALSE(stampaSuPdf([&](PageSurface& p) { return StampaTronchi(p, *computo, ","); }, pdf));
    ASSERT_EQ(pagesOf(pdf).size(), 1);
    const QStringList lines = fixedPitchLines(pdf);
    // The leading blank makes a figure match only as a whole field, not as the tail of a longer
    // number.
    const auto campo = [](double valore) { return QString::fromStdString(" " + fixedForm(valore, ",")); };
    for (int n = 1; n <= computo->NumTronchi; ++n) {
        const Tronco& t = computo->Tronchi[n];
        const std::string nome(descrizione(t.PezzoSpeciale->tipo).nome);
        EXPECT_LT(valore(t.Peso) * MassimoTronchi, 10'000'000) << nome << ": " << valore(t.Peso);
        const auto riga = std::find_if(lines.begin(), lines.end(), [&](const QString& line) {
            // A row is identified by its section number, right-justified in four columns, together
            // with its weight.
            return line.startsWith(QString::number(n).rightJustified(4)) && line.contains(campo(valore(t.Peso)));
        });
        ASSERT_NE(riga, lines.end()) << nome << ": " << valore(t.Peso) << "\n" << lines.join('\n').toStdString();
        for (double area : {valore(t.IsoInt), valore(t.IsoExt)})
            EXPECT_TRUE(riga->contains(campo(area))) << nome << ": " << area << " in " << riga->toStdString();
    }
}

// A file saved before the bounds may hold the trial's row of 9999 tees 500 x 400: its weight prints whole, not as
// its last digits.
TEST_F(PdfOutput, ARowSavedPastTheBoundsPrintsItsWeightWhole) {
    FileParametri parametri;
    ASSERT_FALSE(caricaFileParametri(std::filesystem::path(QUINTAVO_TEST_RESOURCES) / NomeFileCostanti, parametri));
    auto computo = test::computoDiProva();
    Costanti costanti;
    applicaParametri(parametri, costanti, *computo);
    impostaPezzo(computo->Tronchi[++computo->NumTronchi], {.tipo = TipoPezzo::BragaRettangolare,
                                                           .W = 500,
                                                           .H = 400,
                                                           .w = 500,
                                                           .h = 400,
                                                           .L = 600,
                                                           .m = 200,
                                                           .quantita = 9999,
                                                           .montaggio = "B",
                                                           .isolamento = "N"});
    computo->Indice = 1;
    ASSERT_TRUE(Elabora(*computo, costanti).ok());
    const double peso = valore(computo->Tronchi[1].Peso);
    // The premise of the test: a weight of more than six digits.
    ASSERT_GT(peso, 100'000);

    const QString pdf = path("braghe.pdf");
    ASSERT_FALSE(stampaSuPdf([&](PageSurface& p) { return StampaTronchi(p, *computo, ","); }, pdf));
    const QStringList lines = fixedPitchLines(pdf);
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [&](const QString& line) {
                                // "   1" is section 1, right-justified in four columns.
                                return line.startsWith("   1") &&
                                       line.contains(QString::fromStdString(" " + fixedForm(peso, ",")));
                            }))
        << peso << "\n"
        << lines.join('\n').toStdString();
}

TEST_F(PdfOutput, ParameterReportsFitOnePageWithTheValuesLinedUp) {
    FileParametri fabbrica;
    // The factory parameter file, which the current report prints from its costanti.
    ASSERT_FALSE(caricaFileParametri(std::filesystem::path(QUINTAVO_TEST_RESOURCES) / NomeFileRipristino, fabbrica));
    const auto computo = computoDiProva(0);
    const QString correnti = path("correnti.pdf");
    const QString standard = path("standard.pdf");
    EXPECT_FALSE(
        stampaSuPdf([&](PageSurface& p) { return StampaParametriCorrenti(p, fabbrica.costanti, *computo); }, correnti));
    EXPECT_FALSE(stampaSuPdf(
        [&](PageSurface& p) { return StampaParametriStandard(p, QUINTAVO_TEST_RESOURCES, *computo); }, standard));

    for (const QString& pdf : {correnti, standard}) {
        ASSERT_EQ(pagesOf(pdf).size(), 1) << pdf.toStdString();
        const QStringList lines = fixedPitchLines(pdf);
        // A line may also be the start of the last line, because the current report ends that line
        // with the file name.
        for (const QString line :
             {" Spessore  6/10 fino a:        300 mm.", " Peso ferro:                   7.85 kg/dmc.",
              " Peso 4 bulloni + 8 angoli:    .6 kg/8angoli.", "li 01/02/2003"})
            EXPECT_TRUE(lines.contains(line) || lines.last().startsWith(line))
                << pdf.toStdString() << ": " << line.toStdString();
    }
    const QStringList lines = fixedPitchLines(correnti);
    EXPECT_TRUE(lines.contains("Per conto della ditta Rossi S.r.l."));
    // The page number stands at column 69.
    EXPECT_TRUE(lines.contains(QString(69, ' ') + "Pagina  1"));
    EXPECT_EQ(lines.last(), "li 01/02/2003      File: prova.qtv");
    // The standard report's last line carries only the date, with no file name.
    EXPECT_EQ(fixedPitchLines(standard).last(), "li 01/02/2003");
    EXPECT_TRUE(run(PDFFONTS_PROGRAM, {correnti}).contains("LiberationMono"));
}

TEST_F(PdfOutput, ThicknessSummaryLinesUpUnderItsHeadings) {
    auto computo = computoDiProva(45);
    // Section 2 gets another thickness and a seven-digit weight, which puts the widest figure into
    // the weight column.
    computo->Tronchi[2].Spessore = "15/10";
    computo->Tronchi[2].Peso = 1234567.8;
    const QString pdf = path("riepilogo.pdf");
    EXPECT_FALSE(stampaSuPdf([&](PageSurface& p) { return StampaRiepilogo(p, *computo, ","); }, pdf));

    ASSERT_EQ(pagesOf(pdf).size(), 1);
    const QStringList lines = fixedPitchLines(pdf);
    const auto table = std::find(lines.begin(), lines.end(), "Riepilogo per spessore");
    ASSERT_NE(table, lines.end()) << lines.join('\n').toStdString();
    // The 44 sections at 6/10 give 44 × 1,5 = 66,0 m, 44 × 12,34 = 542,96 → 543,0 kg, 44 × 2,4 =
    // 105,6 and 44 × 2,72 = 119,68 → 119,7. Adding section 2 gives 67,5, 1235110,8, 108,0 and
    // 122,4.
    EXPECT_EQ(QStringList(table + 1, lines.end()),
              (QStringList{"Spessore    Tronchi     Pezzi  Lunghezza      Peso    IsoINT    IsoEXT",
                           "                                       m        kg        mq        mq",
                           "6/10             44         0       66,0     543,0     105,6     119,7",
                           "15/10             1         0        1,5 1234567,8       2,4       2,7",
                           "Totale           45         0       67,5 1235110,8     108,0     122,4"}))
        << QStringList(table + 1, lines.end()).join('\n').toStdString();
}

// The quote's amounts end at one edge in the PDF, under their heading, in Liberation Sans; the logo is in the file
// when it can be read and left out, with the rest printed all the same, when it cannot.
TEST_F(PdfOutput, QuoteLinesUpItsAmountsUnderTheirHeadings) {
    auto computo = computoDiProva(45);
    computo->Tronchi[2].Spessore = "15/10";
    computo->Tronchi[2].Peso = 1234567.8;
    computo->Staffaggio = 12346, computo->TotaleLordo = 1247456.8;
    computo->Preventivo.Numero = "2026/14";
    computo->Preventivo.Voci = {{"Trasporto", "a corpo", 100, 2500000}};
    Prezzi prezzi;
    // Prices are printed divided by 10000: 23500 is €2,35 per kg, so 543,0 kg costs €1.276,05.
    // 31250 is €3,125, 2500000 is €250,00, and a Sconto of 50000 is 5%.
    prezzi.Lamiera6 = 23500, prezzi.Lamiera15 = 31250, prezzi.Staffaggio = 31000, prezzi.Posa = 12000;
    prezzi.Isolamento = 185000, prezzi.Sconto = 50000;
    prezzi.Condizioni = "Validità 30 giorni. " + std::string(30, 'x') + " " + std::string(60, 'y') + " fine";
    QImage logo(400, 160, QImage::Format_RGB32);
    logo.fill(Qt::darkBlue);
    ASSERT_TRUE(logo.save(path("logo.png")));
    // A file with a .png name whose bytes are not an image.
    QFile rotto(path("rotto.png"));
    ASSERT_TRUE(rotto.open(QIODevice::WriteOnly));
    rotto.write("non un'immagine");
    rotto.close();

    const struct {
        const char* logo;
        int immagini;
    } casi[] = {{"logo.png", 1}, {"rotto.png", 0}, {"manca.png", 0}};
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.logo);
        DatiAzienda azienda;
        azienda.Nome = "Lamiere Bianchi S.n.c.";
        azienda.PartitaIva = "01234567890";
        azienda.Logo = path(caso.logo).toStdString();
        const QString pdf = path(QStringLiteral("preventivo-%1.pdf").arg(caso.logo));
        ASSERT_FALSE(stampaSuPdf([&](PageSurface& p) { return StampaPreventivo(p, *computo, prezzi, azienda); }, pdf));
        const QStringList pages = pagesOf(pdf);
        ASSERT_EQ(pages.size(), 1);
        for (const QString text :
             {"LamiereBianchiS.n.c.", "P.IVA01234567890", "Preventivon.2026/14", "Spett.le", "RossiS.r.l.",
              "DescrizioneQuantitàPrezzounitarioImporto", "Lamiera6/10543,0kg€2,35€1.276,05",
              "Lamiera15/101.234.567,8kg€3,125€3.858.024,38", "Trasporto1acorpo€250,00€250,00",
              "Subtotale€5.394.771,19", "Sconto5%−€269.738,56", "Imponibile€5.125.032,63", "IVA22%€1.127.507,18",
              "Totale€6.252.539,81", "Peraccettazione"})
            EXPECT_TRUE(pages[0].contains(text)) << text.toStdString() << "\n" << pages[0].toStdString();

        // Every amount ends where the heading "Importo" ends.
        static const QRegularExpression word(
            R"re(<word xMin="[\d.]+" yMin="[\d.]+" xMax="([\d.]+)" yMax="[\d.]+">([^<]*)</word>)re");
        // Maps each word to its right edge; emplace keeps the first occurrence when a word
        // repeats.
        std::map<QString, double> fine;
        for (const auto& match : word.globalMatch(run(PDFTOTEXT_PROGRAM, {"-bbox", pdf, "-"})))
            fine.emplace(match.captured(2), match.captured(1).toDouble());
        ASSERT_TRUE(fine.count("Importo"));
        for (const QString amount : {"1.276,05", "3.858.024,38", "5.394.771,19", "269.738,56", "6.252.539,81"}) {
            ASSERT_TRUE(fine.count(amount)) << amount.toStdString();
            // The right edges must agree within 0.1 points.
            EXPECT_NEAR(fine[amount], fine["Importo"], 0.1) << amount.toStdString();
        }

        const QString images = run(PDFIMAGES_PROGRAM, {"-list", pdf});
        // pdfimages -list prints one line containing " image " for each image in the file.
        EXPECT_EQ(images.count(" image "), caso.immagini) << images.toStdString();
        const QString fonts = run(PDFFONTS_PROGRAM, {pdf});
        EXPECT_TRUE(fonts.contains("LiberationSans-Bold")) << fonts.toStdString();
    }
}

TEST_F(PdfOutput, TextFlowContinuesOnANewPage) {
    const QString pdf = path("lungo.pdf");
    EXPECT_FALSE(stampaSuPdf(
        [](PageSurface& p) {
            p.setFontName("Courier New");
            p.setFontSize(10);
            for (int i = 1; i <= 150; ++i)
                p.printLine("riga " + std::to_string(i) + ";");
            return p.endDocument();
        },
        pdf));
    const QStringList pages = pagesOf(pdf);
    // 150 lines of 10 points take three pages.
    ASSERT_EQ(pages.size(), 3);
    // Nothing lost or repeated, and the first two pages equally full (about 71 lines of 10 points on A4).
    QString all;
    for (int i = 1; i <= 150; ++i)
        all += QStringLiteral("riga%1;").arg(i);
    // Joining the pages and dropping newlines must give every line once, in order.
    EXPECT_EQ(pages.join(QString()).remove(QChar('\n')), all);
    EXPECT_EQ(pages[0].count(';'), pages[1].count(';'));
    EXPECT_GT(pages[0].count(';'), 60);
}

TEST_F(PdfOutput, FailuresComeBackAndLeaveNoFile) {
    const auto computo = computoDiProva(1);
    // The subfolder does not exist, so the file cannot be opened.
    const QString unwritable = path("manca/tronchi.pdf");
    const auto errore = stampaSuPdf([&](PageSurface& p) { return StampaTronchi(p, *computo, ","); }, unwritable);
    ASSERT_TRUE(errore.has_value());
    EXPECT_EQ(errore->messaggio,
              "Impossibile avviare la stampa nel file " + QDir::toNativeSeparators(unwritable).toStdString() + ".");

    // The standard report gives up before printing: no empty document is left behind.
    const QString standard = path("standard.pdf");
    // The folder given holds no parameter file; the expected error and the absent file show the
    // report stops before any page is started.
    const auto mancante = stampaSuPdf(
        [&](PageSurface& p) { return StampaParametriStandard(p, path("vuota").toStdString(), *computo); }, standard);
    ASSERT_TRUE(mancante.has_value());
    EXPECT_FALSE(QFile::exists(standard));
}

// The check that the windows make before printing agrees with the printing itself.
TEST(DefaultPrinter, MissingPrinterIsReportedNotIgnored) {
    // Runs only where no default printer exists.
    if (stampantePredefinitaDisponibile())
        GTEST_SKIP() << "this machine has a default printer";
    bool printed = false;
    const auto errore = stampaSuStampantePredefinita([&](PageSurface& p) {
        printed = true;
        return p.endDocument();
    });
    ASSERT_TRUE(errore.has_value());
    EXPECT_EQ(errore->messaggio, "Nessuna stampante predefinita: sceglierne una nelle impostazioni del sistema.");
    // The print callback must never run when there is no printer.
    EXPECT_FALSE(printed);
}

// The preview shows the page the reports will print on: the default printer's, or the PDF files' A4 page.
TEST(DefaultPrinter, PreviewTakesThePageThatPrints) {
    QPrinter stampante(QPrinter::HighResolution);
    preparaPerAnteprima(stampante);
    EXPECT_EQ(stampante.docName(), "Quintavo");
    if (stampantePredefinitaDisponibile()) {
        EXPECT_EQ(stampante.printerName(), QPrinterInfo::defaultPrinter().printerName());
        return;
    }
    EXPECT_EQ(stampante.outputFormat(), QPrinter::PdfFormat);
    const QPageLayout pagina = stampante.pageLayout();
    EXPECT_EQ(pagina.pageSize().id(), QPageSize::A4);
    EXPECT_EQ(pagina.orientation(), QPageLayout::Portrait);
    // The margin in points, converted from twips at 20 twips per point.
    const double margine = PageMarginTwips / 20;
    EXPECT_EQ(pagina.margins(QPageLayout::Point), QMarginsF(margine, margine, margine, margine));
}

} // namespace
} // namespace quintavo

int main(int argc, char** argv) {
    // The offscreen platform lets QGuiApplication start without a display; a platform chosen in
    // the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The application object is created before any test runs.
    QGuiApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
