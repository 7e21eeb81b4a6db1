// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/cp1252.h"
#include "document/pezzo.h"
#include "fixtures.h"
#include "formats/file_computo.h"
#include "forms/dialogs/form_righe_lette.h"
#include "forms/widgets/grid.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <QClipboard>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace quintavo {
namespace {

using test::circolare;
using test::lasciaScorrereEventi;
using test::rettangolare;

// Reads the whole file as raw bytes, in binary mode, so line endings and encoded characters reach
// the clipboard exactly as stored.
std::string fileTabella(const char* nome) {
    std::ifstream file(std::filesystem::path(QUINTAVO_TEST_DATA) / "tabelle" / nome, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Binary mode writes "\r\n" and code-page bytes unchanged, so the import sees exactly these bytes.
void scriviFile(const QString& percorso, const std::string& bytes) {
    std::ofstream file(percorso.toStdString(), std::ios::binary);
    file << bytes;
}

// Three sections with descriptions, just opened; the rows read from the clipboard or a file go through the preview.
class RigheLette : public test::FinestraPrincipale {
protected:
    // Saving and reopening starts each test from a document read back from a file. The undo menu
    // then starts disabled, which the paste test relies on after Annulla.
    void SetUp() override {
        FinestraPrincipale::SetUp();
        aggiungiTronco(descritto(rettangolare(500, 300, 1.5, "B", "S"), "Cucina"));
        aggiungiTronco(descritto(circolare(250, 2, "N", "N"), "Tratto A-B"));
        aggiungiTronco(rettangolare(800, 400, 3, "F", "N"));
        salvaConNome(inCartella("tre.qtv"));
        apri(inCartella("tre.qtv"));
    }

    static Tronco descritto(Tronco t, const char* descrizione) {
        t.Descrizione = descrizione;
        return t;
    }

    // Lets pending events run first, so a preview opened during a command is shown. Returns the
    // first visible preview, or null when none is open; tests use null to check that no preview
    // appeared.
    static Form_RigheLette* anteprima() {
        lasciaScorrereEventi();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<Form_RigheLette*>(w); f && f->isVisible())
                return f;
        return nullptr;
    }
    // Returns the preview's list texts in order, one per row read.
    static QStringList righe(Form_RigheLette* dialogo) {
        QStringList testi;
        auto* elenco = dialogo->findChild<QListWidget*>("List_Righe");
        for (int i = 0; i < elenco->count(); ++i)
            testi << elenco->item(i)->text();
        return testi;
    }
    void premi(Form_RigheLette* dialogo, const char* pulsante) {
        QTest::mouseClick(dialogo->findChild<QPushButton*>(pulsante), Qt::LeftButton);
    }
    // Queues the path as the answer to the file dialog that the import command asks for, then runs
    // the command.
    void importa(const QString& percorso) {
        risposte << percorso;
        esegui("mnuFileImportaCSV");
    }

    // The sections of the estimate as the user typed them: what a copy, an export or an import carries.
    std::vector<Tronco> tronchi() const {
        std::vector<Tronco> digitati;
        const Computo& c = programma().computo;
        for (int n = 1; n <= c.NumTronchi; ++n) {
            const Tronco& t = c.Tronchi[n];
            Tronco d =
                t.Tipo == "R"
                    ? rettangolare(*t.Larghezza, *t.Altezza, *t.Lunghezza, t.Montaggio->c_str(), t.Isolamento->c_str())
                    : circolare(*t.Diametro, *t.Lunghezza, t.Montaggio->c_str(), t.Isolamento->c_str());
            d.Descrizione = quintavo::testo(t.Descrizione).empty() ? std::optional<std::string>() : t.Descrizione;
            digitati.push_back(d);
        }
        return digitati;
    }
};

// Cells copied in LibreOffice Calc: every row listed, accepted with its section or refused with the reason, and the
// column nobody knows named. Annulla adds nothing; OK adds the accepted rows after the chosen one, as one step.
TEST_F(RigheLette, PasteFromCalcListsEveryRowBeforeAddingTheAcceptedOnes) {
    // The bytes a save would write, used to prove that Annulla changes nothing.
    const std::string prima = fileDaSalvare(programma()).bytes;
    QApplication::clipboard()->setText(QString::fromStdString(fileTabella("tronchi_come_mostrati.txt")));
    // With section 2 chosen, the accepted rows must go in after it.
    griglia()->scegliRighe({2});

    esegui("mnuModificaIncolla");
    Form_RigheLette* dialogo = anteprima();
    ASSERT_NE(dialogo, nullptr);
    const QStringList elencate = righe(dialogo);
    // Twelve rows listed: six accepted and six refused, as the summary label says.
    ASSERT_EQ(elencate.size(), 12);
    EXPECT_EQ(elencate[0], QStringLiteral("riga 1: Rettangolare 500 × 300 mm, 2,5 m, Baionetta, isolato – Cucina"));
    EXPECT_EQ(elencate[3], QStringLiteral("riga 4: rifiutata: Larghezza 0 mm: da 1 a 3000 mm"));
    EXPECT_EQ(elencate[4], QStringLiteral("riga 5: rifiutata: Larghezza \"abc\": non è un numero"));
    EXPECT_EQ(
        dialogo->findChild<QLabel*>("Label_Riepilogo")->text(),
        QStringLiteral("6 righe da aggiungere dopo il tronco 2, 6 rifiutate.\nColonne ignorate: «Note cliente»."));
    premi(dialogo, "Command_Annulla");
    EXPECT_EQ(fileDaSalvare(programma()).bytes, prima);
    // Cancelling leaves no undo step and keeps the chosen row.
    EXPECT_FALSE(voce("mnuModificaAnnulla")->isEnabled());
    EXPECT_EQ(griglia()->righeScelte(), std::vector<int>{2});

    esegui("mnuModificaIncolla");
    premi(anteprima(), "Command_OK");
    const std::vector<Tronco> dopo = tronchi();
    // 3 sections plus 6 accepted gives 9. dopo[2] is the first pasted row, right after section 2,
    // and dopo[8] is the former third section pushed to the end.
    ASSERT_EQ(dopo.size(), 9u);
    EXPECT_EQ(dopo[2], descritto(rettangolare(500, 300, 2.5, "B", "S"), "Cucina"));
    EXPECT_EQ(dopo[7], descritto(circolare(200, 4, "N", "S"), "Colonna montante"));
    EXPECT_EQ(dopo[8], rettangolare(800, 400, 3, "F", "N"));
    // The six added sections, 3 to 8, become the chosen rows.
    EXPECT_EQ(griglia()->righeScelte(), (std::vector<int>{3, 4, 5, 6, 7, 8}));
    // The whole paste is undone as a single step.
    EXPECT_EQ(voce("mnuModificaAnnulla")->text(), QStringLiteral("&Annulla Incolla 6 tronchi"));
    // tronchi() drops Peso, so this checks directly that pasted sections are computed.
    EXPECT_GT(programma().computo.Tronchi[3].Peso.value_or(0), 0);
    EXPECT_TRUE(messaggi.isEmpty()) << messaggi.join('\n').toStdString();
}

// The program's own CSV export and the template, in UTF-8 and in the Windows code page, import to the sections
// they hold.
TEST_F(RigheLette, ImportOfTheExportAndOfTheTemplateGivesTheirSections) {
    // Taken before exporting, as the expected result of importing the export.
    const std::vector<Tronco> esportati = tronchi();
    risposte << inCartella("esportato.csv");
    esegui("mnuFileEsportaCSV");
    // The template uses CRLF and leaves empty the cells that do not apply to the section's type.
    // It holds è and –, so its code-page copy differs from the UTF-8 one in bytes.
    const std::string modello = "Tipo;Larghezza;Altezza;Diametro;Lunghezza;Montaggio;Isolamento;Descrizione\r\n"
                                "R;600;400;;2,5;B;S;Sala riunioni\r\n"
                                "C;;;315;3;N;N;Caffè – più grande\r\n";
    scriviFile(inCartella("modello-utf8.csv"), modello);
    scriviFile(inCartella("modello-1252.csv"), utf8ToCp1252(modello));
    const std::vector<Tronco> delModello = {descritto(rettangolare(600, 400, 2.5, "B", "S"), "Sala riunioni"),
                                            descritto(circolare(315, 3, "N", "N"), "Caffè – più grande")};
    const struct {
        const char* file;
        std::vector<Tronco> attesi;
    } casi[] = {{"esportato.csv", esportati}, {"modello-utf8.csv", delModello}, {"modello-1252.csv", delModello}};
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.file);
        esegui("munFileNuovo");
        importa(inCartella(caso.file));
        Form_RigheLette* dialogo = anteprima();
        ASSERT_NE(dialogo, nullptr);
        EXPECT_EQ(dialogo->windowTitle(), QStringLiteral("Importa tronchi da %1").arg(caso.file));
        premi(dialogo, "Command_OK");
        EXPECT_EQ(tronchi(), caso.attesi);
    }
    // The last file dialog asked for was the CSV import one.
    EXPECT_EQ(dialoghi.back(), DialogoFile::ImportaCsv);
    EXPECT_TRUE(messaggi.isEmpty()) << messaggi.join('\n').toStdString();
}

