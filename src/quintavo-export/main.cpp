// SPDX-License-Identifier: GPL-3.0-or-later
#include "computation/preventivo.h"
#include "desktop/dati_azienda_utente.h"
#include "desktop/esportazione_excel.h"
#include "desktop/file_predefiniti.h"
#include "desktop/file_su_disco.h"
#include "desktop/testi.h"
#include "formats/esportazione_csv.h"
#include "formats/file_computo.h"
#include "officina/dxf_sviluppi.h"
#include "printing/file_pdf.h"
#include "printing/stampa_parametri.h"
#include "printing/stampa_preventivo.h"
#include "printing/stampa_sviluppi.h"
#include "printing/stampa_tronchi.h"
#include "quintavo-export/argomenti.h"
#include "quintavo-export/piattaforma.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <vector>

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

// The price list the program gives an estimate file without prices of its own: PREZZI.INI beside the program, or
// the user's copy. A damaged file is told, on one line, and the defaults are used, as the program does.
Prezzi listinoPrezzi() {
    const auto listino = caricaListinoPrezzi(QCoreApplication::applicationDirPath());
    if (!listino.avviso.isEmpty())
        scrivi(stderr, QStringLiteral("quintavo-export: %1\n").arg(QString(listino.avviso).replace('\n', ' ')));
    return listino.valori;
}

// Reads the estimate as the program's open does, the external insulation areas and the prices included; nothing
// is written before the whole file has been read and the quote, when asked for, made.
int esporta(const ArgomentiExport& argomenti) {
    auto computo = std::make_unique<Computo>();
    Costanti costanti;
    std::optional<Prezzi> prezziDelFile;
    if (const auto errore = caricaFileComputo(percorsoFile(argomenti.computo), *computo, costanti, prezziDelFile))
        return fallisce(ComputoNonValido, daTesto(errore->messaggio));
    computo->NomeFile = QFileInfo(argomenti.computo).fileName().toStdString();
    const Prezzi prezzi = prezziDelFile ? *prezziDelFile : listinoPrezzi();
    if (argomenti.preventivo && !calcolaPreventivo(*computo, prezzi))
        return fallisce(ComputoNonValido, daTesto(PreventivoImpossibile));

    if (!argomenti.pdf.isEmpty()) {
        const std::string separatore = QLocale().decimalPoint().toStdString();
        // The reports one after the other in one document, each starting a page of its own, headed by the user's
        // firm as the program prints them.
        const DatiAzienda azienda = datiAziendaUtente();
        std::vector<Report> stampe = {[&](PageSurface& p) { return StampaTronchi(p, *computo, separatore, azienda); }};
        if (argomenti.parametri)
            stampe.push_back([&](PageSurface& p) { return StampaParametriCorrenti(p, costanti, *computo, azienda); });
        if (argomenti.preventivo)
            stampe.push_back([&](PageSurface& p) { return StampaPreventivo(p, *computo, prezzi, azienda); });
        const auto report = [&](PageSurface& pagina) -> std::optional<Errore> {
            for (auto& errore : stampaInSequenza(pagina, stampe))
                if (errore)
                    return errore;
            return std::nullopt;
        };
        if (const auto errore = stampaSuPdf(report, argomenti.pdf))
            return fallisce(UscitaNonScrivibile, daTesto(errore->messaggio));
    }
    if (!argomenti.sviluppi.isEmpty()) {
        const std::string separatore = QLocale().decimalPoint().toStdString();
        const auto report = [&](PageSurface& pagina) { return StampaSviluppi(pagina, *computo, {}, separatore); };
        if (const auto errore = stampaSuPdf(report, argomenti.sviluppi))
            return fallisce(UscitaNonScrivibile, daTesto(errore->messaggio));
    }
    const auto nonScritto = [](const QString& file, const QString& motivo) {
        return fallisce(
            UscitaNonScrivibile,
            QStringLiteral("Impossibile scrivere il file %1: %2.").arg(QDir::toNativeSeparators(file), motivo));
    };
    if (!argomenti.csv.isEmpty()) {
        if (const auto motivo = scriviFileIntero(argomenti.csv, esportaCsv(*computo, prezzi)))
            return nonScritto(argomenti.csv, *motivo);
    }
    if (!argomenti.xlsx.isEmpty()) {
        if (const auto motivo = scriviCartellaExcel(argomenti.xlsx, *computo, prezzi))
            return nonScritto(argomenti.xlsx, *motivo);
    }
    if (!argomenti.dxf.isEmpty()) {
        const QDir cartella(argomenti.dxf);
        if (!cartella.mkpath(QStringLiteral(".")))
            return nonScritto(argomenti.dxf, QStringLiteral("la cartella non si può creare"));
        for (const FileDxf& file : fileDxfSviluppi(*computo)) {
            const QString percorso = cartella.filePath(QString::fromStdString(file.nome));
            if (const auto motivo = scriviFileIntero(percorso, file.bytes))
                return nonScritto(percorso, *motivo);
        }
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
    // has its own Italian message, so the toolkit's English warnings are kept from the user. The program's folder
    // and the user's configuration folder, where the price list is, need an application too.
    std::unique_ptr<QCoreApplication> app;
    if (!letti.pdf.isEmpty() || !letti.sviluppi.isEmpty()) {
        scegliPiattaformaSenzaFinestre();
        qInstallMessageHandler(avvioGraficaFallito);
        app = std::make_unique<QGuiApplication>(argc, argv);
        qInstallMessageHandler(soloErroriGravi);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    QCoreApplication::setApplicationName(QStringLiteral("Quintavo"));
    return esporta(letti);
}
