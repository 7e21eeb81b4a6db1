// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/print_jobs.h"

#include "printing/page_cursor.h"
#include "printing/qt_page_surface.h"

#include <QDir>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

namespace quintavo {

namespace {

constexpr auto NomeDocumento = "Quintavo";
constexpr double TwipsPerPoint = 20;

Errore errore(const QString& messaggio) { return Errore{messaggio.toStdString()}; }

QPageLayout paginaPdf() {
    const double margine = PageMarginTwips / TwipsPerPoint;
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(margine, margine, margine, margine),
                       QPageLayout::Point);
}

} // namespace

bool stampantePredefinitaDisponibile() { return !QPrinterInfo::defaultPrinter().isNull(); }

std::optional<Errore> stampaSuStampantePredefinita(const Report& report) {
    const QPrinterInfo predefinita = QPrinterInfo::defaultPrinter();
    if (predefinita.isNull())
        return errore(QStringLiteral("Nessuna stampante predefinita: sceglierne una nelle impostazioni del sistema."));
    QPrinter stampante(predefinita, QPrinter::HighResolution);
    if (!stampante.isValid())
        return errore(QStringLiteral("La stampante %1 non è disponibile.").arg(predefinita.printerName()));
    stampante.setDocName(QString::fromLatin1(NomeDocumento));
    QtPageSurface pagina(stampante, QStringLiteral("sulla stampante %1").arg(predefinita.printerName()));
    return report(pagina);
}

std::optional<Errore> stampaSuPdf(const Report& report, const QString& percorso) {
    QPdfWriter pdf(percorso);
    pdf.setTitle(QString::fromLatin1(NomeDocumento));
    pdf.setCreator(QString::fromLatin1(NomeDocumento));
    pdf.setPageLayout(paginaPdf());
    QtPageSurface pagina(pdf, QStringLiteral("nel file %1").arg(QDir::toNativeSeparators(percorso)));
    return report(pagina);
}

void preparaPerAnteprima(QPrinter& stampante) {
    stampante.setDocName(QString::fromLatin1(NomeDocumento));
    stampante.setCreator(QString::fromLatin1(NomeDocumento));
    const QPrinterInfo predefinita = QPrinterInfo::defaultPrinter();
    if (!predefinita.isNull()) {
        stampante.setPrinterName(predefinita.printerName());
        return;
    }
    stampante.setOutputFormat(QPrinter::PdfFormat);
    stampante.setPageLayout(paginaPdf());
}

} // namespace quintavo