// The estimate keeps lengths in tenths of a metre: an imported length of centimetres is rounded half to even, as
// the file keeps it, and the preview shows it as typed and as kept; a length of tenths shows once.
TEST_F(RigheLette, ARoundedLengthShowsAsTypedAndAsKept) {
    // Lengths are kept in tenths, rounded half to even: 2,75 is 27.5 tenths and rounds to 28,
    // while 2,65 is 26.5 tenths and rounds to 26. In "1.200" the dot is taken as a thousands
    // separator, giving 1200 m, which is refused. 2,7 is already in tenths and shows once. With no
    // type, mounting or insulation columns, the rows read as rectangular, Baionetta and not
    // insulated.
    scriviFile(inCartella("centimetri.csv"), "Larghezza;Altezza;Lunghezza\r\n500;300;2,75\r\n500;300;2,65\r\n"
                                             "500;300;1.200\r\n600;300;2,7\r\n");
    // Choosing the last section puts the imported rows at the end: 3 + 3 gives 6.
    griglia()->scegliRighe({3});
    importa(inCartella("centimetri.csv"));
    Form_RigheLette* dialogo = anteprima();
    ASSERT_NE(dialogo, nullptr);
    EXPECT_EQ(righe(dialogo),
              (QStringList{QStringLiteral("riga 1: Rettangolare 500 × 300 mm, 2,75 m → 2,8 m, Baionetta, non isolato"),
                           QStringLiteral("riga 2: Rettangolare 500 × 300 mm, 2,65 m → 2,6 m, Baionetta, non isolato"),
                           QStringLiteral("riga 3: rifiutata: Lunghezza 1200 m: da 0,1 a 50 m, o da -50 a -0,1 m per "
                                          "togliere un tratto dal computo"),
                           QStringLiteral("riga 4: Rettangolare 600 × 300 mm, 2,7 m, Baionetta, non isolato")}));
    premi(dialogo, "Command_OK");
    const std::vector<Tronco> dopo = tronchi();
    ASSERT_EQ(dopo.size(), 6u);
    EXPECT_EQ(dopo[3], rettangolare(500, 300, 2.8, "B", "N"));
    EXPECT_EQ(dopo[4], rettangolare(500, 300, 2.6, "B", "N"));
    EXPECT_EQ(dopo[5], rettangolare(600, 300, 2.7, "B", "N"));
}

