// SPDX-License-Identifier: GPL-3.0-or-later
#include "application.h"
#include "computation/pezzi_speciali.h"
#include "core/pezzi_esempio.h"
#include "printing/file_pdf.h"
#include "printing/stampa_sviluppi.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <QTemporaryDir>

namespace quintavo {
namespace {

// 666 rows, every third a fitting of the next kind, the others sections, which have no pages.
std::unique_ptr<Computo> computoConPezzi() {
    auto computo = std::make_unique<Computo>();
    for (int n = 1; n <= MassimoTronchi; ++n) {
        Tronco& t = computo->Tronchi[n];
        if (n % 3 == 0) {
            impostaPezzo(t, pezzi_esempio::UnoPerTipo[(n / 3) % pezzi_esempio::UnoPerTipo.size()]);
            t.Spessore = "8/10";
            continue;
        }
        t.Tipo = "R", t.Larghezza = 500, t.Altezza = 300, t.Lunghezza = 1.5, t.Montaggio = "B", t.Isolamento = "N";
    }
    computo->NumTronchi = MassimoTronchi;
    return computo;
}

// The flat patterns of a whole estimate at full size: the cover, then every part on its A4 pages.
void BM_SviluppiPdf666(benchmark::State& state) {
    ensureApplication();
    const auto computo = computoConPezzi();
    QTemporaryDir folder;
    const QString pdf = folder.filePath("sviluppi.pdf");
    for (auto _ : state) {
        const auto errore = stampaSuPdf([&](PageSurface& p) { return StampaSviluppi(p, *computo, {}, ","); }, pdf);
        if (errore)
            state.SkipWithError(errore->messaggio.c_str());
    }
}
BENCHMARK(BM_SviluppiPdf666)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace quintavo
