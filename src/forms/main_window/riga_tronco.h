// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/computo.h"
#include "formats/colonne_elenco.h"

#include <QString>

namespace quintavo {

// The captions and widths of the section grid's columns, the captions padded to their widths: "Tronco n.|Larghezza
// |...".
QString formatoGrigliaTronchi();

// The text of section n in a column of the grid, as the list's columns give it: numbers in the regional form, the
// description on one line. A fitting shows its kind and its largest mouth in the width and height columns.
QString testoCellaTronco(int n, const Tronco& tronco, ColonnaElenco colonna);

} // namespace quintavo
