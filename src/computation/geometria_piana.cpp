// SPDX-License-Identifier: GPL-3.0-or-later
#include "computation/geometria_piana.h"

#include <algorithm>
#include <cmath>

namespace quintavo {

double distanza(Punto a, Punto b) { return std::hypot(b.x - a.x, b.y - a.y); }

double distanza(Punto p, Punto a, Punto b) {
    const Punto ab = b - a, ap = p - a;
    const double quadrato = ab.x * ab.x + ab.y * ab.y;
    const double t = quadrato > 0 ? std::clamp((ap.x * ab.x + ap.y * ab.y) / quadrato, 0.0, 1.0) : 0;
    return distanza(p, a + t * ab);
}

// Taken from the first vertex, so that a part drawn far from the origin loses no digits to the products.
double area(const Polilinea& linea) {
    double doppia = 0;
    for (std::size_t i = 1; i + 1 < linea.size(); ++i) {
        const Punto a = linea[i] - linea[0], b = linea[i + 1] - linea[0];
        doppia += a.x * b.y - a.y * b.x;
    }
    return doppia / 2;
}

double lunghezza(const Polilinea& linea, std::size_t primo, std::size_t ultimo) {
    const std::size_t n = linea.size();
    double somma = 0;
    for (std::size_t i = primo; i < ultimo; ++i)
        somma += distanza(linea[i % n], linea[(i + 1) % n]);
    return somma;
}

} // namespace quintavo
