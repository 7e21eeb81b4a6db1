// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/errore.h"
#include "printing/file_pdf.h"
#include "printing/sequenza_stampe.h"

#include <optional>
#include <QString>

class QPrinter;

// The system's printers, through Qt Print Support; the PDF files are printing/file_pdf.h's.
namespace quintavo {

// Whether the system has a default printer to print on: without one, stampaSuStampantePredefinita can only fail.
// Needs a QGuiApplication.
bool stampantePredefinitaDisponibile();

// Prints the report as one job on the system's default printer. Returns the report's own failure or the
// printer's, in Italian, ready to show. Needs a QGuiApplication.
std::optional<Errore> stampaSuStampantePredefinita(const Report& report);

// Sets a printer up to preview the reports on the page they will print on: the default printer's, or without one
// the page of the PDF files. Needs a QGuiApplication.
void preparaPerAnteprima(QPrinter& stampante);

} // namespace quintavo
