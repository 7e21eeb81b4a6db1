// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/cp1252.h"
#include "computation/pezzi_speciali.h"
#include "fixtures.h"
#include "formats/colonne_tronchi.h"
#include "formats/delimited_text.h"
#include "formats/esportazione_csv.h"
#include "formats/tabella_tronchi.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <ostream>

namespace quintavo {

// Declared in the same namespace as the tests so that gtest's argument-dependent lookup finds it
// and prints a failing Tronco field by field. Without it, gtest would dump the object's raw bytes.
// Every optional prints as "-" when empty, so a missing diameter and a zero diameter look
// different.
void PrintTo(const Tronco& t, std::ostream* os) {
    // std::to_string always writes six decimals, so a length of 2.5 prints as "2.500000". This
    // only affects failure messages, never the comparison.
    const auto numero = [](const std::optional<double>& v) { return v ? std::to_string(*v) : std::string("-"); };
    *os << testo(t.Tipo) << " L" << numero(t.Larghezza) << " A" << numero(t.Altezza) << " D" << numero(t.Diametro)
        << " lungo " << numero(t.Lunghezza) << " " << testo(t.Montaggio) << testo(t.Isolamento) << " \""
        << testo(t.Descrizione) << "\"";
}

namespace {

using test::circolare;
using test::rettangolare;

// Takes the section by value and returns the changed copy. This lets an expected row be written in
// one expression around the fixture helpers, for example descrittoInTabella(circolare(250, 3, "N",
// "N"), "Tratto A-B").
Tronco descrittoInTabella(Tronco tronco, const char* descrizione) {
    tronco.Descrizione = descrizione;
    return tronco;
}

// What a row of a table gives back of a section: the fields the user types, with the dimensions of its own kind.
Tronco campiDellaTabella(const Tronco& t) {
    // Starts from a default Tronco so that everything not copied below keeps its default:
    // Spessore, Peso, IsoInt and the dimensions of the other shape. The expectation therefore
    // fails if the reader fills any of them.
    Tronco campi;
    campi.Tipo = t.Tipo;
    // A circular section keeps only its diameter. In computoDaTabella, section 2 holds a stale
    // width of 800, and that width is expected to be absent after the round trip.
    if (t.Tipo == "R")
        campi.Larghezza = t.Larghezza, campi.Altezza = t.Altezza;
    else
        campi.Diametro = t.Diametro;
    campi.Lunghezza = t.Lunghezza, campi.Montaggio = t.Montaggio, campi.Isolamento = t.Isolamento;
    campi.Descrizione = t.Descrizione;
    return campi;
}

// The expected outcome of one table row. riga is the row's number counted among the rows under the
// header, skipped rows included. tronco is empty when the row is refused. motivo is the refusal
// reason, or a note on an accepted row, or "" when there is nothing to say.
struct RigaTabellaAttesa {
    int riga;
    std::optional<Tronco> tronco;
    std::string motivo;
    std::optional<double> lunghezzaLetta = std::nullopt; // the length as typed, when it was rounded
};

// Shared by every test that reads a table. It compares the row number, section, reason and typed
// length one row at a time, in order.
void confrontaRigheTabella(const TabellaTronchi& letta, const std::vector<RigaTabellaAttesa>& attese) {
    // ASSERT inside a void helper returns only from the helper. The size check still keeps the
    // loop below from indexing past letta.righe when the counts differ.
    ASSERT_EQ(letta.errore, std::nullopt);
    ASSERT_EQ(letta.righe.size(), attese.size());
    for (std::size_t i = 0; i < attese.size(); ++i) {
        // Tags each failure with the sheet row it concerns, so a mismatch in row 8 of the Calc
        // test is reported as "riga 8".
        SCOPED_TRACE("riga " + std::to_string(attese[i].riga));
        EXPECT_EQ(letta.righe[i].riga, attese[i].riga);
        EXPECT_EQ(letta.righe[i].tronco, attese[i].tronco);
        EXPECT_EQ(letta.righe[i].motivo, attese[i].motivo);
        EXPECT_EQ(letta.righe[i].lunghezzaLetta, attese[i].lunghezzaLetta);
    }
}

// Reads a fixture from the tabelle folder under QUINTAVO_TEST_DATA. Binary mode keeps carriage
// returns and non-ASCII bytes exactly as stored.
std::string fileTabellaDiProva(const char* nome) {
    std::ifstream file(std::filesystem::path(QUINTAVO_TEST_DATA) / "tabelle" / nome, std::ios::binary);
    // A missing file yields an empty string rather than an error. Callers therefore check for
    // emptiness before parsing.
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// tronchi.fods converted by LibreOffice Calc as it copies cells: every value as shown in Italian (1.200, 2,5), and
// every value as stored with the period (1200, 2.5). Both read the same.
TEST(TabellaTronchi, RowsCopiedFromCalc) {
    // Row 8 is accepted with a negative length and carries NotaLunghezzaNegativa as a note rather
    // than as a refusal. Row 9 has no description. Row 13 is refused because 60 m exceeds the 50 m
    // bound.
    const std::vector<RigaTabellaAttesa> attese = {
        {1, descrittoInTabella(rettangolare(500, 300, 2.5, "B", "S"), "Cucina"), ""},
        {2, descrittoInTabella(circolare(250, 3, "N", "N"), "Tratto A-B"), ""},
        {3, descrittoInTabella(rettangolare(1200, 600, 1.2, "F", "S"), "Sala \"grande\"; piano 1"), ""},
        {4, std::nullopt, "Larghezza 0 mm: da 1 a 3000 mm"},
        {5, std::nullopt, "Larghezza \"abc\": non è un numero"},
        {6, std::nullopt, "Larghezza 3500 mm: da 1 a 3000 mm"},
        {7, std::nullopt, "manca il diametro"},
        {8, descrittoInTabella(rettangolare(600, 400, -1.5, "F", "S"), "Storno"), std::string(NotaLunghezzaNegativa)},
        {9, circolare(315, 0.5, "F", "N"), ""},
        // Row 10 is blank in the sheet.
        {11, std::nullopt, "Montaggio \"N\": B (baionetta) o F (flangia) per un tronco rettangolare"},
        {12, descrittoInTabella(circolare(200, 4, "N", "S"), "Colonna montante"), ""},
        {13, std::nullopt, "Lunghezza 60 m: da 0,1 a 50 m, o da -50 a -0,1 m per togliere un tratto dal computo"},
    };
    // Both fixtures must give the same rows: the shown and the stored forms of a number parse to
    // the same value.
    for (const char* nome : {"tronchi_come_mostrati.txt", "tronchi_valori.txt"}) {
        SCOPED_TRACE(nome);
        const std::string testo = fileTabellaDiProva(nome);
        ASSERT_FALSE(testo.empty());
        const TabellaTronchi letta = leggiTabellaTronchi(testo);
        confrontaRigheTabella(letta, attese);
        // The one column the reader does not know is reported by name rather than dropped
        // silently.
        EXPECT_EQ(letta.colonneIgnorate, std::vector<std::string>{"Note cliente"});
    }
}

// One row under the same header line, its section or why it is refused.
struct CasoRigaTabella {
    // Becomes the gtest name of the case through the lambda at the end of
    // INSTANTIATE_TEST_SUITE_P. It must therefore be unique and made of letters, digits or
    // underscores.
    const char* nome;
    const char* riga;
    std::optional<Tronco> tronco;
    // Defaults to "" so that an accepted case with no note can leave it out.
    std::string motivo = "";
    // Set only when the reader rounded the length. For example, 1,25 is stored as 1.2 and reported
    // as typed 1.25.
    std::optional<double> lunghezzaLetta = std::nullopt;
};

// Shows only the case name when gtest prints a parameter, instead of dumping the Tronco inside it.
void PrintTo(const CasoRigaTabella& caso, std::ostream* os) { *os << caso.nome; }

class RigaDiTabella : public testing::TestWithParam<CasoRigaTabella> {};

TEST_P(RigaDiTabella, GivesItsSectionOrWhyNot) {
    const CasoRigaTabella& caso = GetParam();
    // Every case is read under the same fixed semicolon header, so each case's cells must keep
    // that column order. The case's text is always data row 1.
    const TabellaTronchi letta = leggiTabellaTronchi(
        "Tipo;Larghezza;Altezza;Diametro;Lunghezza;Montaggio;Isolamento;Descrizione\n" + std::string(caso.riga));
    confrontaRigheTabella(letta, {{1, caso.tronco, caso.motivo, caso.lunghezzaLetta}});
}

// Worked roundings: "1.234,5" is 1234.5 mm and becomes 1234 (the even neighbour), while "2,75"
// becomes 2,8. "0,04" rounds to 0 and is refused, with the message quoting the typed value. With
// Tipo empty, the shape follows from which dimensions are filled, and empty joint and insulation
// give B or N and N. When a row fails several checks, every reason is joined with "; ".
INSTANTIATE_TEST_SUITE_P(
    TabellaTronchi, RigaDiTabella,
    testing::Values(
        CasoRigaTabella{"ParoleItaliane", "Rettangolare;500;300;;2,5;Baionetta;Sì;Cucina",
                        descrittoInTabella(rettangolare(500, 300, 2.5, "B", "S"), "Cucina")},
        CasoRigaTabella{"ParoleInglesi", "round;;;250;3;nipples;yes;", circolare(250, 3, "N", "S")},
        CasoRigaTabella{"Maiuscole", "TONDO;;;315;1;FLANGIA;VERO;", circolare(315, 1, "F", "S")},
        CasoRigaTabella{"CodiciMinuscoli", "r;500;300;;1;f;s;", rettangolare(500, 300, 1, "F", "S")},
        CasoRigaTabella{"UnoEZero", "c;;;200;1;n;0;", circolare(200, 1, "N", "N")},
        CasoRigaTabella{"Croce", "C;;;200;1;F;x;", circolare(200, 1, "F", "S")},
        // The rounding of the estimate: whole millimetres and tenths of a metre, halves to the even neighbour; a
        // length so rounded shows as it was typed too.
        CasoRigaTabella{"MigliaiaEVirgola", "R;1.234,5;300;;1,25;F;no;", rettangolare(1234, 300, 1.2, "F", "N"), "",
                        1.25},
        CasoRigaTabella{"LunghezzaAlCentimetro", "R;500;300;;2,75;B;N;", rettangolare(500, 300, 2.8, "B", "N"), "",
                        2.75},
        CasoRigaTabella{"LunghezzaAlDecimo", "R;500;300;;2,7;B;N;", rettangolare(500, 300, 2.7, "B", "N")},
        CasoRigaTabella{"MigliaiaSenzaDecimali", "C;;;1.200; 3 ;N;N;", circolare(1200, 3, "N", "N")},
        CasoRigaTabella{"LetteraONelNumero", "C;;;250;1O;N;N;", std::nullopt, "Lunghezza \"1O\": non è un numero"},
        CasoRigaTabella{"Esponente", "C;;;1e3;2;N;N;", std::nullopt, "Diametro \"1e3\": non è un numero"},
        CasoRigaTabella{"PuntoDecimale", "R;500;300;;2.5;B;x;", rettangolare(500, 300, 2.5, "B", "S")},
        CasoRigaTabella{"SenzaTipoRettangolare", ";500;300;;2;;;", rettangolare(500, 300, 2, "B", "N")},
        CasoRigaTabella{"SenzaTipoCircolare", ";;;200;2;;;", circolare(200, 2, "N", "N")},
        CasoRigaTabella{"FormaDellaGriglia", ";Diametro;400;;2;F;S;", circolare(400, 2, "F", "S")},
        CasoRigaTabella{"DescrizioneTraVirgolette", "R;500;300;;2;B;N;\"Sala \"\"A\"\"; piano 2\"",
                        descrittoInTabella(rettangolare(500, 300, 2, "B", "N"), "Sala \"A\"; piano 2")},
        CasoRigaTabella{"DescrizioneSenzaSpazi", "R;500;300;;2;B;N;  Cucina  ",
                        descrittoInTabella(rettangolare(500, 300, 2, "B", "N"), "Cucina")},
        CasoRigaTabella{"DescrizioneSuDueRighe", "R;500;300;;2;B;N;\" Sala\r\nnord\n\"",
                        descrittoInTabella(rettangolare(500, 300, 2, "B", "N"), "Sala nord")},
        CasoRigaTabella{"LunghezzaNegativa", "C;;;250;-50;N;N;", circolare(250, -50, "N", "N"),
                        std::string(NotaLunghezzaNegativa)},
        CasoRigaTabella{"TipoSconosciuto", "Q;500;300;;2;B;N;", std::nullopt,
                        "Tipo \"Q\": R (rettangolare) o C (circolare)"},
        CasoRigaTabella{"LatiEDiametro", ";500;300;250;2;;;", std::nullopt,
                        "manca il tipo: la riga ha sia larghezza e altezza sia diametro"},
        CasoRigaTabella{"NessunaMisura", ";;;;2;;;Solo descrizione", std::nullopt,
                        "mancano le misure: larghezza e altezza, o diametro"},
        CasoRigaTabella{"MancaLAltezza", "R;500;;;2;B;N;", std::nullopt, "manca l'altezza"},
        CasoRigaTabella{"MancaLaLunghezza", "C;;;250;;N;N;", std::nullopt, "manca la lunghezza"},
        CasoRigaTabella{"DiametroTroppoGrande", "C;;;2500;2;N;N;", std::nullopt, "Diametro 2500 mm: da 1 a 2000 mm"},
        CasoRigaTabella{"LunghezzaCheDiventaZero", "R;500;300;;0,04;B;N;", std::nullopt,
                        "Lunghezza 0,04 m: da 0,1 a 50 m, o da -50 a -0,1 m per togliere un tratto dal computo"},
        CasoRigaTabella{"GruppiSbagliati", "R;1.23,5;300;;2;B;N;", std::nullopt,
                        "Larghezza \"1.23,5\": non è un numero"},
        CasoRigaTabella{"MontaggioDiUnAltraForma", "C;;;250;2;Baionetta;N;", std::nullopt,
                        "Montaggio \"Baionetta\": N (niples) o F (flangia) per un tronco circolare"},
        CasoRigaTabella{"IsolamentoSconosciuto", "R;500;300;;2;B;forse;", std::nullopt,
                        "Isolamento \"forse\": S (sì) o N (no)"},
        CasoRigaTabella{"OgniMotivo", "R;0;abc;;;N;forse;", std::nullopt,
                        "Larghezza 0 mm: da 1 a 3000 mm; Altezza \"abc\": non è un numero; manca la lunghezza; "
                        "Montaggio \"N\": B (baionetta) o F (flangia) per un tronco rettangolare; "
                        "Isolamento \"forse\": S (sì) o N (no)"}),
    [](const testing::TestParamInfo<CasoRigaTabella>& info) { return std::string(info.param.nome); });

// Builds the section that a fitting row is expected to produce, with impostaPezzo filling in the
// fitting. The description is only overwritten when one is passed; null leaves whatever
// impostaPezzo set.
Tronco rigaDelPezzo(const Pezzo& pezzo, const char* descrizione = nullptr) {
    Tronco tronco;
    impostaPezzo(tronco, pezzo);
    if (descrizione)
        tronco.Descrizione = descrizione;
    return tronco;
}

// A fitting's row, its sizes in a cell of their own as a copy writes them or as a user types them.
class RigaPezzoDiTabella : public testing::TestWithParam<CasoRigaTabella> {};

TEST_P(RigaPezzoDiTabella, GivesItsFittingOrWhyNot) {
    const CasoRigaTabella& caso = GetParam();
    // The header has a single fitting column plus joint, insulation and description. Sizes
    // therefore travel inside the fitting cell as "W 500, H 300" rather than in columns of their
    // own.
    const TabellaTronchi letta =
        leggiTabellaTronchi("Pezzo speciale;Montaggio;Isolamento;Descrizione\n" + std::string(caso.riga));
    // Only three fields are given, so lunghezzaLetta takes its default and every fitting row is
    // expected with no typed length.
    confrontaRigheTabella(letta, {{1, caso.tronco, caso.motivo}});
}

// The kind name is matched regardless of case ("riduzione CIRCOLARE"), and decimal sizes use the
// comma ("d 250,5"). The angle is written with the Greek theta and a degree sign. For NessunPezzo
// the expected text is taken from controllaPezzo itself, so the row's reason follows whatever
// wording the editor's check uses for a 200° bend.
INSTANTIATE_TEST_SUITE_P(
    TabellaTronchi, RigaPezzoDiTabella,
    testing::Values(
        CasoRigaTabella{"ComeLaCopia", "Curva rettangolare: W 500, H 300, Ri 100, \u03B8 45\u00B0, a 50;F;S;Cucina",
                        rigaDelPezzo({.tipo = TipoPezzo::CurvaRettangolare,
                                      .W = 500,
                                      .H = 300,
                                      .Ri = 100,
                                      .angolo = 45,
                                      .montaggio = "F",
                                      .isolamento = "S"},
                                     "Cucina")},
        // Sizes left out keep a new fitting's values; the joint a row leaves out is its kind's first.
        CasoRigaTabella{"ScrittaAMano", "riduzione CIRCOLARE: D 400, d 250,5, L 300;;s\u00EC;",
                        rigaDelPezzo({.tipo = TipoPezzo::RiduzioneCircolare,
                                      .D = 400,
                                      .d = 250.5,
                                      .L = 300,
                                      .montaggio = "N",
                                      .isolamento = "S"})},
        CasoRigaTabella{"TipoSconosciuto", "Gomito: W 500, H 300;B;N;", std::nullopt,
                        "Pezzo speciale \"Gomito\": non \u00E8 un tipo di pezzo"},
        CasoRigaTabella{"MisuraDiUnAltroTipo", "Tappo circolare: D 400, W 300, s 50;N;N;", std::nullopt,
                        "Tappo circolare \"W 300\": non \u00E8 una sua misura"},
        CasoRigaTabella{"QuantitaNonIntera", "Tappo circolare: D 400, s 50, quantit\u00E0 1,5;N;N;", std::nullopt,
                        "Tappo circolare \"quantit\u00E0 1,5\": non \u00E8 una sua misura"},
        // The editors' checks, with their messages, and every other reason of the row.
        CasoRigaTabella{"NessunPezzo", "Curva rettangolare: W 500, H 300, \u03B8 200\u00B0;B;N;", std::nullopt,
                        controllaPezzo({.tipo = TipoPezzo::CurvaRettangolare,
                                        .W = 500,
                                        .H = 300,
                                        .angolo = 200,
                                        .montaggio = "B",
                                        .isolamento = "N"})
                            ->messaggio()},
        // The trial's row: 9999 tees of 500 x 400 would weigh 227 977,2 kg, far more than the largest section.
        CasoRigaTabella{"RigaOltreIlTroncoPiuGrande",
                        "Braga rettangolare: W 500, H 400, L 600, w 300, h 200, m 150, a 50, quantit\u00E0 9999;F;N;",
                        std::nullopt,
                        "Quantit\u00E0: al pi\u00F9 314 pezzi di questa misura, perch\u00E9 una riga non abbia "
                        "pi\u00F9 lamiera e giunti del tronco pi\u00F9 grande"},
        CasoRigaTabella{"PezzoPiuLargoDiUnTronco", "Tappo rettangolare: W 3500, H 300, s 50;B;N;", std::nullopt,
                        "Larghezza: al pi\u00F9 3000 mm"},
        CasoRigaTabella{"MontaggioEIsolamento", "Curva circolare: D 400, Rc 400, liscia;B;forse;", std::nullopt,
                        "Montaggio \"B\": N (niples) o F (flangia) per un tronco circolare; "
                        "Isolamento \"forse\": S (s\u00EC) o N (no)"}),
    [](const testing::TestParamInfo<CasoRigaTabella>& info) { return std::string(info.param.nome); });

// Fittings of every kind among sections, with decimals, counts, segments and shifts, copied and pasted back whole.
TEST(TabellaTronchi, CopiedFittingsPasteBack) {
    // One fitting of each of the twelve TipoPezzo values used here, including non-integer sizes
    // (500.5, 150.5), quantities 8 and 2, five segments and both Direzione values.
    const Pezzo pezzi[] = {
        {.tipo = TipoPezzo::CurvaRettangolare,
         .W = 500.5,
         .H = 300,
         .Ri = 0,
         .angolo = 30,
         .quantita = 8,
         .montaggio = "B",
         .isolamento = "N"},
        {.tipo = TipoPezzo::CurvaCircolare,
         .D = 315,
         .Rc = 315,
         .angolo = 90,
         .segmenti = 5,
         .montaggio = "F",
         .isolamento = "S"},
        {.tipo = TipoPezzo::RiduzioneRettangolare,
         .W = 800,
         .H = 400,
         .w = 500,
         .h = 300,
         .L = 400,
         .direzione = Direzione::Altezza,
         .montaggio = "B",
         .isolamento = "S"},
        {.tipo = TipoPezzo::RiduzioneCircolare,
         .D = 400,
         .d = 250,
         .L = 300,
         .a = 75,
         .montaggio = "F",
         .isolamento = "N"},
        {.tipo = TipoPezzo::RaccordoQuadroTondo,
         .W = 600,
         .H = 300,
         .d = 400,
         .L = 400,
         .montaggio = "B",
         .isolamento = "N"},
        {.tipo = TipoPezzo::Salto,
         .W = 500,
         .H = 300,
         .L = 600,
         .e = 150.5,
         .direzione = Direzione::Larghezza,
         .montaggio = "B",
         .isolamento = "S"},
        {.tipo = TipoPezzo::StaccoRettangolare,
         .W = 600,
         .H = 400,
         .w = 300,
         .h = 200,
         .m = 100,
         .montaggio = "B",
         .isolamento = "S"},
        {.tipo = TipoPezzo::StaccoCircolare, .D = 500, .d = 300, .m = 100, .montaggio = "F", .isolamento = "N"},
        {.tipo = TipoPezzo::BragaRettangolare,
         .W = 600,
         .H = 400,
         .w = 300,
         .h = 200,
         .L = 800,
         .m = 100,
         .montaggio = "B",
         .isolamento = "N"},
        {.tipo = TipoPezzo::BragaCircolare,
         .D = 400,
         .d = 250,
         .L = 500,
         .m = 100,
         .quantita = 2,
         .montaggio = "F",
         .isolamento = "N"},
        {.tipo = TipoPezzo::TappoRettangolare, .W = 300, .H = 200, .s = 50, .montaggio = "B", .isolamento = "S"},
        {.tipo = TipoPezzo::TappoCircolare, .D = 400, .s = 50, .montaggio = "F", .isolamento = "N"},
    };
    // Sections are indexed from 1. NumTronchi is kept by hand and must match the highest filled
    // slot.
    auto c = test::nuovoComputo();
    c->Tronchi[1] = descrittoInTabella(rettangolare(500, 300, 1.5, "B", "S"), "Cucina");
    c->NumTronchi = 1;
    // The plain section's expectation goes through campiDellaTabella, while fittings are compared
    // against rigaDelPezzo. A fitting must come back with all the fields impostaPezzo set.
    std::vector<RigaTabellaAttesa> attese = {{1, campiDellaTabella(c->Tronchi[1]), ""}};
    for (const Pezzo& pezzo : pezzi) {
        // The pre-increment makes n the new slot, so the fittings occupy sections 2 to 13.
        const int n = ++c->NumTronchi;
        c->Tronchi[n] = rigaDelPezzo(pezzo, "Pezzo; \"speciale\"");
        // Thickness and weight are set on the copied section but not on the expected one. The
        // reader must pass over the Spessore and Peso columns.
        c->Tronchi[n].Spessore = "6/10", c->Tronchi[n].Peso = 12.3;
        // The description contains a semicolon and quotes, so the copy must quote the cell for it
        // to read back whole.
        attese.push_back({n, rigaDelPezzo(pezzo, "Pezzo; \"speciale\""), ""});
    }
    std::vector<int> tutte;
    for (const auto& attesa : attese)
        tutte.push_back(attesa.riga);
    const std::string copia = copiaTronchi(*c, tutte);
    // Because fittings are present, the copy adds a trailing "Pezzo speciale" column. A plain
    // section leaves that cell empty, which is why row 1 ends in "\t\n". Without fittings the
    // column is absent, as CopyIsTheGridWithDescriptions expects.
    EXPECT_TRUE(copia.starts_with("Tronco n.\tLarghezza\tAltezza\tLunghezza\tMont.\tIsol.\tSpessore\tPeso\tIsolam.  "
                                  "mq\tDescrizione\tPezzo speciale\n1\t500\t300\t1,5\tB\tS\t\t\t\tCucina\t\n"))
        << copia;
    // A fitting's width of 500.5 is written in the grid with the decimal comma, as 500,5.
    EXPECT_NE(copia.find("\n2\t500,5\t300\t"), std::string::npos) << copia;
    confrontaRigheTabella(leggiTabellaTronchi(copia), attese);
}

// An English spreadsheet: its headers, the period as decimal point, and the comma between thousands.
TEST(TabellaTronchi, EnglishHeadersAndNumbers) {
    // Tab-separated with CRLF endings. "1,200" reads as 1200 because the comma groups thousands
    // when the period is the decimal point. "-3.5" is accepted with the negative-length note.
    const TabellaTronchi letta =
        leggiTabellaTronchi("Shape\tWidth [mm]\tHeight [mm]\tDiameter\tLength (m)\tJoint\tInsulated\tDescription\r\n"
                            "rectangular\t1,200\t600\t\t2.5\tflange\tyes\tRoof\r\n"
                            "circular\t\t\t250\t12\tnipple\tfalse\t\r\n"
                            "rect\t800\t400\t\t-3.5\tbayonet\tno\tReturn\r\n");
    confrontaRigheTabella(letta, {{1, descrittoInTabella(rettangolare(1200, 600, 2.5, "F", "S"), "Roof"), ""},
                                  {2, circolare(250, 12, "N", "N"), ""},
                                  {3, descrittoInTabella(rettangolare(800, 400, -3.5, "B", "N"), "Return"),
                                   std::string(NotaLunghezzaNegativa)}});
    // Every English caption, units in brackets or parentheses included, maps to a column, so none
    // is reported as ignored.
    EXPECT_TRUE(letta.colonneIgnorate.empty());
}

// A CSV file with commas between cells: the period is the decimal point, and a number in quotes may group its
// thousands with commas.
TEST(TabellaTronchi, CommaSeparatedFile) {
    // Read through the file reader rather than the clipboard one. The quotes around "1,200" keep
    // its comma from splitting the cell, and those around "Hall, east" keep the description whole.
    const TabellaTronchi letta = leggiFileTronchi("Type,Width,Height,Diameter,Length,Joint,Insulation,Description\n"
                                                  "R,\"1,200\",300,,2.5,F,yes,\"Hall, east\"\n"
                                                  "round,,,250,0.5,nipples,no,\n");
    confrontaRigheTabella(letta, {{1, descrittoInTabella(rettangolare(1200, 300, 2.5, "F", "S"), "Hall, east"), ""},
                                  {2, circolare(250, 0.5, "N", "N"), ""}});
}

// Two rows with CRLF endings. The caller's description goes into the circular row, so its bytes
// are what the encoding cases change.
std::string modelloCsvTronchi(const char* descrizione) {
    return "Tipo;Larghezza;Altezza;Diametro;Lunghezza;Montaggio;Isolamento;Descrizione\r\n"
           "R;600;400;;2,5;B;S;Sala riunioni\r\n"
           "C;;;315;3;N;N;" +
           std::string(descrizione) + "\r\n";
}

// The template of the README as a spreadsheet saves it: UTF-8 with or without a byte order mark, or
// the Windows code page, which is told from UTF-8 even where its bytes look like a UTF-8 lead byte and a
// continuation byte ("À€").
TEST(TabellaTronchi, TemplateInEveryEncoding) {
    // The UTF-8 byte order mark. The reader must strip it, or the first header cell would not be
    // recognised as Tipo.
    const std::string bom = "\xEF\xBB\xBF";
    const struct {
        const char* nome;
        std::string bytes;
        const char* descrizione;
    } casi[] = {
        {"UTF-8 con BOM", bom + modelloCsvTronchi("Caffè – più grande"), "Caffè – più grande"},
        {"UTF-8", modelloCsvTronchi("Caffè – più grande"), "Caffè – più grande"},
        {"windows-1252", utf8ToCp1252(modelloCsvTronchi("Caffè – più grande")), "Caffè – più grande"},
        {"windows-1252 come UTF-8", utf8ToCp1252(modelloCsvTronchi("À€")), "À€"},
    };
    // In the last case the text is converted to windows-1252, and its bytes resemble a UTF-8 lead
    // and continuation byte. It must still be decoded back to "À€" rather than taken as UTF-8.
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        confrontaRigheTabella(leggiFileTronchi(caso.bytes),
                              {{1, descrittoInTabella(rettangolare(600, 400, 2.5, "B", "S"), "Sala riunioni"), ""},
                               {2, descrittoInTabella(circolare(315, 3, "N", "N"), caso.descrizione), ""}});
    }
}

// Four sections built to test the round trip. The client name contains the separator and two
// header words. The sections cover a negative length, a description with quotes and a semicolon,
// and a 2000 mm diameter with a 50 m length at the top of their ranges.
std::unique_ptr<Computo> computoDaTabella() {
    auto c = test::nuovoComputo();
    c->Cliente = "Rossi; Tipo Larghezza";
    c->Tronchi[1] = descrittoInTabella(rettangolare(500, 300, 1.5, "B", "S"), "Cucina");
    // A circular section whose slot still holds the width of an earlier section.
    c->Tronchi[2] = descrittoInTabella(circolare(250, 2, "N", "N"), "Tratto \"A\"; B");
    c->Tronchi[2].Larghezza = 800;
    // Negative length with no description. confrontaConIlComputo expects NotaLunghezzaNegativa on
    // this row.
    c->Tronchi[3] = rettangolare(1200, 600, -2, "F", "N");
    c->Tronchi[4] = descrittoInTabella(circolare(2000, 50, "F", "S"), "Colonna – più alta");
    // Computed fields filled with non-default values. campiDellaTabella drops them, so the test
    // fails if an export or copy brings them back in.
    c->Tronchi[4].Spessore = "8/10", c->Tronchi[4].Peso = 1234.5, c->Tronchi[4].IsoInt = 12.5;
    c->NumTronchi = 4;
    return c;
}

// Expectations come straight from the estimate, one row per section numbered like its slot.
// Lunghezza is dereferenced unchecked, so every section used here must have a length.
void confrontaConIlComputo(const TabellaTronchi& letta, const Computo& computo) {
    std::vector<RigaTabellaAttesa> attese;
    for (int n = 1; n <= computo.NumTronchi; ++n) {
        const Tronco& t = computo.Tronchi[n];
        attese.push_back({n, campiDellaTabella(t), *t.Lunghezza < 0 ? std::string(NotaLunghezzaNegativa) : ""});
    }
    confrontaRigheTabella(letta, attese);
    EXPECT_TRUE(letta.colonneIgnorate.empty());
}

// The program's own export, client and site on top and totals below, imports back to its sections.
TEST(TabellaTronchi, ExportedCsvReadsBack) {
    const auto c = computoDaTabella();
    // The export writes client data above the sections and totals below them. Reading back must
    // skip both and find exactly the four sections.
    confrontaConIlComputo(leggiFileTronchi(esportaCsv(*c, {})), *c);
}

TEST(TabellaTronchi, CopyThenPasteGivesTheSameSections) {
    const auto c = computoDaTabella();
    // The copy of all four sections in order must parse back to the same fields.
    confrontaConIlComputo(leggiTabellaTronchi(copiaTronchi(*c, {1, 2, 3, 4})), *c);
}

// The grid's captions and rows as the grid shows them, in the order given; a number outside the estimate is passed
// over. A description with a quote is quoted as spreadsheets quote it.
TEST(TabellaTronchi, CopyIsTheGridWithDescriptions) {
    const auto c = computoDaTabella();
    // These computed values appear in the copy with the decimal comma (12,3 and 2,4), as the grid
    // shows them.
    c->Tronchi[1].Spessore = "6/10", c->Tronchi[1].Peso = 12.3, c->Tronchi[1].IsoInt = 2.4;
    // Rows follow the order asked for, 2 then 1. Numbers 5 (above NumTronchi) and 0 are skipped.
    // The circular section shows "Diametro" under Larghezza and its diameter 250 under Altezza.
    // There is no "Pezzo speciale" column because no section is a fitting.
    EXPECT_EQ(copiaTronchi(*c, {2, 1, 5, 0}),
              "Tronco n.\tLarghezza\tAltezza\tLunghezza\tMont.\tIsol.\tSpessore\tPeso\tIsolam.  mq\tDescrizione\n"
              "2\tDiametro\t250\t2\tN\tN\t\t\t\t\"Tratto \"\"A\"\"; B\"\n"
              "1\t500\t300\t1,5\tB\tS\t6/10\t12,3\t2,4\tCucina\n");
}

// Text above the first header line is passed over; a row of empty cells is skipped but counted; a blank line, or a line
// with no dimension and no length (the totals under a table), ends the table.
TEST(TabellaTronchi, WhereTheTableBeginsAndEnds) {
    // In "totali", the header is the fourth line. The row ";;;;" is skipped but counted as 2, and
    // "Totale" has no dimension or length, so it ends the table before R;700. In "nomi in una
    // cella", the tab line is the header, and the semicolons inside a description cell are data.
    const struct {
        const char* nome;
        const char* testo;
        std::vector<int> righe;
    } casi[] = {
        {"totali",
         "Computo Rossi\nCliente;Rossi\n\nTipo;Larghezza;Altezza;Lunghezza;Peso\nR;500;300;2;\n;;;;\n"
         "R;600;300;1;\nTotale;;;;123,4\nR;700;300;1;\n",
         {1, 3}},
        {"riga vuota", "Tipo;Larghezza;Altezza;Lunghezza\r\nR;500;300;2\r\n\r\nR;600;300;1\r\n", {1}},
        // The names of every column in a cell, between semicolons: the header line is the first one.
        {"nomi in una cella",
         "Larghezza\tAltezza\tLunghezza\tDescrizione\n500\t300\t2\tTipo;Larghezza;Altezza;Diametro;Lunghezza;Isol\n"
         "600\t300\t1\t\n",
         {1, 2}},
        {"senza a capo in fondo", "Tipo;Larghezza;Altezza;Lunghezza\rR;500;300;2\rR;600;300;1", {1, 2}},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        const TabellaTronchi letta = leggiTabellaTronchi(caso.testo);
        ASSERT_EQ(letta.errore, std::nullopt);
        std::vector<int> righe;
        for (const RigaTabella& riga : letta.righe)
            righe.push_back(riga.riga);
        // Only the row numbers are compared here: which rows were read and how they were counted,
        // not their contents.
        EXPECT_EQ(righe, caso.righe);
    }
}

// Names in either language, abbreviated, with units, dots, accents and any case; the computed columns are passed
// over silently, a column named twice is read from its first place.
TEST(TabellaTronchi, HeaderNamesInManyForms) {
    using enum ColonnaTronco;
    // In the first case, "Note" maps to Descrizione and the UTF-8 "Ø (mm)" maps to Diametro.
    // "Tronco n." and "Peso" are dropped silently, while "Colore " is reported trimmed. In the
    // second, "Base" takes Larghezza at 2, so the later "Larghezza" is reported as ignored. In the
    // last, the grid's "Isolam.  mq" is silent, but "Isolamento interno" is reported rather than
    // read as Isolamento.
    const struct {
        const char* riga;
        std::vector<std::pair<ColonnaTronco, std::size_t>> posizioni;
        std::vector<std::string> ignorate;
    } casi[] = {
        {"Tronco n.;Larg.;ALT;\xC3\x98 (mm);Lung. [m];Giunto;Isol.;Note;Peso;Colore ",
         {{Larghezza, 1},
          {Altezza, 2},
          {Diametro, 3},
          {Lunghezza, 4},
          {Montaggio, 5},
          {Isolamento, 6},
          {Descrizione, 7}},
         {"Colore"}},
        {"#;FORMA;Base;Altezza (mm);DIAM.;Lunghezza;Montaggio;Isolamento;Descrizione;IsoINT (mq);Iso Ext;Spessore (mm);"
         "Larghezza;Tipologia",
         {{Tipo, 1},
          {Larghezza, 2},
          {Altezza, 3},
          {Diametro, 4},
          {Lunghezza, 5},
          {Montaggio, 6},
          {Isolamento, 7},
          {Descrizione, 8}},
         {"Larghezza", "Tipologia"}},
        {"Kind;Width;Height;Diameter;Length;Joint;Insulation;Description;Thickness;Weight;No.",
         {{Tipo, 0},
          {Larghezza, 1},
          {Altezza, 2},
          {Diametro, 3},
          {Lunghezza, 4},
          {Montaggio, 5},
          {Isolamento, 6},
          {Descrizione, 7}},
         {}},
        {"Lunghezza (m);Isolam.  mq;Isolamento interno;Montaggio",
         {{Lunghezza, 0}, {Montaggio, 3}},
         {"Isolamento interno"}},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.riga);
        // splitDelimited returns one record per line, and the single header line is the first.
        const IntestazioneTronchi intestazione = leggiIntestazione(splitDelimited(caso.riga, ';').front());
        std::vector<std::pair<ColonnaTronco, std::size_t>> posizioni;
        // Walks every column index in enum order, so each expected list is also written in enum
        // order, not in the order the cells appear.
        for (std::size_t c = 0; c < NumeroColonneTronco; ++c)
            if (intestazione.posizioni[c])
                posizioni.emplace_back(static_cast<ColonnaTronco>(c), *intestazione.posizioni[c]);
        EXPECT_EQ(posizioni, caso.posizioni);
        EXPECT_EQ(intestazione.ignorate, caso.ignorate);
    }
}

TEST(TabellaTronchi, TextsThatAreNoTable) {
    // The base message for text with no usable header. When some line has part of one, its number
    // and recognised columns are appended after "; ".
    const std::string senza = "Nessuna riga d'intestazione con le colonne di un tronco: servono Lunghezza e Larghezza "
                              "e Altezza, o Lunghezza e Diametro";
    const struct {
        const char* testo;
        std::string errore;
    } casi[] = {
        {"", "Nessuna tabella: il testo è vuoto"},
        {" \r\n\t\n", "Nessuna tabella: il testo è vuoto"},
        {"500\t300\t2,5\n600\t300\t1\n", senza},
        {"Cliente;Rossi\nLunghezza totale;25\n", senza},
        {"Note\nLarghezza;Altezza;Montaggio\n500;300;B\n", senza + "; la riga 2 ha solo Larghezza, Altezza, Montaggio"},
        // The thickness summary of the export, without the sections above it.
        {"\"Spessore (mm)\";\"Tronchi\";\"Lunghezza (m)\";\"Peso (kg)\"\r\n0,6;1;1,5;12,3\r\n",
         senza + "; la riga 1 ha solo Lunghezza"},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.testo);
        const TabellaTronchi letta = leggiTabellaTronchi(caso.testo);
        EXPECT_EQ(letta.errore, caso.errore);
        // A table that fails to be found yields no rows at all, never a partial read.
        EXPECT_TRUE(letta.righe.empty());
    }
}

