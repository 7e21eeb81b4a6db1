// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/pezzo.h"

#include "common/numbers.h"

#include <algorithm>

namespace quintavo {

bool montaggioCircolare(TipoPezzo tipo) {
    // Only kinds whose fields include the first mouth's Diametro count as round. The quadro-tondo
    // transition has only Diametro2, so it is mounted as rectangular.
    return std::ranges::find(descrizione(tipo).campi, Campo::Diametro) != descrizione(tipo).campi.end();
}

std::string testoMisure(const Pezzo& pezzo, std::string_view separatoreDecimale) {
    const auto numero = [separatoreDecimale](double valore) {
        std::string testo = numberText(valore);
        // Only the first point is replaced, with whatever separator the caller passes.
        if (const std::size_t punto = testo.find('.'); punto != std::string::npos)
            testo.replace(punto, 1, separatoreDecimale);
        return testo;
    };
    std::string testo;
    for (Campo campo : descrizione(pezzo.tipo).campi) {
        if (!testo.empty())
            testo += ", ";
        const DescrizioneCampo& c = descrizione(campo);
        if (campo == Campo::Direzione)
            testo += (pezzo.direzione == Direzione::Centrata ? "" : "spostata ") + std::string(nome(pezzo.direzione));
        else if (campo == Campo::Segmenti)
            testo += pezzo.segmenti == 0 ? std::string("liscia") : "n " + std::to_string(pezzo.segmenti);
        else
            testo += std::string(c.lettera) + " " + numero(pezzo.*c.valore) + (campo == Campo::Angolo ? "\u00B0" : "");
    }
    // A quantity of 1 is left unwritten.
    if (pezzo.quantita > 1)
        testo += ", quantit\u00E0 " + std::to_string(pezzo.quantita);
    return testo;
}

const DescrizioneTipo* tipoDaCodice(std::string_view codice) {
    for (const DescrizioneTipo& tipo : TipiPezzo)
        if (codice.size() == 1 && codice.front() == tipo.codice)
            return &tipo;
    return nullptr;
}

} // namespace quintavo
