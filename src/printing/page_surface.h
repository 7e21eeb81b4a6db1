// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/errore.h"

#include <optional>
#include <string_view>

namespace quintavo {

// The font a surface starts with, until a report sets its own.
inline constexpr std::string_view DefaultFontName = "Arial";
inline constexpr double DefaultFontSize = 10;

// A printer seen as a page surface, with just the operations the reports use. Positions are in twips
// (1440 to the inch) from the top-left corner of the printable area, y growing downwards.
class PageSurface {
public:
    virtual ~PageSurface() = default;

    virtual void setFontName(std::string_view name) = 0;
    virtual void setFontSize(double points) = 0;
    virtual void setPosition(double x, double y) = 0;

    // Prints a UTF-8 text at the current position, then moves to the left edge one line of the current font
    // lower. An empty text only moves.
    virtual void printLine(std::string_view text) = 0;

    // How wide a UTF-8 text prints in the current font, and how wide the printable area is, in twips: for a
    // report that fits a text into the room left on a line.
    virtual double textWidth(std::string_view text) = 0;
    virtual double printableWidth() const = 0;

    // Ends the current page; the position returns to the top-left corner.
    virtual void newPage() = 0;

    // Finishes the last page and hands the document over. Returns what went wrong with the document, if anything
    // did, at any point since it was started.
    virtual std::optional<Errore> endDocument() = 0;
};

} // namespace quintavo
