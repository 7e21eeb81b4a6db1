// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/pezzo.h"

namespace quintavo {

const DescrizioneTipo* tipoDaCodice(std::string_view codice) {
    for (const DescrizioneTipo& tipo : TipiPezzo)
        if (codice.size() == 1 && codice.front() == tipo.codice)
            return &tipo;
    return nullptr;
}

} // namespace quintavo
