// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/errore.h"

#include <optional>
#include <string_view>

namespace quintavo {

// The font a surface starts with, until a report sets its own.
inline constexpr std::string_view DefaultFontName = "Arial";
inline constexpr double DefaultFontSize = 10;

// The size of a picture in its own pixels: only its proportions matter to a report, which fits it into a box.
struct PictureSize {
    double width = 0, height = 0;
};

// A printer seen as a page surface, with just the operations the reports use. Positions are in twips
// (1440 to the inch) from the top-left corner of the printable area, y growing downwards.
class PageSurface {
public:
    virtual ~PageSurface() = default;

    virtual void setFontName(std::string_view name) = 0;
    virtual void setFontSize(double points) = 0;
    // Regular until a report asks for bold.
    virtual void setBold(bool bold) = 0;
    virtual void setPosition(double x, double y) = 0;

    // Prints a UTF-8 text at the current position, then moves to the left edge one line of the current font
    // lower. An empty text only moves.
    virtual void printLine(std::string_view text) = 0;

    // How wide a UTF-8 text prints in the current font, and how wide the printable area is, in twips: for a
    // report that fits a text into the room left on a line.
    virtual double textWidth(std::string_view text) = 0;
    virtual double printableWidth() const = 0;
    virtual double printableHeight() const = 0;

    // Shapes at the positions given, in black, whatever the current position: they neither move it nor break the
    // page. A thickness is the width of the stroke; grey goes from 0, black, to 1, white.
    virtual void drawLine(double x1, double y1, double x2, double y2, double thickness) = 0;
    virtual void drawBox(double x, double y, double width, double height, double thickness) = 0;
    virtual void fillBox(double x, double y, double width, double height, double grey) = 0;

    // The size of the picture in the file at path (PNG or JPEG), or nothing when it is missing or cannot be read;
    // then drawPicture draws nothing. drawPicture stretches the picture over the box given: a report that wants
    // its proportions kept asks for a box of the same proportions.
    virtual std::optional<PictureSize> pictureSize(std::string_view path) = 0;
    virtual void drawPicture(std::string_view path, double x, double y, double width, double height) = 0;

    // Ends the current page; the position returns to the top-left corner.
    virtual void newPage() = 0;

    // Finishes the last page and hands the document over. Returns what went wrong with the document, if anything
    // did, at any point since it was started.
    virtual std::optional<Errore> endDocument() = 0;
};

} // namespace quintavo
