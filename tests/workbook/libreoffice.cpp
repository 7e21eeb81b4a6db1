// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbook/libreoffice.h"

#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <QProcess>
#include <QStringList>
#include <sstream>

namespace quintavo::test {

namespace {

// Calc's setting for OOXML files: 0 recalculates always, 1 never (its default leaves the file's results).
void scriviProfilo(const std::filesystem::path& profilo, Ricalcolo ricalcolo) {
    // The user folder has to exist before the settings file can be opened in it;
    // create_directories does nothing when it is already there.
    std::filesystem::create_directories(profilo / "user");
    // The settings go into a profile that exists only for this call, so the recalculation mode
    // under test does not depend on any LibreOffice settings of the user running the tests.
    std::ofstream(profilo / "user" / "registrymodifications.xcu")
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<oor:items xmlns:oor=\"http://openoffice.org/2001/registry\" "
           "xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">\n"
           "<item oor:path=\"/org.openoffice.Office.Calc/Formula/Load\"><prop oor:name=\"OOXMLRecalcMode\" "
           "oor:op=\"fuse\"><value>"
        << (ricalcolo == Ricalcolo::Sempre ? 0 : 1) << "</value></prop></item>\n</oor:items>\n";
}

// A CSV line of fields separated by commas, texts in double quotes with their quotes doubled.
std::vector<std::string> campi(const std::string& riga) {
    // Starts with one empty field, so an empty line gives one empty field and each comma outside
    // quotes opens another.
    std::vector<std::string> campi(1);
    bool virgolette = false;
    for (std::size_t i = 0; i < riga.size(); ++i) {
        const char c = riga[i];
        // Inside quotes, two quotes in a row stand for one quote character, and the second is
        // skipped so it does not close the text: "a""b" gives a"b.
        if (virgolette && c == '"' && i + 1 < riga.size() && riga[i + 1] == '"')
            campi.back() += c, ++i;
        else if (c == '"')
            virgolette = !virgolette;
        else if (c == ',' && !virgolette)
            campi.emplace_back();
        else
            campi.back() += c;
    }
    return campi;
}

Tabella leggiCsv(const std::filesystem::path& file) {
    Tabella tabella;
    std::ifstream in(file);
    EXPECT_TRUE(in) << file;
    for (std::string riga; std::getline(in, riga);) {
        // getline keeps the carriage return of a CRLF line end, and it would otherwise end up in
        // the last field.
        if (!riga.empty() && riga.back() == '\r')
            riga.pop_back();
        tabella.push_back(campi(riga));
    }
    return tabella;
}

} // namespace

std::vector<Fogli> apriConLibreOffice(const std::filesystem::path& cartella,
                                      const std::vector<std::filesystem::path>& libri, Ricalcolo ricalcolo) {
    // The profile and the CSV files both go under the caller's folder, so calls with different
    // folders, as the tests make for each mode, share neither settings nor output.
    const std::filesystem::path profilo = cartella / "profilo-libreoffice";
    const std::filesystem::path uscita = cartella / "fogli";
    // The profile has to be written before soffice starts, because LibreOffice reads it when it
    // starts.
    scriviProfilo(profilo, ricalcolo);
    // Fields by commas, UTF-8, numbers in the English form and as their values rather than as shown, every sheet
    // to a file of its own: <workbook>-<sheet>.csv.
    QStringList argomenti = {QString::fromStdString("-env:UserInstallation=file://" + profilo.string()),
                             "--headless",
                             "--norestore",
                             "--convert-to",
                             "csv:Text - txt - csv (StarCalc):44,34,76,1,,1033,false,true,false,false,false,-1",
                             "--outdir",
                             QString::fromStdString(uscita.string())};
    for (const auto& libro : libri)
        argomenti << QString::fromStdString(libro.string());
    QProcess soffice;
    soffice.start(SOFFICE_PROGRAM, argomenti);
    // EXPECT rather than ASSERT, so the function still goes on and reads whatever CSV files were
    // written.
    EXPECT_TRUE(soffice.waitForFinished(300000));
    EXPECT_EQ(soffice.exitCode(), 0) << soffice.readAllStandardError().toStdString();

    std::vector<Fogli> fogli;
    for (const auto& libro : libri) {
        Fogli f;
        // Files are matched by their name: for misto.xlsx, misto-Preventivo.csv becomes the sheet
        // "Preventivo".
        const std::string prefisso = libro.stem().string() + "-";
        for (const auto& file : std::filesystem::directory_iterator(uscita)) {
            const std::string nome = file.path().stem().string();
            if (nome.starts_with(prefisso))
                f[nome.substr(prefisso.size())] = leggiCsv(file.path());
        }
        fogli.push_back(std::move(f));
    }
    return fogli;
}

long long centesimi(const std::string& cella) {
    // "12.34" gives about 1234.0000000001, which rounds to 1234; "1.005" gives 100.5, which fails
    // the check.
    const double valore = std::stod(cella) * 100;
    const double tondo = std::round(valore);
    EXPECT_NEAR(valore, tondo, 1e-6) << cella << " is no whole number of cents";
    return static_cast<long long>(tondo);
}

// The pointer points into the table, so it stays valid only while the table lives and is left
// unchanged.
const std::vector<std::string>* rigaDi(const Tabella& tabella, const std::string& voce) {
    for (const auto& riga : tabella)
        if (!riga.empty() && riga[0] == voce)
            return &riga;
    return nullptr;
}

} // namespace quintavo::test
