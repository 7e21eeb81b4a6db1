// SPDX-License-Identifier: GPL-3.0-or-later
#include "officina/dxf_sviluppi.h"

#include "document/genere.h"
#include "officina/dxf_drawing.h"

#include <algorithm>
#include <limits>

namespace quintavo {

namespace {

constexpr double Distacco = 50;    // mm between two parts
constexpr double AltezzaTesto = 8; // mm
constexpr double SottoLaParte = 3 * AltezzaTesto;

struct Riquadro {
    double minX = std::numeric_limits<double>::infinity(), minY = minX;
    double maxX = -minX;

    void aggiungi(const Polilinea& linea) {
        for (const Punto& p : linea) {
            minX = std::min(minX, p.x), minY = std::min(minY, p.y);
            maxX = std::max(maxX, p.x);
        }
    }
};

Polilinea spostata(Polilinea linea, Punto di) {
    for (Punto& p : linea)
        p = p + di;
    return linea;
}

std::string nomeFile(int riga, TipoPezzo tipo) {
    std::string nome = "riga-" + std::to_string(riga) + "-";
    for (const char c : descrizione(tipo).nome)
        nome += c == ' ' ? '-' : static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return nome + ".dxf";
}

} // namespace

std::string dxfSviluppo(const Sviluppo& sviluppo, const RigaDaTagliare& riga) {
    DxfDrawing disegno({{std::string(LivelloTaglio), 7},
                        {std::string(LivelloForo), 1},
                        {std::string(LivelloPiega), 5},
                        {std::string(LivelloSormonto), 3},
                        {std::string(LivelloTesti), 2}});
    double x = 0;
    for (const Parte& parte : sviluppo.parti) {
        Riquadro riquadro;
        riquadro.aggiungi(parte.contorno);
        for (const Polilinea& striscia : parte.sormonti)
            riquadro.aggiungi(striscia);
        const Punto di{x - riquadro.minX, -riquadro.minY};
        disegno.polyline(LivelloTaglio, spostata(parte.contorno, di), true);
        for (const Polilinea& foro : parte.fori)
            disegno.polyline(LivelloForo, spostata(foro, di), true);
        for (const Segmento& piega : parte.pieghe)
            disegno.line(LivelloPiega, piega.da + di, piega.a + di);
        for (const Polilinea& striscia : parte.sormonti)
            disegno.polyline(LivelloSormonto, spostata(striscia, di), true);
        std::string testo = "Riga " + std::to_string(riga.riga) + " - " + parte.nome;
        if (!riga.spessore.empty())
            testo += " - " + std::string(riga.spessore);
        testo += " - " + std::to_string(parte.numero * riga.quantita) + " pz";
        disegno.text(LivelloTesti, {x, -SottoLaParte}, AltezzaTesto, testo);
        x += riquadro.maxX - riquadro.minX + Distacco;
    }
    return disegno.bytes();
}

std::vector<FileDxf> fileDxfSviluppi(const Computo& computo) {
    std::vector<FileDxf> file;
    for (int n = 1; n <= computo.NumTronchi; ++n) {
        const Tronco& tronco = computo.Tronchi[n];
        const Pezzo* pezzo = pezzoDi(tronco);
        if (!pezzo)
            continue;
        const Sviluppo sviluppo = quintavo::sviluppo(*pezzo);
        if (sviluppo.parti.empty())
            continue;
        const RigaDaTagliare riga{n, tronco.Spessore ? std::string_view(*tronco.Spessore) : std::string_view(),
                                  pezzo->quantita};
        file.push_back({nomeFile(n, pezzo->tipo), dxfSviluppo(sviluppo, riga)});
    }
    return file;
}

} // namespace quintavo
