// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/print_jobs.h"

#include "printing/qt_page_surface.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace quintavo {

namespace {

// toStdString gives the message as UTF-8.
Errore errore(const QString& messaggio) { return Errore{messaggio.toStdString()}; }

} // namespace

bool stampantePredefinitaDisponibile() { return !QPrinterInfo::defaultPrinter().isNull(); }

std::optional<Errore> stampaSuStampantePredefinita(const Report& report) {
    // Checked again here, so that a caller who did not ask stampantePredefinitaDisponibile first
    // still gets a message instead of a job on a null printer.
    const QPrinterInfo predefinita = QPrinterInfo::defaultPrinter();
    if (predefinita.isNull())
        return errore(QStringLiteral("Nessuna stampante predefinita: sceglierne una nelle impostazioni del sistema."));
    // Because of HighResolution, QtPageSurface takes the printer's resolution as its twip scale.
    QPrinter stampante(predefinita, QPrinter::HighResolution);
    if (!stampante.isValid())
        return errore(QStringLiteral("La stampante %1 non è disponibile.").arg(predefinita.printerName()));
    stampante.setDocName(QString::fromLatin1(NomeDocumentoStampe));
    // The phrase completes the surface's messages, e.g. "Impossibile avviare la stampa sulla
    // stampante …".
    QtPageSurface pagina(stampante, QStringLiteral("sulla stampante %1").arg(predefinita.printerName()));
    return report(pagina);
}

void preparaPerAnteprima(QPrinter& stampante) {
    stampante.setDocName(QString::fromLatin1(NomeDocumentoStampe));
    stampante.setCreator(QString::fromLatin1(NomeDocumentoStampe));
    const QPrinterInfo predefinita = QPrinterInfo::defaultPrinter();
    if (!predefinita.isNull()) {
        // The preview takes the page layout of the named printer; the return skips the PDF setup
        // below.
        stampante.setPrinterName(predefinita.printerName());
        return;
    }
    stampante.setOutputFormat(QPrinter::PdfFormat);
    stampante.setPageLayout(paginaPdf());
}

} // namespace quintavo
