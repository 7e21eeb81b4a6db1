// SPDX-License-Identifier: GPL-3.0-or-later
#include "officina/dxf_sviluppi.h"

#include "computation/parti_affiancate.h"
#include "document/genere.h"
#include "officina/dxf_drawing.h"

namespace quintavo {

namespace {

constexpr double Distacco = 50;    // mm between two parts
constexpr double AltezzaTesto = 8; // mm
constexpr double SottoLaParte = 3 * AltezzaTesto;

// Takes the polyline by value and shifts every point of that copy by di, so the part's own
// geometry is left unmoved for the next file.
Polilinea spostata(Polilinea linea, Punto di) {
    for (Punto& p : linea)
        p = p + di;
    return linea;
}

// Spaces become hyphens and only ASCII capitals are lowered, so any other byte passes as it is;
// for row 3 and a kind named "Curva Rettangolare" the name is "riga-3-curva-rettangolare.dxf".
std::string nomeFile(int riga, TipoPezzo tipo) {
    std::string nome = "riga-" + std::to_string(riga) + "-";
    for (const char c : descrizione(tipo).nome)
        nome += c == ' ' ? '-' : static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return nome + ".dxf";
}

} // namespace

std::string dxfSviluppo(const Sviluppo& sviluppo, const RigaDaTagliare& riga) {
    // The layers are listed in this order, each with its colour index: white cuts, red openings,
    // blue folds, green seams, yellow texts.
    DxfDrawing disegno({{std::string(LivelloTaglio), 7},
                        {std::string(LivelloForo), 1},
                        {std::string(LivelloPiega), 5},
                        {std::string(LivelloSormonto), 3},
                        {std::string(LivelloTesti), 2}});
    for (const ParteAffiancata& affiancata : affianca(sviluppo, Distacco)) {
        const Parte& parte = *affiancata.parte;
        const Punto di = affiancata.spostamento;
        // Outlines, openings and seam strips are drawn closed; folds are single open lines.
        disegno.polyline(LivelloTaglio, spostata(parte.contorno, di), true);
        for (const Polilinea& foro : parte.fori)
            disegno.polyline(LivelloForo, spostata(foro, di), true);
        for (const Segmento& piega : parte.pieghe)
            disegno.line(LivelloPiega, piega.da + di, piega.a + di);
        for (const Polilinea& striscia : parte.sormonti)
            disegno.polyline(LivelloSormonto, spostata(striscia, di), true);
        // For row 3, a part "Fianco" with numero 2, thickness "8/10" and quantity 5 the text is
        // "Riga 3 - Fianco - 8/10 - 10 pz"; with no thickness that segment is left out.
        std::string testo = "Riga " + std::to_string(riga.riga) + " - " + parte.nome;
        if (!riga.spessore.empty())
            testo += " - " + std::string(riga.spessore);
        testo += " - " + std::to_string(parte.numero * riga.quantita) + " pz";
        // The text starts at the part's left edge, 24 mm (three text heights) below y = 0.
        disegno.text(LivelloTesti, {affiancata.sinistra, -SottoLaParte}, AltezzaTesto, testo);
    }
    return disegno.bytes();
}

std::vector<FileDxf> fileDxfSviluppi(const Computo& computo) {
    std::vector<FileDxf> file;
    // Sections live in slots 1 to NumTronchi; slot 0 is not read.
    for (int n = 1; n <= computo.NumTronchi; ++n) {
        const Tronco& tronco = computo.Tronchi[n];
        const Pezzo* pezzo = pezzoDi(tronco);
        // Rows that are not fittings have no pezzo and give no file.
        if (!pezzo)
            continue;
        const Sviluppo sviluppo = quintavo::sviluppo(*pezzo);
        if (sviluppo.parti.empty())
            continue;
        // An absent thickness becomes an empty view; the view is only used by dxfSviluppo within
        // this pass of the loop.
        const RigaDaTagliare riga{n, tronco.Spessore ? std::string_view(*tronco.Spessore) : std::string_view(),
                                  pezzo->quantita};
        file.push_back({nomeFile(n, pezzo->tipo), dxfSviluppo(sviluppo, riga)});
    }
    return file;
}

} // namespace quintavo
