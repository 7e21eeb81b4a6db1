// SPDX-License-Identifier: GPL-3.0-or-later
#include "computation/elabora.h"
#include "computation/pezzi_speciali.h"
#include "computation/preventivo.h"
#include "computation/sviluppi.h"
#include "core/pezzi_esempio.h"
#include "document/computo.h"
#include "document/genere.h"
#include "parameters/parameter_file.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <iterator>
#include <memory>

namespace quintavo {
namespace {

// Reads the parameter file named NomeFileRipristino in the resources folder and keeps only its
// constants. The benchmarks below build everything that needs constants from this one result.
Costanti costantiDiFabbrica() {
    FileParametri p;
    caricaFileParametri(std::filesystem::path(QUINTAVO_RESOURCES) / NomeFileRipristino, p);
    return p.costanti;
}

// 666 sections of every kind, joint and insulation, with sizes across all thickness classes.
std::unique_ptr<Computo> computoMisto() {
    auto c = std::make_unique<Computo>();
    // Rows are filled from 1 through MassimoTronchi. Odd rows are rectangular and even rows
    // circular, and the modulo spreads the sizes over 100–2699 wide, 100–1499 high and 100–1799
    // across. For example, n = 1 gives R 137×153 "B", n = 2 gives C 158 "N", n = 3 gives R 211×259
    // "F", and n = 4 gives C 216 "F".
    for (int n = 1; n <= MassimoTronchi; ++n) {
        Tronco& t = c->Tronchi[n];
        if (n % 2) {
            t.Tipo = "R";
            t.Larghezza = 100 + (n * 37) % 2600;
            t.Altezza = 100 + (n * 53) % 1400;
            t.Montaggio = n % 3 ? "B" : "F";
        } else {
            t.Tipo = "C";
            t.Diametro = 100 + (n * 29) % 1700;
            t.Montaggio = n % 4 ? "N" : "F";
        }
        // Lengths cycle from 0.5 to 3.4 in steps of 0.1: n = 29 gives 3.4 and n = 30 gives 0.5
        // again.
        t.Lunghezza = 0.5 + (n % 30) / 10.0;
        t.Isolamento = n % 5 ? "S" : "N";
    }
    // The count is set only after every row is filled, so it covers all rows.
    c->NumTronchi = MassimoTronchi;
    c->Percentuale = 1;
    return c;
}

void BM_Elabora666(benchmark::State& state) {
    const Costanti costanti = costantiDiFabbrica();
    auto c = computoMisto();
    for (auto _ : state) {
        // Indice is put back to 1 before every pass, so each iteration starts from the same index
        // whatever Elabora leaves in it.
        c->Indice = 1;
        benchmark::DoNotOptimize(Elabora(*c, costanti));
    }
}
BENCHMARK(BM_Elabora666)->Unit(benchmark::kMicrosecond);

// The same estimate with every third row a fitting, every kind in turn.
void BM_Elabora666ConPezzi(benchmark::State& state) {
    const Costanti costanti = costantiDiFabbrica();
    auto c = computoMisto();
    // Rows 3, 6, 9 and so on become fittings. Kind (n/3) % size means row 3 takes UnoPerTipo[1]
    // and row 6 takes UnoPerTipo[2], wrapping to index 0 after the last kind.
    for (int n = 3; n <= MassimoTronchi; n += 3)
        impostaPezzo(c->Tronchi[n], pezzi_esempio::UnoPerTipo[(n / 3) % pezzi_esempio::UnoPerTipo.size()]);
    for (auto _ : state) {
        c->Indice = 1;
        benchmark::DoNotOptimize(Elabora(*c, costanti));
    }
}
BENCHMARK(BM_Elabora666ConPezzi)->Unit(benchmark::kMicrosecond);

// What the workshop gets of a whole estimate: the parts of every fitting, the blanks of every section.
void BM_Sviluppi666(benchmark::State& state) {
    // The sheet rules are built once outside the timed loop, so only the unfolding is measured.
    const RegoleLamiera regole(costantiDiFabbrica());
    auto c = computoMisto();
    for (int n = 3; n <= MassimoTronchi; n += 3)
        impostaPezzo(c->Tronchi[n], pezzi_esempio::UnoPerTipo[(n / 3) % pezzi_esempio::UnoPerTipo.size()]);
    for (auto _ : state) {
        std::size_t parti = 0;
        // Rows with a fitting count its developed parts. Other rows count the pieces of a
        // rectangular or circular blank, where the circular one is told whether Montaggio starts
        // with 'F'.
        for (int n = 1; n <= c->NumTronchi; ++n) {
            const Tronco& t = c->Tronchi[n];
            if (const Pezzo* pezzo = pezzoDi(t))
                parti += sviluppo(*pezzo).parti.size();
            else if (genere(t) == Genere::Rettangolare)
                parti += spezzoneRettangolare(*t.Larghezza, *t.Altezza, regole).numero;
            else
                parti += spezzoneCircolare(*t.Diametro, lettera(t.Montaggio) == 'F', regole).numero;
        }
        // The part total is the only output, and it keeps the loop from being dropped.
        benchmark::DoNotOptimize(parti);
    }
}
BENCHMARK(BM_Sviluppi666)->Unit(benchmark::kMillisecond);

// The main window makes the quote at every refresh and at every change of the percentage.
void BM_Preventivo666(benchmark::State& state) {
    auto c = computoMisto();
    // Elabora runs once here, before timing, so the timed loop measures only calcolaPreventivo
    // over an already computed estimate.
    c->Indice = 1;
    Elabora(*c, costantiDiFabbrica());
    Prezzi prezzi;
    // Each price field is set through its member pointer to a distinct value: field 0 gets 12345,
    // field 1 gets 13345, and so on.
    for (std::size_t i = 0; i < CampiPrezzi.size(); ++i)
        prezzi.*CampiPrezzi[i].membro = 12345 + 1000 * std::int64_t(i);
    for (auto _ : state)
        benchmark::DoNotOptimize(calcolaPreventivo(*c, prezzi));
}
BENCHMARK(BM_Preventivo666)->Unit(benchmark::kMicrosecond);

void BM_ParametriReadWrite(benchmark::State& state) {
    FileParametri p;
    p.costanti = costantiDiFabbrica();
    // Non-default values are filled in so that the written text carries every kind of field.
    p.ricorrenti = {500, 300, 250, 1.5};
    p.Percentuale = 1;
    p.Societa = "Arvenno - Canalizzazioni in lamiera";
    for (auto _ : state) {
        FileParametri letto;
        // Each pass writes the parameters to text and parses that text into a fresh FileParametri.
        benchmark::DoNotOptimize(leggiFileParametri(scriviFileParametri(p), letto));
    }
}
BENCHMARK(BM_ParametriReadWrite)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace quintavo
