// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "computation/geometria_piana.h"

#include <string>
#include <string_view>
#include <vector>

// A drawing for cutting tables and CAD programs: polylines, lines and texts on named layers, in millimetres, written
// as an ASCII DXF file of AutoCAD 2000 by dxflib.
namespace quintavo {

class DxfDrawing {
public:
    // The layers, in the order a CAD program lists them, each with its colour (AutoCAD's colour index).
    struct Layer {
        std::string name;
        int colour = 7;
    };
    explicit DxfDrawing(std::vector<Layer> layers);

    void polyline(std::string_view layer, const Polilinea& points, bool closed);
    void line(std::string_view layer, Punto from, Punto to);
    // A line of UTF-8 text with its lower left corner at the point given; height in mm.
    void text(std::string_view layer, Punto at, double height, std::string_view text);

    // The whole file. The same drawing gives the same bytes on every system.
    std::string bytes() const;

private:
    struct Polyline {
        std::string layer;
        Polilinea points;
        bool closed;
    };
    struct Line {
        std::string layer;
        Segmento segment;
    };
    struct Text {
        std::string layer;
        Punto at;
        double height;
        std::string text;
    };

    std::vector<Layer> layers_;
    std::vector<Polyline> polylines_;
    std::vector<Line> lines_;
    std::vector<Text> texts_;
};

} // namespace quintavo
