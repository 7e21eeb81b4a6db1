// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/stampa_preventivo.h"

#include "common/decimali.h"
#include "computation/preventivo.h"
#include "printing/intestazione_pagina.h"
#include "printing/report_texts.h"

#include <algorithm>
#include <string>
#include <utility>

namespace quintavo {

namespace {

// The columns: the item from the left edge, then quantity, price and amount right-aligned in their fields of
// Courier New 9, whose 108-twip characters keep the widest amounts clear of the next column.
constexpr double XQuantita = 3300;
constexpr double XPrezzo = 5500;
constexpr double XImporto = 7700;
constexpr int LarghezzaQuantita = 14;
constexpr int LarghezzaPrezzo = 14;
constexpr int LarghezzaImporto = 16;
constexpr int RigaIntestazioni = 1;
constexpr int PrimaRigaVoci = 3;
// The conditions fill the printable width of an A4 page in that font, and a little less.
constexpr int CaratteriCondizioni = 95;

// A number or heading right-aligned in its field; one wider than its field keeps every character.
std::string allineato(const std::string& testo, int larghezza) {
    return characterCount(testo) < std::size_t(larghezza) ? rightAligned(testo, larghezza) : testo;
}

void stampa(PageSurface& pagina, double x, int riga, const std::string& testo) {
    pagina.setPosition(x, yRiga(riga));
    pagina.printLine(testo);
}

void stampaVoce(PageSurface& pagina, int riga, const RigaPreventivo& voce) {
    const std::string unita(voce.unita);
    stampa(pagina, 0, riga, voce.voce);
    stampa(pagina, XQuantita, riga,
           allineato(testoQuantita(voce, true) + " " + unita, LarghezzaQuantita));
    if (voce.prezzo)
        stampa(pagina, XPrezzo, riga,
               allineato("\u20ac " + italianDecimalText(*voce.prezzo, DecimaliPrezzi, 2, true) + "/" + unita,
                         LarghezzaPrezzo));
    stampa(pagina, XImporto, riga, allineato(euroText(voce.importo), LarghezzaImporto));
}

} // namespace

std::vector<std::string> righeACapo(std::string_view riga, int larghezza) {
    std::vector<std::string> righe;
    std::string corrente;
    std::size_t inizio = 0;
    while (inizio <= riga.size()) {
        const std::size_t fine = std::min(riga.find(' ', inizio), riga.size());
        std::string_view parola = riga.substr(inizio, fine - inizio);
        inizio = fine + 1;
        const std::size_t conAggiunta = characterCount(corrente) + (corrente.empty() ? 0 : 1) + characterCount(parola);
        if (conAggiunta <= std::size_t(larghezza)) {
            corrente += (corrente.empty() ? "" : " ") + std::string(parola);
            continue;
        }
        if (!corrente.empty())
            righe.push_back(std::exchange(corrente, {}));
        while (characterCount(parola) > std::size_t(larghezza)) {
            const std::string_view taglio = leadingCharacters(parola, larghezza);
            righe.emplace_back(taglio);
            parola.remove_prefix(taglio.size());
        }
        corrente = parola;
    }
    righe.push_back(corrente);
    return righe;
}

std::optional<Errore> StampaPreventivo(PageSurface& pagina, const Computo& computo, const Prezzi& prezzi) {
    const auto preventivo = calcolaPreventivo(computo, prezzi);
    if (!preventivo)
        return Errore{std::string(PreventivoImpossibile)};

    stampaIntestazionePagina(pagina, computo, 1);
    pagina.setPosition(0, YIntestazioniColonne);
    pagina.printLine("Preventivo");
    stampa(pagina, 0, RigaIntestazioni, "Voce");
    stampa(pagina, XQuantita, RigaIntestazioni, allineato("Quantità", LarghezzaQuantita));
    stampa(pagina, XPrezzo, RigaIntestazioni, allineato("Prezzo", LarghezzaPrezzo));
    stampa(pagina, XImporto, RigaIntestazioni, allineato("Importo", LarghezzaImporto));

    int riga = PrimaRigaVoci;
    for (const RigaPreventivo& voce : preventivo->righe)
        stampaVoce(pagina, riga++, voce);

    // The totals under the amounts, with a rule over the subtotal and over the total.
    const auto linea = [&] { stampa(pagina, XImporto, riga++, std::string(LarghezzaImporto, '-')); };
    const auto totale = [&](const Importo& importo) {
        stampa(pagina, XPrezzo, riga, importo.voce);
        stampa(pagina, XImporto, riga++, allineato(euroText(importo.centesimi), LarghezzaImporto));
    };
    linea();
    for (const Importo* importo :
         {&preventivo->subtotale, &preventivo->sconto, &preventivo->imponibile, &preventivo->iva})
        totale(*importo);
    linea();
    totale(preventivo->totale);

    // The conditions flow down from here, onto a new page when they reach the bottom of this one.
    const std::vector<std::string> condizioni = righeCondizioni(prezzi);
    if (!condizioni.empty()) {
        pagina.setPosition(0, yRiga(riga + 1));
        pagina.printLine("Condizioni:");
        for (const std::string& testo : condizioni)
            for (const std::string& parte : righeACapo(testo, CaratteriCondizioni))
                pagina.printLine(parte);
    }
    return pagina.endDocument();
}

} // namespace quintavo
