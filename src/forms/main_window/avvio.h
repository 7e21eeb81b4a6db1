// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace quintavo {

// Starts the program: the splash, then the main window, maximised, with a new estimate, or with the estimate
// file named first among the arguments (the command line without the program's own name; a file manager hands
// the file it opens that way). Nothing else on the command line is read.
void avviaProgramma(const QString& cartellaProgramma, const QStringList& argomenti);

} // namespace quintavo
