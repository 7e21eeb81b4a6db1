// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/numbers.h"
#include "computo_di_prova.h"
#include "core/scratch_folder.h"
#include "document/programma.h"
#include "parameters/parameter_file.h"
#include "printing/recording_surface.h"
#include "printing/report_texts.h"
#include "printing/stampa_parametri.h"
#include "printing/stampa_riepilogo.h"
#include "printing/stampa_tronchi.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quintavo {
namespace {

// One expected value line of a parameters report: the label as printed with its trailing spaces,
// the name of the Costanti field whose value follows, and the unit text after the value.
struct ExpectedLine {
    const char* label;
    const char* field;
    const char* unit;
};

struct ExpectedGroup {
    const char* heading;
    std::vector<ExpectedLine> lines;
};

// The three groups in printing order, as both parameters reports print them. With 8, 25 and 11
// value lines, three headings and two blank lines, they come to the 49 lines counted elsewhere.
const std::vector<ExpectedGroup> ExpectedGroups = {
    {"Parametri RETTANGOLARI:",
     {{" Spessore  6/10 fino a:       ", "Parametro1", " mm."},
      {" Spessore  8/10 fino a:       ", "Parametro2", " mm."},
      {" Spessore 10/10 fino a:       ", "Parametro3", " mm."},
      {" Spessore 12/10 fino a:       ", "Parametro4", " mm."},
      {" Spessore 15/10 fino a:       ", "Parametro5", " mm."},
      {" Spessore 20/10 fino a:       ", "Parametro6", " mm."},
      {" Distanza del montaggio:      ", "ParametroLunghezza", " m."},
      {" Flangia 20 mm fino a:        ", "Flangia20", " mm."}}},
    {"Parametri CIRCOLARI:",
     {{" Spessore  6/10 fino a:       ", "ParametroC1", " mm."},
      {" Spessore  8/10 fino a:       ", "ParametroC2", " mm."},
      {" Spessore 10/10 fino a:       ", "ParametroC3", " mm."},
      {" Spessore 12/10 fino a:       ", "ParametroC4", " mm."},
      {" Spessore 15/10 fino a:       ", "ParametroC5", " mm."},
      {" Spessore 20/10 fino a:       ", "ParametroC6", " mm."},
      {" Lunghezza Niples  6/10:      ", "Niples1", " mm."},
      {" Lunghezza Niples  8/10:      ", "Niples2", " mm."},
      {" Lunghezza Niples 10/10:      ", "Niples3", " mm."},
      {" Lunghezza Niples 12/10:      ", "Niples4", " mm."},
      {" Lunghezza Niples 15/10:      ", "Niples5", " mm."},
      {" Lunghezza Niples 20/10:      ", "Niples6", " mm."},
      {" Spessore Flangia  6/10:      ", "SFlangia1", " mm."},
      {" Spessore Flangia  8/10:      ", "SFlangia2", " mm."},
      {" Spessore Flangia 10/10:      ", "SFlangia3", " mm."},
      {" Spessore Flangia 12/10:      ", "SFlangia4", " mm."},
      {" Spessore Flangia 15/10:      ", "SFlangia5", " mm."},
      {" Spessore Flangia 20/10:      ", "SFlangia6", " mm."},
      {" Larghezza Flangia  6/10:     ", "LFlangia1", " mm."},
      {" Larghezza Flangia  8/10:     ", "LFlangia2", " mm."},
      {" Larghezza Flangia 10/10:     ", "LFlangia3", " mm."},
      {" Larghezza Flangia 12/10:     ", "LFlangia4", " mm."},
      {" Larghezza Flangia 15/10:     ", "LFlangia5", " mm."},
      {" Larghezza Flangia 20/10:     ", "LFlangia6", " mm."},
      {" Distanza del montaggio:      ", "ParametroLunghezzaC", " m."}}},
    {"Parametri PESI:",
     {{" Peso lamiera  6/10:          ", "Peso6", " kg/mq."},
      {" Peso lamiera  8/10:          ", "Peso8", " kg/mq."},
      {" Peso lamiera 10/10:          ", "Peso10", " kg/mq."},
      {" Peso lamiera 12/10:          ", "Peso12", " kg/mq."},
      {" Peso lamiera 15/10:          ", "Peso15", " kg/mq."},
      {" Peso lamiera 20/10:          ", "Peso20", " kg/mq."},
      {" Peso baionetta:              ", "PesoBaionetta", " kg/m."},
      {" Peso flangia 20 mm:          ", "PesoFlangia20", " kg/m."},
      {" Peso flangia 30 mm:          ", "PesoFlangia30", " kg/m."},
      {" Peso 4 bulloni + 8 angoli:   ", "PesoBulloni", " kg/8angoli."},
      {" Peso ferro:                  ", "PesoFerro", " kg/dmc."}}},
};

// Finds the named field in CampiCostanti and returns a reference to it through its member pointer,
// so a table entry reads the right member whatever its position.
double& campo(Costanti& costanti, std::string_view nome) {
    for (const auto& c : CampiCostanti)
        if (c.nome == nome)
            return costanti.*c.membro;
    // A name missing from CampiCostanti throws rather than reading some other field, so a misspelt
    // table entry fails the test loudly.
    throw std::invalid_argument(std::string(nome));
}

// Every field a different value, so that a line showing the wrong field shows it.
Costanti costantiDistinte() {
    Costanti costanti;
    // Field i gets 0.25 + 10.5·i: 0.25, 10.75, 21.25 and so on. The values are all distinct and
    // all have a fractional part, so the decimal digits are printed too.
    for (std::size_t i = 0; i < CampiCostanti.size(); ++i)
        costanti.*CampiCostanti[i].membro = 0.25 + 10.5 * static_cast<double>(i);
    return costanti;
}

// The three groups with their values, blank lines between the groups: 49 lines.
std::vector<std::string> expectedGroupLines(Costanti costanti) {
    std::vector<std::string> lines;
    for (const auto& group : ExpectedGroups) {
        // A blank line goes only between groups, never before the first, which keeps the block at
        // 49 lines.
        if (!lines.empty())
            lines.push_back("");
        lines.push_back(group.heading);
        for (const auto& line : group.lines)
            lines.push_back(std::string(line.label) + strForm(campo(costanti, line.field)) + line.unit);
    }
    return lines;
}

// Joins the lines before the groups, the groups and the lines after into one list, copying each
// part.
std::vector<std::string> lines(const std::vector<std::string>& before, const std::vector<std::string>& groups,
                               const std::vector<std::string>& after) {
    std::vector<std::string> all = before;
    all.insert(all.end(), groups.begin(), groups.end());
    all.insert(all.end(), after.begin(), after.end());
    return all;
}

// The report's title and maker lines with their leading spaces. IntestazioneAzienda expects a
// firm's name to replace the maker's line with the same 23 spaces.
const std::string Titolo = std::string(24, ' ') + "Q u i n t a v o    ";
const std::string Produttore = std::string(23, ' ') + std::string(RigaProduttore);

// The test estimate supplies the client "Rossi S.r.l.", the site "Via Roma 1", the date 01/02/2003
// and this file name, all of which appear in the expected lines.
std::unique_ptr<Computo> computoDiProva() { return test::computoDiProva("C:\\Preventivi\\prova.qtv"); }

// The texts of a document printed in text flow on one page in the fixed-pitch font, in order.
std::vector<std::string> flowingLines(const RecordingSurface& surface) {
    std::vector<std::string> texts;
    // Text flow starts at y = 0 and each text must sit exactly one 10-point line below the one
    // before. A skipped or doubled line therefore shows up as a wrong y, not only as a wrong text.
    double y = 0;
    for (const auto& text : surface.texts()) {
        EXPECT_EQ(text.page, 1);
        EXPECT_EQ(text.x, 0);
        EXPECT_EQ(text.y, y) << text.text;
        EXPECT_EQ(text.fontName, "Courier New");
        EXPECT_EQ(text.fontSize, 10);
        y += RecordingSurface::lineHeight(10);
        texts.push_back(text.text);
    }
    // The last recorded operation must close the document.
    EXPECT_EQ(surface.operations().back().kind, RecordingSurface::Kind::End);
    return texts;
}

TEST(StampaParametriCorrenti, ListsTheParameterSetInForceUnderClientAndSite) {
    const Costanti costanti = costantiDistinte();
    const auto computo = computoDiProva();
    RecordingSurface surface;
    // An empty optional means the report raised no error.
    EXPECT_FALSE(StampaParametriCorrenti(surface, costanti, *computo).has_value());

    // 11 lines before the groups, 49 in them and 6 after make 66. The page number is pushed right
    // by 69 spaces, and the footer pairs the date with the file name.
    const auto expected = lines(
        {"", Titolo, Produttore, "", "", "Per conto della ditta Rossi S.r.l.", "nel cantiere di Via Roma 1", "", "",
         "S t a m p a   P a r a m e t r i   C o r r e n t i :", ""},
        expectedGroupLines(costanti),
        {"", "", "", "", std::string(69, ' ') + "Pagina  1", "li 01/02/2003      File: C:\\Preventivi\\prova.qtv"});
    EXPECT_EQ(expected.size(), 66u);
    EXPECT_EQ(flowingLines(surface), expected);
}

TEST(StampaParametriCorrenti, LinesShowValuesInTheStrFormBetweenLabelAndUnit) {
    Costanti costanti;
    costanti.PesoFerro = 7.85;
    costanti.PesoBulloni = 1.2;
    costanti.LFlangia6 = 50;
    costanti.PesoFlangia20 = 0.6;
    auto computo = computoDiProva();
    RecordingSurface surface;
    StampaParametriCorrenti(surface, costanti, *computo);
    const auto texts = flowingLines(surface);
    // Each line must occur exactly once. The expected texts show strForm's output: a leading space
    // before the value, no decimals for 50, and 0.6 printed as ".6" without its leading zero.
    for (const std::string line :
         {" Peso ferro:                   7.85 kg/dmc.", " Peso 4 bulloni + 8 angoli:    1.2 kg/8angoli.",
          " Larghezza Flangia 20/10:      50 mm.", " Peso flangia 20 mm:           .6 kg/m."})
        EXPECT_EQ(std::count(texts.begin(), texts.end(), line), 1) << line;
}

TEST(StampaParametriCorrenti, NewEstimateWithoutClientOrSite) {
    // Clearing the client and site keeps their lines, with only the lead-in words and a trailing
    // space left. NomeFileNuovo prints as "Senza Nome.qtv", and the line count stays at 66.
    auto computo = computoDiProva();
    computo->Cliente.clear();
    computo->Cantiere.clear();
    computo->NomeFile = NomeFileNuovo;
    RecordingSurface surface;
    StampaParametriCorrenti(surface, Costanti{}, *computo);
    const auto texts = flowingLines(surface);
    ASSERT_EQ(texts.size(), 66u);
    EXPECT_EQ(texts[5], "Per conto della ditta ");
    EXPECT_EQ(texts[6], "nel cantiere di ");
    EXPECT_EQ(texts[65], "li 01/02/2003      File: Senza Nome.qtv");
}

TEST(StampaParametriCorrenti, LongListingContinuesOnTheNextPage) {
    // A page of 20 lines of 230 twips: the 66 lines need four pages and keep their order.
    RecordingSurface surface(20 * 230);
    StampaParametriCorrenti(surface, costantiDistinte(), *computoDiProva());
    const auto texts = surface.texts();
    ASSERT_EQ(texts.size(), 66u);
    EXPECT_EQ(surface.pages(), 4);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(texts[i].page, static_cast<int>(i / 20) + 1);
        EXPECT_EQ(texts[i].y, static_cast<double>(i % 20) * 230);
    }
}

