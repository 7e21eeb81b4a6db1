// SPDX-License-Identifier: GPL-3.0-or-later
#include "computation/elabora.h"
#include "computation/pezzi_speciali.h"
#include "document/genere.h"
#include "fixtures.h"
#include "formats/file_computo.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace quintavo {
namespace {

// Every letter a row may hold, and what the row is: only the file's own letters name a kind.
TEST(Genere, TheLetterNamesTheKind) {
    const struct {
        std::optional<std::string> tipo;
        Genere genere;
    } casi[] = {
        {"R", Genere::Rettangolare},         {"C", Genere::Circolare},     {"A", Genere::PezzoSpeciale},
        {"M", Genere::PezzoSpeciale},        {"K", Genere::PezzoSpeciale}, {"N", Genere::Sconosciuto},
        {"r", Genere::Sconosciuto},          {"RC", Genere::Sconosciuto},  {"", Genere::Sconosciuto},
        {std::nullopt, Genere::Sconosciuto},
    };
    for (const auto& caso : casi) {
        Tronco t;
        t.Tipo = caso.tipo;
        EXPECT_EQ(genere(t), caso.genere) << testo(caso.tipo);
        EXPECT_EQ(ePezzo(t), tipoPezzo(t) != nullptr) << testo(caso.tipo);
    }
}

// A fitting's row has the sizes of its largest mouth: a round one's diameter, a rectangular one's sides; a row of no
// known kind has neither, whatever its fields hold.
TEST(Genere, TheRowsSizesAreThoseOfItsKindOrOfItsLargestMouth) {
    Tronco tappo, curva, ignoto;
    impostaPezzo(tappo, {.tipo = TipoPezzo::TappoCircolare, .D = 250, .s = 40, .montaggio = "N", .isolamento = "N"});
    impostaPezzo(curva,
                 {.tipo = TipoPezzo::CurvaRettangolare, .W = 500, .H = 300, .montaggio = "B", .isolamento = "S"});
    ignoto.Tipo = "X", ignoto.Larghezza = 500, ignoto.Diametro = 200;
    const struct {
        Tronco tronco;
        bool rettangolari, circolari;
    } casi[] = {
        {test::rettangolare(500, 300, 1, "B", "N"), true, false},
        {test::circolare(300, 1, "N", "N"), false, true},
        {tappo, false, true},
        {curva, true, false},
        {ignoto, false, false},
    };
    for (const auto& caso : casi) {
        EXPECT_EQ(misureRettangolari(caso.tronco), caso.rettangolari) << testo(caso.tronco.Tipo);
        EXPECT_EQ(misureCircolari(caso.tronco), caso.circolari) << testo(caso.tronco.Tipo);
    }
}

// The fitting holds its joint and insulation, the row does not: what the fitting says is what the computation, the
// reports and the file take, and a file read back gives the fitting its row's letters again.
TEST(Genere, AFittingsJointAndInsulationLiveInTheFitting) {
    const Costanti costanti = test::costantiEsempio();
    auto c = test::nuovoComputo();
    c->NumTronchi = 2;
    c->Tronchi[1] = test::rettangolare(500, 300, 1.5, "F", "S");
    impostaPezzo(c->Tronchi[2],
                 {.tipo = TipoPezzo::CurvaCircolare, .D = 400, .Rc = 400, .montaggio = "N", .isolamento = "S"});
    const Tronco& curva = c->Tronchi[2];
    EXPECT_EQ(curva.Montaggio, std::nullopt);
    EXPECT_EQ(curva.Isolamento, std::nullopt);
    EXPECT_EQ(montaggioDi(curva), "N");
    EXPECT_EQ(isolamentoDi(curva), "S");
    EXPECT_EQ(montaggioDi(c->Tronchi[1]), "F");

    c->Tronchi[2].PezzoSpeciale->montaggio = "F";
    c->Indice = 1;
    Elabora(*c, costanti);
    EXPECT_EQ(curva.Peso, calcolaPezzo(*curva.PezzoSpeciale, costanti).peso);

    const std::string bytes = scriviFileComputo(*c, costanti, Prezzi{});
    auto letto = test::nuovoComputo();
    Costanti costantiLette;
    ASSERT_EQ(test::leggiSoloComputo(bytes, *letto, costantiLette), std::nullopt);
    EXPECT_EQ(letto->Tronchi[2], curva);
    EXPECT_EQ(montaggioDi(letto->Tronchi[2]), "F");

    // Without its fitting's record the row keeps the letters of its own record.
    const std::string senzaPezzi = bytes.substr(0, bytes.find("\"Pezzo\","));
    ASSERT_EQ(test::leggiSoloComputo(senzaPezzi, *letto, costantiLette), std::nullopt);
    EXPECT_EQ(pezzoDi(letto->Tronchi[2]), nullptr);
    EXPECT_EQ(letto->Tronchi[2].Montaggio, "F");
    EXPECT_EQ(isolamentoDi(letto->Tronchi[2]), "S");
}

} // namespace
} // namespace quintavo
