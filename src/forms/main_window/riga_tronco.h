// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/computo.h"

#include <QString>

namespace quintavo {

// The captions and widths of the section grid's columns.
inline const QString FormatoGrigliaTronchi =
    QStringLiteral("Tronco n.|Larghezza |Altezza   |Lunghezza|Mont. |Isol.   |Spessore|Peso       |Isolam.  mq      "
                   "|Descrizione          ");

// The text of section n in a column of the grid, in the order of the captions: its number, its nine fields, the
// description last. A circular section shows the word "Diametro" in the width column and its diameter in the height
// column.
QString testoCellaTronco(int n, const Tronco& tronco, int colonna);

} // namespace quintavo
