// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/numbers.h"
#include "computation/elabora.h"
#include "computation/pezzi_speciali.h"
#include "computation/preventivo.h"
#include "fixtures.h"
#include "formats/esportazione_csv.h"

#include <gtest/gtest.h>

namespace quintavo {
namespace {

using test::circolare;
using test::rettangolare;

TEST(EsportazioneCsv, SmallEstimateByteForByte) {
    auto c = test::nuovoComputo();
    c->Cliente = "Rossi \"Il Grande\"; S.p.A.";
    c->Cantiere = "Città alta";
    c->Data = "01/02/2003";
    c->Percentuale = 2.5;

    Tronco& r = c->Tronchi[1] = rettangolare(500, 300, 1.5, "B", "S");
    r.Spessore = "6/10", r.Peso = 12.3, r.IsoInt = 2.4, r.IsoExt = 2.7;
    r.Descrizione = "Cucina \"nuova\"; piano 1";
    // A circular section whose slot still holds the width of an earlier section: only the diameter is written.
    Tronco& n = c->Tronchi[2] = circolare(250, 2, "N", "N");
    n.Larghezza = 800;
    n.Spessore = "8/10", n.Peso = 1234.5, n.IsoInt = 0, n.IsoExt = 0;
    // One the computation could not compute: its results stay empty fields.
    c->Tronchi[3] = circolare(400, 0.5, "F", "S");
    c->NumTronchi = 3;
    sommaTotali(*c);
    ASSERT_FALSE(staffaggioDaPercentuale(*c));

    EXPECT_EQ(esportaCsv(*c, {}),
              "\xEF\xBB\xBF"
              "\"Cliente\";\"Rossi \"\"Il Grande\"\"; S.p.A.\"\r\n"
              "\"Cantiere\";\"Città alta\"\r\n"
              "\"Data\";\"01/02/2003\"\r\n"
              "\r\n"
              "\"Tronco\";\"Tipo\";\"Larghezza (mm)\";\"Altezza (mm)\";\"Diametro (mm)\";\"Lunghezza (m)\";"
              "\"Montaggio\";\"Isolamento\";\"Spessore (mm)\";\"Peso (kg)\";\"IsoINT (mq)\";\"IsoEXT (mq)\";"
              "\"Descrizione\"\r\n"
              "1;\"R\";500;300;;1,5;\"B\";\"S\";0,6;12,3;2,4;2,7;\"Cucina \"\"nuova\"\"; piano 1\"\r\n"
              "2;\"C\";;;250;2;\"N\";\"N\";0,8;1234,5;0;0;\r\n"
              "3;\"C\";;;400;0,5;\"F\";\"S\";;;;;\r\n"
              "\r\n"
              "\"Totale netto (kg)\";1246,8\r\n"
              "\"Percentuale staffaggio (%)\";2,5\r\n"
              "\"Staffaggio (kg)\";31\r\n"
              "\"Totale lordo (kg)\";1277,8\r\n"
              "\"Isolamento interno (mq)\";2,4\r\n"
              "\"Isolamento esterno (mq)\";2,7\r\n"
              "\r\n"
              "\"Riepilogo per spessore\"\r\n"
              "\"Spessore (mm)\";\"Tronchi\";\"Pezzi\";\"Lunghezza (m)\";\"Peso (kg)\";\"IsoINT (mq)\";\"IsoEXT "
              "(mq)\"\r\n"
              "0,6;1;0;1,5;12,3;2,4;2,7\r\n"
              "0,8;1;0;2;1234,5;0;0\r\n"
              "\"nessuno\";1;0;0,5;0;0;0\r\n"
              "\"Totale\";3;0;4;1246,8;2,4;2,7\r\n"
              "\r\n"
              "\"Preventivo\"\r\n"
              "\"Voce\";\"Quantità\";\"Unità\";\"Prezzo (€)\";\"Importo (€)\"\r\n"
              "\"Lamiera 6/10\";12,3;\"kg\";0,00;0,00\r\n"
              "\"Lamiera 8/10\";1234,5;\"kg\";0,00;0,00\r\n"
              "\"Lamiera senza spessore\";0,0;\"kg\";;0,00\r\n"
              "\"Staffaggio\";31,0;\"kg\";0,00;0,00\r\n"
              "\"Posa in opera (peso lordo)\";1277,8;\"kg\";0,00;0,00\r\n"
              "\"Isolamento interno\";2,4;\"mq\";0,00;0,00\r\n"
              "\"Subtotale\";;;;0,00\r\n"
              "\"Sconto 0%\";;;;0,00\r\n"
              "\"Imponibile\";;;;0,00\r\n"
              "\"IVA 22%\";;;;0,00\r\n"
              "\"Totale\";;;;0,00\r\n");
}

// Large weights keep every digit with no grouping; negative values keep their sign and their zero.
// A fitting's row gives its largest mouth in the sections table, and its whole shape in a table of its own after the
// summary, every size in its column.
TEST(EsportazioneCsv, FittingsInATableOfTheirOwn) {
    auto c = test::nuovoComputo();
    impostaPezzo(c->Tronchi[1], {.tipo = TipoPezzo::RiduzioneRettangolare,
                                 .W = 800,
                                 .H = 400,
                                 .w = 400,
                                 .h = 300,
                                 .L = 400,
                                 .direzione = Direzione::Altezza,
                                 .quantita = 3,
                                 .montaggio = "F",
                                 .isolamento = "N"});
    impostaPezzo(c->Tronchi[2],
                 {.tipo = TipoPezzo::TappoCircolare, .D = 250, .s = 40, .montaggio = "N", .isolamento = "N"});
    c->NumTronchi = 2;
    c->Indice = 1;
    ASSERT_TRUE(Elabora(*c, test::costantiEsempio()).ok());
    const std::string csv = esportaCsv(*c, {});
    EXPECT_NE(csv.find("1;\"D\";800;400;;0,4;\"F\";\"N\";"), std::string::npos);
    EXPECT_NE(csv.find("2;\"M\";;;250;0;\"N\";\"N\";"), std::string::npos);
    EXPECT_NE(
        csv.find("\"Pezzi speciali\"\r\n"
                 "\"Tronco\";\"Tipo\";\"W (mm)\";\"H (mm)\";\"D (mm)\";\"w (mm)\";\"h (mm)\";\"d (mm)\";\"L (mm)\";"
                 "\"Ri (mm)\";\"Rc (mm)\";\"Angolo (°)\";\"Segmenti\";\"e (mm)\";\"Direzione\";\"m (mm)\";"
                 "\"s (mm)\";\"a (mm)\";\"Quantità\"\r\n"
                 "1;\"Riduzione rettangolare\";800;400;;400;300;;400;;;;;;\"in altezza\";;;50;3\r\n"
                 "2;\"Tappo circolare\";;;250;;;;;;;;;;;;40;;1\r\n\r\n"),
        std::string::npos)
        << csv;
    // In the summary the fittings are pieces, by their quantity, and no metres of duct.
    EXPECT_NE(csv.find("\r\n\"Totale\";0;4;0;"), std::string::npos) << csv;
}

TEST(EsportazioneCsv, NumbersHaveNoGroupingAndKeepTheirSign) {
    auto c = test::nuovoComputo();
    c->Totale = 1234567.8;
    c->Percentuale = -0.5;
    const std::string csv = esportaCsv(*c, {});
    EXPECT_NE(csv.find("\"Totale netto (kg)\";1234567,8\r\n"), std::string::npos);
    EXPECT_NE(csv.find("\"Percentuale staffaggio (%)\";-0,5\r\n"), std::string::npos);
    EXPECT_NE(csv.find("\"Cliente\";\"\"\r\n"), std::string::npos);
}

// Sixty sections of a tenth add up to 5.99999999999999 in binary, but to 6 in the totals, which add the decimals;
// every sum is written to the tenth, as the sections are. The thickness is a number of millimetres for every class, and
// for any other "n/d" label; a label of another form stays text.
TEST(EsportazioneCsv, SumsToTheTenthAndThicknessesAsMillimetres) {
    auto c = test::nuovoComputo();
    c->NumTronchi = 60;
    for (int n = 1; n <= 60; ++n) {
        Tronco& t = c->Tronchi[n] = rettangolare(100, 100, 0.1, "B", "S");
        t.Spessore = n == 1 ? "20/10" : n == 2 ? "9/10" : n == 3 ? "sottile" : "15/10";
        t.Peso = 0.1, t.IsoInt = 0.1, t.IsoExt = 0.1;
    }
    sommaTotali(*c);
    ASSERT_FALSE(staffaggioDaPercentuale(*c));
    ASSERT_EQ(numberText(c->Totale), "6");
    const std::string csv = esportaCsv(*c, {});
    for (const char* riga :
         {"\"Totale netto (kg)\";6\r\n", "\"Totale lordo (kg)\";6\r\n", "\"Isolamento interno (mq)\";6\r\n",
          "\"Isolamento esterno (mq)\";6\r\n", "\"Totale\";60;0;6;6;6;6\r\n",
          "1;\"R\";100;100;;0,1;\"B\";\"S\";2;0,1;0,1;0,1;\r\n", "2;\"R\";100;100;;0,1;\"B\";\"S\";0,9;",
          "3;\"R\";100;100;;0,1;\"B\";\"S\";\"sottile\";", "1,5;57;0;5,7;5,7;5,7;5,7\r\n",
          "\"altri\";2;0;0,2;0,2;0,2;0,2\r\n", "2;1;0;0,1;0,1;0,1;0,1\r\n"})
        EXPECT_NE(csv.find(riga), std::string::npos) << riga;
    EXPECT_EQ(csv.find("99999"), std::string::npos);
}

// The quote block follows the thickness summary: the printed quote's lines, amounts as numbers with a decimal
// comma and two decimals, then the conditions a line each.
TEST(EsportazioneCsv, QuoteAfterTheSummary) {
    auto c = test::nuovoComputo();
    Tronco& r = c->Tronchi[1] = rettangolare(500, 300, 1.5, "B", "S");
    r.Spessore = "6/10", r.Peso = 12.3, r.IsoInt = 2.4, r.IsoExt = 2.7;
    Tronco& n = c->Tronchi[2] = circolare(250, 2, "N", "N");
    n.Spessore = "7/10", n.Peso = 1234.5;
    c->NumTronchi = 2;
    sommaTotali(*c);
    c->Percentuale = 1;
    ASSERT_FALSE(staffaggioDaPercentuale(*c));

    Prezzi prezzi;
    prezzi.Lamiera6 = 23500, prezzi.Staffaggio = 31000, prezzi.Isolamento = 185000, prezzi.Sconto = 50000;
    prezzi.Condizioni = "Validità: 30 giorni\nPagamento \"a vista\"";
    const std::string csv = esportaCsv(*c, prezzi);
    const std::string riepilogo = "\"Totale\";2;0;3,5;1246,8;2,4;2,7\r\n";
    ASSERT_NE(csv.find(riepilogo), std::string::npos);
    EXPECT_EQ(csv.substr(csv.find(riepilogo) + riepilogo.size()),
              "\r\n"
              "\"Preventivo\"\r\n"
              "\"Voce\";\"Quantità\";\"Unità\";\"Prezzo (€)\";\"Importo (€)\"\r\n"
              "\"Lamiera 6/10\";12,3;\"kg\";2,35;28,91\r\n"
              "\"Lamiera di altri spessori\";1234,5;\"kg\";;0,00\r\n"
              "\"Staffaggio\";12,0;\"kg\";3,10;37,20\r\n"
              "\"Posa in opera (peso lordo)\";1258,8;\"kg\";0,00;0,00\r\n"
              "\"Isolamento interno\";2,4;\"mq\";18,50;44,40\r\n"
              "\"Subtotale\";;;;110,51\r\n"
              "\"Sconto 5%\";;;;-5,53\r\n"
              "\"Imponibile\";;;;104,98\r\n"
              "\"IVA 22%\";;;;23,10\r\n"
              "\"Totale\";;;;128,08\r\n"
              "\r\n"
              "\"Condizioni\"\r\n"
              "\"Validità: 30 giorni\"\r\n"
              "\"Pagamento \"\"a vista\"\"\"\r\n");
}

// The CSV is the firm's: whatever the client's copy shows, its quote lines show the fittings' surcharge and the
// waste, with the client's total.
TEST(EsportazioneCsv, TheQuoteShowsEveryPercentageForTheFirm) {
    auto c = test::nuovoComputo();
    impostaPezzo(c->Tronchi[1], {.tipo = TipoPezzo::TappoRettangolare,
                                 .W = 300,
                                 .H = 200,
                                 .s = 50,
                                 .quantita = 10,
                                 .montaggio = "B",
                                 .isolamento = "N"});
    c->NumTronchi = 1;
    c->Indice = 1;
    ASSERT_TRUE(Elabora(*c, test::costantiEsempio()).ok());
    c->Preventivo.Sfrido = 60000;
    Prezzi prezzi;
    prezzi.Lamiera6 = 21250, prezzi.MaggiorazionePezzi = 250000;
    for (RigheLamiera come :
         {RigheLamiera::PrezzoProprio, RigheLamiera::Percentuali, RigheLamiera::PezziNellaLamiera}) {
        c->Preventivo.Righe = come;
        const std::string csv = esportaCsv(*c, prezzi);
        // 6 kg + 6% = 6.4 kg at 2.125 + 25% = 2.65625 = 2.6563 €/kg: 17.00032
        EXPECT_NE(csv.find("\"Pezzi speciali 6/10 (+25%, +6% sfrido)\";6,4;\"kg\";2,6563;17,00\r\n"), std::string::npos)
            << csv;
    }
}

} // namespace
} // namespace quintavo
