// SPDX-License-Identifier: GPL-3.0-or-later
#include "computation/parti_affiancate.h"

#include <algorithm>
#include <limits>

namespace quintavo {

namespace {

// Lays a fitting's parts side by side from left to right. Each part gets two bounding boxes: one
// of its net outline alone, and one that also takes in its overlap strips. The wider box places
// the part and sets where the next one starts. Riquadro starts at opposite infinities, so the
// first point added sets both of its corners.
struct Riquadro {
    Punto minimo{std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()};
    Punto massimo{-std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};

    void aggiungi(const Polilinea& linea) {
        for (const Punto& p : linea) {
            minimo = {std::min(minimo.x, p.x), std::min(minimo.y, p.y)};
            massimo = {std::max(massimo.x, p.x), std::max(massimo.y, p.y)};
        }
    }
    double larghezza() const { return massimo.x - minimo.x; }
    double altezza() const { return massimo.y - minimo.y; }
};

} // namespace

std::vector<ParteAffiancata> affianca(const Sviluppo& sviluppo, double distacco) {
    std::vector<ParteAffiancata> parti;
    double x = 0;
    for (const Parte& parte : sviluppo.parti) {
        Riquadro netto;
        netto.aggiungi(parte.contorno);
        // The net box is copied before the strips are added, so the net sizes leave the allowances
        // out.
        Riquadro tutto = netto;
        for (const Polilinea& striscia : parte.sormonti)
            tutto.aggiungi(striscia);
        // The shift maps the wider box's lower-left corner to (x, 0). For example, a box starting
        // at (-20, 5) with x = 100 moves by (120, -5).
        parti.push_back({&parte, Punto{x, 0} - tutto.minimo, x, tutto.larghezza(), tutto.altezza(), netto.larghezza(),
                         netto.altezza()});
        x += tutto.larghezza() + distacco;
    }
    return parti;
}

} // namespace quintavo
