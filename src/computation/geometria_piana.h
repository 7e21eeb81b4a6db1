// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <vector>

// Points and polylines of a flat pattern, in mm.
namespace quintavo {

struct Punto {
    double x = 0, y = 0;

    bool operator==(const Punto&) const = default;
};

inline Punto operator+(Punto a, Punto b) { return {a.x + b.x, a.y + b.y}; }
inline Punto operator-(Punto a, Punto b) { return {a.x - b.x, a.y - b.y}; }
inline Punto operator*(double k, Punto p) { return {k * p.x, k * p.y}; }

// A closed polyline runs from its last vertex back to its first, which it does not repeat.
using Polilinea = std::vector<Punto>;

struct Segmento {
    Punto da, a;
};

double distanza(Punto a, Punto b);

// The distance of p from the segment ab.
double distanza(Punto p, Punto a, Punto b);

// The area a closed polyline encloses, by the shoelace formula: positive when it runs counter-clockwise. mm²
double area(const Polilinea& linea);

// The length of a closed polyline from vertex primo to vertex ultimo going forward, ultimo not before primo, both
// taken modulo its size: 0 to its size is the whole loop.
double lunghezza(const Polilinea& linea, std::size_t primo, std::size_t ultimo);

} // namespace quintavo
