// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdio>
#include <QString>
#include <QStringList>

// What differs between Linux and Windows for a command-line program: how the command line and the console
// carry texts, and which platform of the toolkit draws without a window.
namespace quintavo {

// The command line, program name first.
QStringList rigaDiComando(int argc, char* argv[]);

// Writes a text to standard output or standard error.
void scrivi(std::FILE* dove, const QString& testo);

// Chooses the toolkit's platform for drawing the PDF; call before the application object is made.
void scegliPiattaformaSenzaFinestre();

} // namespace quintavo