Costanti costantiDiFabbrica() {
    FileParametri fabbrica;
    // Loads the factory file from the test resources. A falsy result from caricaFileParametri
    // means it loaded without error.
    EXPECT_FALSE(caricaFileParametri(std::filesystem::path(QUINTAVO_TEST_RESOURCES) / NomeFileRipristino, fabbrica));
    return fabbrica.costanti;
}

TEST(StampaParametriStandard, ListsTheFactoryFileAndLeavesTheSetInForceAlone) {
    const auto programma = std::make_unique<Programma>();
    Costanti& inVigore = programma->costanti;
    inVigore = costantiDistinte();
    // The set in force is made to differ from the factory file, so the report could not pass by
    // printing it. The ASSERT_NE below confirms the two really differ.
    inVigore.Parametro1 = 9999;
    const Costanti primaDellaStampa = inVigore;
    const auto computo = computoDiProva();

    RecordingSurface surface;
    EXPECT_FALSE(StampaParametriStandard(surface, QUINTAVO_TEST_RESOURCES, *computo).has_value());

    const Costanti fabbrica = costantiDiFabbrica();
    ASSERT_NE(fabbrica, primaDellaStampa);
    // The standard report has blank lines where the client and site go and a footer with the date
    // only: 9 + 49 + 6 = 64 lines. texts[10] is the first value line, after the 9 opening lines
    // and the first heading.
    const auto expected =
        lines({"", Titolo, Produttore, "", "", "", "", "S t a m p a   P a r a m e t r i   S T A N D A R D :", ""},
              expectedGroupLines(fabbrica), {"", "", "", "", "", "li 01/02/2003"});
    EXPECT_EQ(expected.size(), 64u);
    const auto texts = flowingLines(surface);
    EXPECT_EQ(texts, expected);
    EXPECT_EQ(texts[10], " Spessore  6/10 fino a:        300 mm.");
    // Printing the factory values must leave the Programma's set in force unchanged.
    EXPECT_EQ(inVigore, primaDellaStampa);
}

