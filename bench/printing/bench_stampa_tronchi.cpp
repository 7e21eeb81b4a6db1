// SPDX-License-Identifier: GPL-3.0-or-later
#include "application.h"
#include "printing/print_jobs.h"
#include "printing/stampa_tronchi.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <QTemporaryDir>

namespace quintavo {
namespace {

// Weights, insulation and thickness are set directly instead of computed. For example, i = 10
// gives Peso 20.25, IsoInt 2.5 and IsoExt 2.75.
std::unique_ptr<Computo> computoPieno() {
    auto computo = std::make_unique<Computo>();
    computo->Data = "01/02/2003";
    computo->Cliente = "Rossi S.r.l.";
    computo->Cantiere = "Via Roma 1";
    computo->NomeFile = "grande.qtv";
    for (int i = 1; i <= MassimoTronchi; ++i) {
        Tronco& t = computo->Tronchi[i];
        // Every third row is circular, with "N" mounting.
        t.Tipo = i % 3 ? "R" : "C";
        t.Larghezza = 100 + i;
        t.Altezza = 200 + i;
        t.Diametro = 150 + i;
        t.Lunghezza = 1.5;
        t.Montaggio = i % 3 ? "B" : "N";
        t.Isolamento = i % 2 ? "S" : "N";
        t.Spessore = "8/10";
        t.Peso = 10.25 + i;
        t.IsoInt = 1.5 + i / 10.0;
        t.IsoExt = 1.75 + i / 10.0;
    }
    computo->NumTronchi = MassimoTronchi;
    return computo;
}

void BM_StampaTronchi666Pdf(benchmark::State& state) {
    // The application must exist before any page is drawn with fonts.
    ensureApplication();
    const auto computo = computoPieno();
    QTemporaryDir folder;
    const QString pdf = folder.filePath("tronchi.pdf");
    for (auto _ : state) {
        // Each pass prints the sections report to the same PDF path. An error result skips the
        // benchmark with its message.
        const auto errore = stampaSuPdf([&](PageSurface& p) { return StampaTronchi(p, *computo, ","); }, pdf);
        if (errore)
            state.SkipWithError(errore->messaggio.c_str());
    }
}
BENCHMARK(BM_StampaTronchi666Pdf)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace quintavo