// With two places left, three rows neither paste, nor import, nor duplicate: the message says how many fit, and the
// estimate stays as it was.
TEST_F(RigheLette, NoCommandAddsMoreRowsThanTheEstimateHolds) {
    // Fills the estimate to two places short of MassimoTronchi, then writes and reopens it, so
    // each command below finds exactly two free places.
    auto pieno = test::nuovoComputo();
    for (int n = 1; n <= MassimoTronchi - 2; ++n)
        pieno->Tronchi[n] = rettangolare(500, 300, 1.5, "B", "S");
    pieno->NumTronchi = pieno->Indice = MassimoTronchi - 2;
    scriviFile(inCartella("quasi-pieno.qtv"), scriviFileComputo(*pieno, programma().costanti, {}));
    apri(inCartella("quasi-pieno.qtv"));
    ASSERT_EQ(programma().computo.NumTronchi, MassimoTronchi - 2);
    const std::string prima = fileDaSalvare(programma()).bytes;
    const std::string treRighe = "Larghezza\tAltezza\tLunghezza\n500\t300\t1\n600\t300\t1\n700\t300\t1\n";
    scriviFile(inCartella("tre.csv"), treRighe);

    // Each of these would add three rows: paste, import and duplicate.
    const std::function<void()> comandi[] = {
        [&] {
            QApplication::clipboard()->setText(QString::fromStdString(treRighe));
            esegui("mnuModificaIncolla");
        },
        [&] { importa(inCartella("tre.csv")); },
        [&] {
            griglia()->scegliRighe({1, 2, 3});
            esegui("mnuModificaDuplica");
        },
    };
    for (const auto& comando : comandi) {
        // Cleared each time, so each command is checked for its own single message.
        messaggi.clear();
        comando();
        lasciaScorrereEventi();
        // The limit is checked before any preview opens.
        EXPECT_EQ(anteprima(), nullptr);
        EXPECT_EQ(messaggi, QStringList{QStringLiteral("Il computo può contenere al più 666 tronchi: c'è posto ancora "
                                                       "per 2, non per 3. Non è stato aggiunto nulla.")});
        EXPECT_EQ(fileDaSalvare(programma()).bytes, prima);
    }
    // Two rows exactly fill the free places, so reaching MassimoTronchi is allowed.
    griglia()->scegliRighe({1, 2});
    esegui("mnuModificaDuplica");
    EXPECT_EQ(programma().computo.NumTronchi, MassimoTronchi);
}