class FactoryFile : public testing::Test {
protected:
    // The factory file cut to its first records.
    void writeFirstRecords(int records) {
        // Copies the first `records` lines of the factory file into the scratch folder, stopping
        // early if the source is shorter. std::getline splits only on '\n', so any '\r' stays on
        // the copied line.
        std::ifstream in(std::filesystem::path(QUINTAVO_TEST_RESOURCES) / NomeFileRipristino, std::ios::binary);
        std::ofstream out(folder_ / NomeFileRipristino, std::ios::binary);
        std::string line;
        for (int i = 0; i < records && std::getline(in, line); ++i)
            out << line << '\n';
    }

    const test::ScratchFolder scratch_;
    // folder_ refers into scratch_, so it must stay declared after scratch_ to be initialised from
    // a constructed object.
    const std::filesystem::path& folder_ = scratch_.path();
};

TEST_F(FactoryFile, PrintsNothingWhenTheFileIsMissingOrShort) {
    struct Case {
        const char* name;
        std::function<void()> prepare;
    };
    const Case cases[] = {
        {"missing", [] {}},
        {"four records", [this] { writeFirstRecords(4); }},
        {"defaults cut short",
         [this] {
             writeFirstRecords(4);
             std::ofstream(folder_ / NomeFileRipristino, std::ios::app | std::ios::binary) << "500,300\r\n";
         }},
        {"text for a number",
         [this] { std::ofstream(folder_ / NomeFileRipristino, std::ios::binary) << "\"sei\",6.28\r\n"; }},
    };
    for (const auto& c : cases) {
        // Every case starts with no factory file, so no case sees a file left by the one before.
        std::filesystem::remove(folder_ / NomeFileRipristino);
        c.prepare();
        RecordingSurface surface;
        const auto errore = StampaParametriStandard(surface, folder_, *computoDiProva());
        ASSERT_TRUE(errore.has_value()) << c.name;
        EXPECT_NE(errore->messaggio.find("RIPRISTINA COSTANTI.INI"), std::string::npos) << errore->messaggio;
        EXPECT_TRUE(errore->messaggio.starts_with("Impossibile stampare i parametri STANDARD.")) << errore->messaggio;
        // A file that cannot be used produces no drawing operations at all, not even a started
        // page. The error names the restore file and starts with the fixed first sentence.
        EXPECT_TRUE(surface.operations().empty()) << c.name;
    }
}

