#include "document/esportazione_csv.h"
#include "document/estimate_file.h"
#include "export/argomenti.h"
#include "forms/disk_files.h"
#include "printing/continued_surface.h"
#include "printing/print_jobs.h"
#include "printing/stampa_parametri.h"
#include "printing/stampa_tronchi.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>

namespace quintavo {

namespace {

void scrivi(std::FILE* dove, const QString& testo) { std::fputs(testo.toUtf8().constData(), dove); }

int fallisce(StatoUscita stato, const QString& messaggio) {
    scrivi(stderr, QStringLiteral("quintavo-export: %1\n").arg(messaggio));
    return stato;
}

void soloErroriGravi(QtMsgType tipo, const QMessageLogContext&, const QString& messaggio) {
    if (tipo == QtCriticalMsg || tipo == QtFatalMsg)
        scrivi(stderr, messaggio + QLatin1Char('\n'));
}

QString daTesto(const std::string& testo) { return QString::fromStdString(testo); }

// Reads the estimate as the program's open does, the external insulation areas included; nothing is written
// before the whole file has been read.
int esporta(const ArgomentiExport& argomenti) {
    auto computo = std::make_unique<Computo>();
    Costanti costanti;
    const std::filesystem::path file(QFile::encodeName(argomenti.computo).toStdString());
    if (const auto errore = caricaFileComputo(file, *computo, costanti))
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
    QStringList linea;
    for (int i = 0; i < argc; ++i)
        linea << QString::fromLocal8Bit(argv[i]);
    const auto argomenti = leggiArgomenti(linea);
    if (const auto* errore = std::get_if<QString>(&argomenti))
        return fallisce(UsoErrato, *errore + QStringLiteral(". Usare --help per l'elenco delle opzioni."));
    const auto& letti = std::get<ArgomentiExport>(argomenti);
    if (letti.aiuto) {
        scrivi(stdout, testoAiuto());
        return Riuscito;
    }

    // Fonts, and so the PDF writer, need a QGuiApplication: the offscreen platform gives one without a display.
    // Every failure has its own Italian message, so the toolkit's English warnings are kept from the user.
    std::unique_ptr<QGuiApplication> app;
    if (!letti.pdf.isEmpty()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qInstallMessageHandler(soloErroriGravi);
        app = std::make_unique<QGuiApplication>(argc, argv);
    }
    return esporta(letti);
}