// A fitting copied among sections pastes back as the same fitting, listed by its kind and sizes, with the same results.
TEST_F(RigheLette, CopiedFittingPastesBackWhole) {
    // A fitting with its sizes, quantity, mounting and insulation.
    const Pezzo braga{.tipo = TipoPezzo::BragaCircolare,
                      .D = 400,
                      .d = 250,
                      .L = 500,
                      .m = 100,
                      .quantita = 2,
                      .montaggio = "F",
                      .isolamento = "S"};
    const Computo& c = programma().computo;
    // Begins an added row of kind "K", confirms the fitting with description "Mensa" inside a
    // secondary window, then concludes the row. This leaves four sections, the fourth being the
    // fitting.
    ASSERT_TRUE(documento().iniziaRiga(QStringLiteral("Aggiungi"), [](Computo& c) { return iniziaAggiunta(c, "K"); }));
    comeFinestraSecondaria([&] { documento().confermaRiga([&](Computo& c) { confermaPezzo(c, braga, "Mensa"); }); },
                           [&] { documento().concludiRiga(); });
    griglia()->scegliRighe({3, 4});
    esegui("mnuModificaCopia");
    esegui("mnuModificaIncolla");
    Form_RigheLette* dialogo = anteprima();
    ASSERT_NE(dialogo, nullptr);
    // value(1) yields an empty string when the list has fewer than two rows, so the check fails
    // instead of crashing. "a 50" is not among the fitting's own fields.
    EXPECT_EQ(righe(dialogo).value(1), QStringLiteral("riga 2: Braga circolare: D 400, L 500, d 250, m 100, a 50, "
                                                      "quantità 2, 0,5 m, Flangia, isolato – Mensa"));
    premi(dialogo, "Command_OK");
    ASSERT_EQ(c.NumTronchi, 6);
    // The whole section compares equal, computed results included, so the pasted fitting is the
    // same fitting as section 4.
    EXPECT_EQ(c.Tronchi[6], c.Tronchi[4]);
    EXPECT_GT(c.Tronchi[6].Peso.value_or(0), 0);
}

// Ctrl+C puts the chosen rows on the clipboard as the grid shows them, with a header line and descriptions.
TEST_F(RigheLette, CopyPutsTheChosenRowsOnTheClipboard) {
    griglia()->scegliRighe({1, 2});
    esegui("mnuModificaCopia");
    // A header line, then one line per chosen row.
    const QStringList righe = QApplication::clipboard()->text().split(QLatin1Char('\n'));
    ASSERT_GE(righe.size(), 3);
    EXPECT_TRUE(righe[0].startsWith(QStringLiteral("Tronco n.\t"))) << righe[0].toStdString();
    EXPECT_TRUE(righe[0].endsWith(QStringLiteral("\tDescrizione")));
    // The length 1,5 is copied in its regional form, with a decimal comma, as the grid shows it.
    EXPECT_TRUE(righe[1].contains(QStringLiteral("\t1,5\t"))) << righe[1].toStdString();
    EXPECT_TRUE(righe[1].endsWith(QStringLiteral("\tCucina")));
    EXPECT_TRUE(righe[2].endsWith(QStringLiteral("\tTratto A-B")));
}

} // namespace
} // namespace quintavo