// Bare CR also ends a line. An empty line is one record with a single empty cell. Trailing
// separators give empty cells. A quoted cell keeps separators, doubled quotes and line breaks. A
// quote inside an unquoted cell stays literal, and "ab"c joins into abc. Empty text gives no
// records.
TEST(TabellaTronchi, CellsAsSpreadsheetsWriteThem) {
    const struct {
        const char* testo;
        char separatore;
        std::vector<DelimitedRecord> righe;
    } casi[] = {
        {"a\tb\r\nc\td\r\n", '\t', {{"a", "b"}, {"c", "d"}}},
        {"a;b\rc;d", ';', {{"a", "b"}, {"c", "d"}}},
        {"a\t\t\n\nb\n", '\t', {{"a", "", ""}, {""}, {"b"}}},
        {"\"a;b\";\"c\"\"d\";\"e\r\nf\"\n", ';', {{"a;b", "c\"d", "e\r\nf"}}},
        {"sala \"A\";\"\"\n", ';', {{"sala \"A\"", ""}}},
        {"\"ab\"c,d", ',', {{"abc", "d"}}},
        {"", ';', {}},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.testo);
        EXPECT_EQ(splitDelimited(caso.testo, caso.separatore), caso.righe);
        // Each cell written alone reads back as itself; an empty cell alone is no line at all.
        for (const DelimitedRecord& riga : caso.righe)
            for (const std::string& cella : riga) {
                if (!cella.empty()) {
                    // delimitedCell must quote whatever the separator, a quote or a line break
                    // would otherwise split. For example, a;b comes back from reading as one cell
                    // rather than two.
                    EXPECT_EQ(splitDelimited(delimitedCell(cella, caso.separatore), caso.separatore),
                              std::vector<DelimitedRecord>{{cella}});
                }
            }
    }
}

} // namespace
} // namespace quintavo
