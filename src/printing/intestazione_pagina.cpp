// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/intestazione_pagina.h"

#include "common/numbers.h"
#include "printing/report_texts.h"

#include <array>
#include <string>
#include <utility>

namespace quintavo {

void stampaIntestazionePagina(PageSurface& pagina, const Computo& computo, int numeroPagina) {
    pagina.setFontName("Arial");
    pagina.setFontSize(26);
    pagina.setPosition(2400, 500);
    pagina.printLine(TitoloStampa);
    pagina.setFontSize(8);
    pagina.setPosition(2200, 1500);
    pagina.printLine(RigaProduttore);

    // The rest of the header runs down from the maker's line, each row one line of the previous row's font lower.
    const std::array<std::pair<double, std::string>, 8> righe = {{
        {10, ""},
        {10, computo.Societa},
        {12, " "},
        {12, "Pagina:   " + strForm(numeroPagina)},
        {12, "Data:     " + computo.Data},
        {12, "Cliente:  " + computo.Cliente},
        {12, "Cantiere: " + computo.Cantiere},
        {10, "File:     " + computo.NomeFile},
    }};
    for (const auto& [dimensione, testo] : righe) {
        pagina.setFontSize(dimensione);
        pagina.printLine(testo);
    }

    // A fixed-pitch font from here on, so that the right-aligned fields line up under the headings.
    pagina.setFontName("Courier New");
    pagina.setFontSize(9);
}

} // namespace quintavo
