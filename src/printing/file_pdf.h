// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/errore.h"
#include "printing/sequenza_stampe.h"

#include <optional>
#include <QPageLayout>
#include <QString>

// PDF files, with Qt Gui alone: what the batch export needs, without the printers of Qt Print Support.
namespace quintavo {

inline constexpr auto NomeDocumentoStampe = "Quintavo";

// The page of the PDF files: A4 with a quarter-inch margin.
QPageLayout paginaPdf();

// Writes the report to a PDF file. Needs a QGuiApplication.
std::optional<Errore> stampaSuPdf(const Report& report, const QString& percorso);

} // namespace quintavo
