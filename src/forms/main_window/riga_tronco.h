// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/computo.h"

#include <QString>

namespace quintavo {

// The captions and widths of the section grid's columns.
inline const QString FormatoGrigliaTronchi =
    QStringLiteral("Tronco n.|Larghezza |Altezza   |Lunghezza|Mont. |Isol.   |Spessore|Peso       |Isolam.  mq      "
                   "|Descrizione          ");

// The grid row of section n: its ten fields separated by tabs, the description last. A circular section shows the word
// "Diametro" in the width column and its diameter in the height column.
QString testoRigaTronco(int n, const Tronco& tronco);

} // namespace quintavo
