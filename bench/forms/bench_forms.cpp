// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/file_computo.h"
#include "forms/documento/documento_computo.h"
#include "forms/main_window/quintavo.h"
#include "forms/widgets/file_dialogs.h"
#include "forms/widgets/messages.h"
#include "operations/operazioni.h"
#include "parameters/parameter_file.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace quintavo {
namespace {

// The windows need an application; it is made only when a benchmark of the windows runs, without a screen.
void applicazione() {
    static QApplication* app = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char nome[] = "quintavo_bench";
        static char* argv[] = {nome, nullptr};
        return new QApplication(argc, argv);
    }();
    (void)app;
}

// The main window over a program folder holding the delivered parameter files and a file with a full estimate
// of 666 sections of every kind, which the open dialog always answers with.
class Banco {
public:
    Banco() {
        applicazione();
        for (const char* nome : {"COSTANTI.INI", "RIPRISTINA COSTANTI.INI"})
            QFile::copy(QDir(QStringLiteral(QUINTAVO_FORMS_RESOURCES)).filePath(QString::fromUtf8(nome)),
                        cartella_.filePath(QString::fromUtf8(nome)));
        scriviComputoPieno();
        setMessageSink([](QWidget*, const QString& testo) { qFatal("%s", qPrintable(testo)); });
        setFileChooser([this](QWidget*, DialogoFile, const QString&) { return percorso_; });
        finestra_ = std::make_unique<Quintavo>(documento_, cartella_.path());
    }

    ~Banco() {
        finestra_.reset();
        setMessageSink({});
        setFileChooser({});
    }

    int tronchi() const { return documento_.computo().NumTronchi; }
    void esegui(const char* voce) { finestra_->findChild<QAction*>(QString::fromUtf8(voce))->trigger(); }

private:
    void scriviComputoPieno() {
        auto pieno = std::make_unique<Programma>();
        Computo* computo = &pieno->computo;
        const Costanti& costanti = pieno->costanti;
        FileParametri parametri;
        caricaFileParametri(QFile::encodeName(cartella_.filePath(QStringLiteral("COSTANTI.INI"))).toStdString(),
                            parametri);
        nuovoComputo(*pieno, parametri, Prezzi{}, "13/12/26");
        for (int n = 1; n <= MassimoTronchi; ++n) {
            const bool rettangolare = n % 2 != 0;
            iniziaAggiunta(*computo, rettangolare ? "R" : "C");
            Tronco& t = computo->Tronchi[computo->Indice];
            t.Larghezza = 200 + n % 23 * 100, t.Altezza = 150 + n % 11 * 100, t.Diametro = 100 + n % 16 * 100;
            t.Lunghezza = 0.5 + n % 7 * 1.3;
            t.Montaggio = rettangolare ? (n % 4 == 1 ? "B" : "F") : (n % 4 == 0 ? "N" : "F");
            t.Isolamento = n % 3 == 0 ? "S" : "N";
            computo->Esito = EsitoOK;
            fineModifica(*computo, costanti);
        }
        percorso_ = cartella_.filePath(QStringLiteral("pieno.qtv"));
        QFile file(percorso_);
        file.open(QIODevice::WriteOnly);
        file.write(QByteArray::fromStdString(scriviFileComputo(*computo, costanti, Prezzi{})));
    }

    QTemporaryDir cartella_;
    QString percorso_;
    DocumentoComputo documento_;
    std::unique_ptr<Quintavo> finestra_;
};

// "&Apri" on a full estimate: read and check the whole file, then rebuild the grid and the totals.
void BM_OpenRefresh666(benchmark::State& state) {
    Banco banco;
    for (auto _ : state)
        banco.esegui("mnuFileApri");
    state.counters["tronchi"] = banco.tronchi();
}
BENCHMARK(BM_OpenRefresh666)->Unit(benchmark::kMillisecond);

// "&Salva" of a full estimate over its own file, written whole before it replaces the old one.
void BM_Save666(benchmark::State& state) {
    Banco banco;
    banco.esegui("mnuFileApri");
    for (auto _ : state)
        banco.esegui("mnuFileSalva");
    state.counters["tronchi"] = banco.tronchi();
}
BENCHMARK(BM_Save666)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace quintavo
