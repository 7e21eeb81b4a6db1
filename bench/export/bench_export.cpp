// SPDX-License-Identifier: GPL-3.0-or-later
#include "computation/elabora.h"
#include "formats/esportazione_csv.h"
#include "formats/file_computo.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace quintavo {
namespace {

// A full estimate, computed with the factory parameters.
std::unique_ptr<Computo> computoPieno(Costanti& costanti) {
    // A true result from caricaFileParametri is treated as failure, and the caller then gets null
    // instead of an estimate.
    FileParametri parametri;
    if (caricaFileParametri(QUINTAVO_RESOURCES "/RIPRISTINA COSTANTI.INI", parametri))
        return nullptr;
    auto computo = std::make_unique<Computo>();
    // applicaParametri fills the caller's costanti as well as the estimate, so the exports below
    // use the same constants.
    applicaParametri(parametri, costanti, *computo);
    computo->Data = "01/02/2003";
    computo->Cliente = "Rossi S.r.l.";
    computo->Cantiere = "Via Roma 1";
    // Every third row is circular with "N" mounting and the others are rectangular "B". Odd rows
    // are insulated. For example, n = 3 gives C with Diametro 153 and Isolamento "S".
    for (int n = 1; n <= MassimoTronchi; ++n) {
        Tronco& t = computo->Tronchi[n];
        t.Tipo = n % 3 ? "R" : "C";
        t.Larghezza = 100 + n, t.Altezza = 200 + n, t.Diametro = 150 + n;
        t.Lunghezza = 1.5;
        t.Montaggio = n % 3 ? "B" : "N";
        t.Isolamento = n % 2 ? "S" : "N";
    }
    computo->NumTronchi = MassimoTronchi;
    computo->Indice = 1;
    // The estimate is computed once, so each export writes results that already exist.
    Elabora(*computo, costanti);
    return computo;
}

void BM_EsportaCsv666(benchmark::State& state) {
    Costanti costanti;
    const auto computo = computoPieno(costanti);
    // A missing parameter file turns the benchmark into a reported error instead of a crash.
    if (!computo)
        return state.SkipWithError("RIPRISTINA COSTANTI.INI non leggibile");
    for (auto _ : state)
        benchmark::DoNotOptimize(esportaCsv(*computo, {}));
}
BENCHMARK(BM_EsportaCsv666)->Unit(benchmark::kMicrosecond);

// The whole command as a user runs it: start, read the estimate, write the sections report to a PDF, exit.
void BM_QuintavoExport666Pdf(benchmark::State& state) {
    Costanti costanti;
    const auto computo = computoPieno(costanti);
    QTemporaryDir cartella;
    QFile file(cartella.filePath("grande.qtv"));
    // The estimate is written once to a temporary file. The timed loop then only runs the program
    // on that file.
    if (!computo || !file.open(QIODevice::WriteOnly))
        return state.SkipWithError("computo di prova non scrivibile");
    const std::string bytes = scriviFileComputo(*computo, costanti, Prezzi{});
    file.write(bytes.data(), qint64(bytes.size()));
    file.close();
    const QStringList argomenti{file.fileName(), "--pdf", cartella.filePath("grande.pdf")};
    for (auto _ : state) {
        QProcess processo;
        processo.start(QStringLiteral(QUINTAVO_EXPORT_PROGRAM), argomenti);
        // A run longer than 60 s or a non-zero exit code stops the benchmark with the child's
        // standard-error text.
        if (!processo.waitForFinished(60000) || processo.exitCode() != 0)
            return state.SkipWithError(processo.readAllStandardError().constData());
    }
}
// Real time is used because the work happens in a child process, so this process's CPU time would
// miss it.
BENCHMARK(BM_QuintavoExport666Pdf)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace quintavo
