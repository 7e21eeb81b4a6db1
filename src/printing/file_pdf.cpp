// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/file_pdf.h"

#include "printing/page_cursor.h"
#include "printing/qt_page_surface.h"

#include <QDir>
#include <QPageSize>
#include <QPdfWriter>

namespace quintavo {

namespace {

// A point is 20 twips.
constexpr double TwipsPerPoint = 20;

} // namespace

QPageLayout paginaPdf() {
    // The margin in twips becomes points for QPageLayout: a quarter inch, 360 twips, is 18 points.
    const double margine = PageMarginTwips / TwipsPerPoint;
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(margine, margine, margine, margine),
                       QPageLayout::Point);
}

std::optional<Errore> stampaSuPdf(const Report& report, const QString& percorso) {
    QPdfWriter pdf(percorso);
    pdf.setTitle(QString::fromLatin1(NomeDocumentoStampe));
    pdf.setCreator(QString::fromLatin1(NomeDocumentoStampe));
    pdf.setPageLayout(paginaPdf());
    QtPageSurface pagina(pdf, QStringLiteral("nel file %1").arg(QDir::toNativeSeparators(percorso)));
    // The report draws through the Qt surface, and its result is returned as it is.
    return report(pagina);
}

} // namespace quintavo
