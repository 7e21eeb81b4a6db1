// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/intestazione_pagina.h"

#include "common/numbers.h"
#include "printing/report_texts.h"
#include "printing/text_wrap.h"

#include <array>
#include <string>
#include <utility>

namespace quintavo {

namespace {

constexpr double XProduttore = 2200;

// A text from x to the right edge of the printable area, cut with "…" when it is longer.
std::string nellaPagina(PageSurface& pagina, std::string_view testo, double x) {
    return cutText(testo, pagina.printableWidth() - x, [&pagina](std::string_view t) { return pagina.textWidth(t); });
}

} // namespace

void stampaIntestazionePagina(PageSurface& pagina, const Computo& computo, int numeroPagina,
                              const DatiAzienda& azienda) {
    pagina.setFontName("Arial");
    pagina.setFontSize(26);
    pagina.setPosition(2400, 500);
    pagina.printLine(TitoloStampa);
    pagina.setFontSize(8);
    pagina.setPosition(XProduttore, 1500);
    pagina.printLine(nellaPagina(pagina, rigaProduttore(azienda), XProduttore));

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
        pagina.printLine(nellaPagina(pagina, testo, 0));
    }

    // A fixed-pitch font from here on, so that the right-aligned fields line up under the headings.
    pagina.setFontName("Courier New");
    pagina.setFontSize(9);
}

} // namespace quintavo