TEST_F(FactoryFile, NeedsNothingAfterTheDefaultsRecord) {
    // Five records are enough: nothing after the defaults record is needed for the full 64-line
    // report.
    writeFirstRecords(5);
    RecordingSurface surface;
    EXPECT_FALSE(StampaParametriStandard(surface, folder_, *computoDiProva()).has_value());
    EXPECT_EQ(surface.texts().size(), 64u);
}

// Every report headed by the maker's line names the user's firm there instead, when the firm has a name: the
// sections report, the thickness summary and both parameters reports.
TEST(IntestazioneAzienda, EveryReportWithTheMakersLineNamesTheFirm) {
    DatiAzienda azienda;
    azienda.Nome = "Lamiere Bianchi S.n.c.";
    const std::filesystem::path cartella = QUINTAVO_TEST_RESOURCES;
    struct Stampa {
        const char* nome;
        // Each report is reached through a common signature. The Tronchi and Riepilogo reports get
        // "," as their separator, and the parameters report gets a default Costanti.
        std::function<std::optional<Errore>(PageSurface&, Computo&, const DatiAzienda&)> stampa;
        // Tronchi and Riepilogo print the firm's name alone, while both parameters reports indent
        // it by the same 23 spaces as Produttore.
        std::string riga; // the maker's line as the report prints it, for a firm of that name
    };
    const Stampa stampe[] = {
        {"Tronchi", [](PageSurface& p, Computo& c, const DatiAzienda& a) { return StampaTronchi(p, c, ",", a); },
         azienda.Nome},
        {"Riepilogo", [](PageSurface& p, Computo& c, const DatiAzienda& a) { return StampaRiepilogo(p, c, ",", a); },
         azienda.Nome},
        {"Parametri",
         [](PageSurface& p, Computo& c, const DatiAzienda& a) { return StampaParametriCorrenti(p, Costanti{}, c, a); },
         std::string(23, ' ') + azienda.Nome},
        {"Parametri STANDARD",
         [&cartella](PageSurface& p, Computo& c, const DatiAzienda& a) {
             return StampaParametriStandard(p, cartella, c, a);
         },
         std::string(23, ' ') + azienda.Nome},
    };
    for (const Stampa& s : stampe) {
        // A fresh estimate for each report, shared by its two prints, so any difference between
        // them comes only from the DatiAzienda.
        const auto computo = computoDiProva();
        RecordingSurface conAzienda, senza;
        ASSERT_FALSE(s.stampa(conAzienda, *computo, azienda)) << s.nome;
        ASSERT_FALSE(s.stampa(senza, *computo, DatiAzienda{})) << s.nome;
        const auto testi = conAzienda.texts(), prima = senza.texts();
        // Both prints must have the same number of texts so they can be compared index by index.
        ASSERT_EQ(testi.size(), prima.size()) << s.nome;
        // The same document, the maker's line alone changed.
        std::vector<std::string> cambiati;
        for (std::size_t i = 0; i < testi.size(); ++i)
            if (testi[i].text != prima[i].text) {
                cambiati.push_back(testi[i].text);
                // Every changed text must be, in the print without a firm, the one holding
                // RigaProduttore.
                EXPECT_EQ(prima[i].text.find(RigaProduttore) != std::string::npos, true) << s.nome;
            }
        // Exactly one text may differ, and it must be the firm's line in that report's form.
        EXPECT_EQ(cambiati, std::vector<std::string>{s.riga}) << s.nome;
    }
}

} // namespace
} // namespace quintavo
