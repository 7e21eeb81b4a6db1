// SPDX-License-Identifier: GPL-3.0-or-later
#include "officina/dxf_drawing.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <dl_dxf.h>
#include <dl_writer_ascii.h>
#include <utility>

namespace quintavo {

namespace {

std::string hex(std::uint32_t value) {
    char digits[16];
    std::string number(digits, std::to_chars(digits, digits + sizeof digits, value, 16).ptr);
    for (char& c : number)
        c = static_cast<char>(c >= 'a' ? c - 'a' + 'A' : c);
    return number;
}

// dxflib's ASCII writer with the file kept in memory, to be written whole by the caller. Numbers are written in the
// same form on every system: to a ten-thousandth of a millimetre, which leaves out the last bits in which two
// systems' sines and square roots may differ.
class MemoryWriter final : public DL_WriterA {
public:
    // An empty name opens no file: everything goes through the functions below.
    MemoryWriter() : DL_WriterA("", DL_VERSION_2000) {}

    void dxfReal(int code, double value) const override {
        char digits[64];
        double rounded = std::round(value * 1e4) / 1e4;
        if (rounded == 0)
            rounded = 0; // no "-0"
        const auto end = std::to_chars(digits, digits + sizeof digits, rounded, std::chars_format::fixed, 4).ptr;
        std::string_view number(digits, end - digits);
        number.remove_suffix(number.size() - number.find_last_not_of('0') - 1);
        if (number.back() == '.')
            number.remove_suffix(1);
        pair(code, number);
    }
    void dxfInt(int code, int value) const override { pair(code, std::to_string(value)); }
    void dxfHex(int code, int value) const override { pair(code, hex(static_cast<std::uint32_t>(value))); }
    void dxfString(int code, const char* value) const override { pair(code, value); }
    void dxfString(int code, const std::string& value) const override { pair(code, value); }

    std::string take() { return std::move(file_); }

private:
    // A group code right-aligned on three places, as AutoCAD writes it, then its value.
    void pair(int code, std::string_view value) const {
        const std::string number = std::to_string(code);
        file_.append(number.size() < 3 ? 3 - number.size() : 0, ' ').append(number).append("\n");
        file_.append(value).append("\n");
    }

    mutable std::string file_;
};

// AutoCAD 2000 reads a text's characters beyond ASCII as \U+ and four hexadecimal digits.
std::string dxfText(std::string_view utf8) {
    std::string text;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        if (lead < 0x80) {
            text += static_cast<char>(lead);
            ++i;
            continue;
        }
        const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        std::uint32_t code = lead & (0x3F >> (length - 1));
        for (std::size_t k = 1; k < length && i + k < utf8.size(); ++k)
            code = (code << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        i += length;
        const std::string digits = hex(code);
        text += "\\U+" + std::string(digits.size() < 4 ? 4 - digits.size() : 0, '0') + digits;
    }
    return text;
}

// dxflib gives the dimension style the handle of a text style only when it is called Standard.
const std::string Style = "Standard";

DL_Attributes byLayer(const std::string& layer) { return DL_Attributes(layer, 256, -1, "BYLAYER", 1.0); }

} // namespace

DxfDrawing::DxfDrawing(std::vector<Layer> layers) : layers_(std::move(layers)) {}

void DxfDrawing::polyline(std::string_view layer, const Polilinea& points, bool closed) {
    polylines_.push_back({std::string(layer), points, closed});
}

void DxfDrawing::line(std::string_view layer, Punto from, Punto to) {
    lines_.push_back({std::string(layer), {from, to}});
}

void DxfDrawing::text(std::string_view layer, Punto at, double height, std::string_view text) {
    texts_.push_back({std::string(layer), at, height, dxfText(text)});
}

// The sections and tables dxflib's guide lists for a file that AutoCAD opens, then the drawing.
std::string DxfDrawing::bytes() const {
    DL_Dxf dxf;
    MemoryWriter dw;
    dxf.writeHeader(dw);
    dw.dxfString(9, "$INSUNITS");
    dw.dxfInt(70, 4); // millimetres
    dw.dxfString(9, "$MEASUREMENT");
    dw.dxfInt(70, 1); // metric
    dw.sectionEnd();

    dw.sectionTables();
    dxf.writeVPort(dw);
    dw.tableLinetypes(3);
    dxf.writeLinetype(dw, DL_LinetypeData("BYBLOCK", "", 0, 0, 0));
    dxf.writeLinetype(dw, DL_LinetypeData("BYLAYER", "", 0, 0, 0));
    dxf.writeLinetype(dw, DL_LinetypeData("CONTINUOUS", "Continuous", 0, 0, 0));
    dw.tableEnd();
    dw.tableLayers(static_cast<int>(layers_.size()) + 1);
    dxf.writeLayer(dw, DL_LayerData("0", 0), DL_Attributes("", 7, 100, "CONTINUOUS", 1.0));
    for (const Layer& layer : layers_)
        dxf.writeLayer(dw, DL_LayerData(layer.name, 0), DL_Attributes("", layer.colour, 100, "CONTINUOUS", 1.0));
    dw.tableEnd();
    dw.tableStyle(1);
    dxf.writeStyle(dw, DL_StyleData(Style, 0, 0, 1, 0, 0, 2.5, "txt", ""));
    dw.tableEnd();
    dxf.writeView(dw);
    dxf.writeUcs(dw);
    dw.tableAppid(1);
    dxf.writeAppid(dw, "ACAD");
    dw.tableEnd();
    dxf.writeDimStyle(dw, 2.5, 0.625, 0.625, 0.625, 2.5);
    dxf.writeBlockRecord(dw);
    dw.tableEnd();
    dw.sectionEnd();

    dw.sectionBlocks();
    for (const char* space : {"*Model_Space", "*Paper_Space", "*Paper_Space0"}) {
        dxf.writeBlock(dw, DL_BlockData(space, 0, 0, 0, 0));
        dxf.writeEndBlock(dw, space);
    }
    dw.sectionEnd();

    dw.sectionEntities();
    for (const Polyline& p : polylines_) {
        dxf.writePolyline(dw, DL_PolylineData(static_cast<int>(p.points.size()), 0, 0, p.closed ? 1 : 0),
                          byLayer(p.layer));
        for (const Punto& punto : p.points)
            dxf.writeVertex(dw, DL_VertexData(punto.x, punto.y, 0, 0));
        dxf.writePolylineEnd(dw);
    }
    for (const Line& l : lines_)
        dxf.writeLine(dw, DL_LineData(l.segment.da.x, l.segment.da.y, 0, l.segment.a.x, l.segment.a.y, 0),
                      byLayer(l.layer));
    for (const Text& t : texts_)
        dxf.writeText(dw, DL_TextData(t.at.x, t.at.y, 0, t.at.x, t.at.y, 0, t.height, 1, 0, 0, 0, t.text, Style, 0),
                      byLayer(t.layer));
    dw.sectionEnd();

    dxf.writeObjects(dw);
    dxf.writeObjectsEnd(dw);
    dw.dxfEOF();
    return dw.take();
}

} // namespace quintavo
