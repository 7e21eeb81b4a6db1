#include "document/esportazione_csv.h"
#include "document/estimate_file.h"
#include "export/argomenti.h"
#include "export/piattaforma.h"
#include "forms/disk_files.h"
#include "printing/continued_surface.h"
#include "printing/print_jobs.h"
#include "printing/stampa_parametri.h"
#include "printing/stampa_tronchi.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>

namespace quintavo {

namespace {

int fallisce(StatoUscita stato, const QString& messaggio) {
    scrivi(stderr, QStringLiteral("quintavo-export: %1\n").arg(messaggio));
    return stato;
}

void soloErroriGravi(QtMsgType tipo, const QMessageLogContext&, const QString& messaggio) {
    if (tipo == QtCriticalMsg || tipo == QtFatalMsg)
        scrivi(stderr, messaggio + QLatin1Char('\n'));
}

// A toolkit that cannot start (its platform missing or failing) ends the program with a fatal message in
// English; the user reads it in Italian, with an exit status of its own.
void avvioGraficaFallito(QtMsgType tipo, const QMessageLogContext& contesto, const QString& messaggio) {
    if (tipo != QtFatalMsg)
        return soloErroriGravi(tipo, contesto, messaggio);
    fallisce(GraficaNonDisponibile,
             QStringLiteral("Impossibile avviare la grafica di Qt, che serve per scrivere il PDF."));
    std::exit(GraficaNonDisponibile);
}

QString daTesto(const std::string& testo) { return QString::fromStdString(testo); }

// Reads the estimate as the program's open does, the external insulation areas included; nothing is written
// before the whole file has been read.
int esporta(const ArgomentiExport& argomenti) {
    auto computo = std::make_unique<Computo>();
    Costanti costanti;
    if (const auto errore = caricaFileComputo(percorsoFile(argomenti.computo), *computo, costanti))
        return fallisce(ComputoNonValido, daTesto(errore->messaggio));
    computo->NomeFile = QFileInfo(argomenti.computo).fileName().toStdString();

    if (!argomenti.pdf.isEmpty()) {
        const std::string separatore = QLocale().decimalPoint().toStdString();
        const auto report = [&](PageSurface& pagina) {
            if (!argomenti.parametri)
                return StampaTronchi(pagina, *computo, separatore);
            ContinuedSurface tronchi(pagina);
            StampaTronchi(tronchi, *computo, separatore);
            return StampaParametriCorrenti(pagina, costanti, *computo);
        };
        if (const auto errore = stampaSuPdf(report, argomenti.pdf))
            return fallisce(UscitaNonScrivibile, daTesto(errore->messaggio));
    }
    if (!argomenti.csv.isEmpty()) {
        if (const auto motivo = scriviFileIntero(argomenti.csv, esportaCsv(*computo)))
            return fallisce(UscitaNonScrivibile, QStringLiteral("Impossibile scrivere il file %1: %2.")
                                                     .arg(QDir::toNativeSeparators(argomenti.csv), *motivo));
    }
    return Riuscito;
}

} // namespace

} // namespace quintavo

int main(int argc, char* argv[]) {
    using namespace quintavo;
    const auto argomenti = leggiArgomenti(rigaDiComando(argc, argv));
    if (const auto* errore = std::get_if<QString>(&argomenti))
        return fallisce(UsoErrato, *errore + QStringLiteral(". Usare --help per l'elenco delle opzioni."));
    const auto& letti = std::get<ArgomentiExport>(argomenti);
    if (letti.aiuto) {
        scrivi(stdout, testoAiuto());
        return Riuscito;
    }

    // Fonts, and so the PDF writer, need a QGuiApplication, on a platform that needs no display. Every failure
    // has its own Italian message, so the toolkit's English warnings are kept from the user.
    std::unique_ptr<QGuiApplication> app;
    if (!letti.pdf.isEmpty()) {
        scegliPiattaformaSenzaFinestre();
        qInstallMessageHandler(avvioGraficaFallito);
        app = std::make_unique<QGuiApplication>(argc, argv);
        qInstallMessageHandler(soloErroriGravi);
    }
    return esporta(letti);
}
