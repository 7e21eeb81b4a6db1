// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/pezzo.h"

#include <algorithm>

namespace quintavo {

bool montaggioCircolare(TipoPezzo tipo) {
    return std::ranges::find(descrizione(tipo).campi, Campo::Diametro) != descrizione(tipo).campi.end();
}

const DescrizioneTipo* tipoDaCodice(std::string_view codice) {
    for (const DescrizioneTipo& tipo : TipiPezzo)
        if (codice.size() == 1 && codice.front() == tipo.codice)
            return &tipo;
    return nullptr;
}

} // namespace quintavo
