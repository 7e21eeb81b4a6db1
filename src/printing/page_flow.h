// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "printing/page_surface.h"

#include <functional>
#include <string_view>

namespace quintavo {

// A document laid out from the top of its pages down, in Arial, between margins of its own: it moves to a new page
// when a block would run into the foot of the page, starts each further page with the heading it is given, and
// numbers the pages at their foot, "Pagina 1 di 2", when there are more than one.
class PageFlow {
public:
    static constexpr double Margin = 700; // twips within the printable area, left and right
    static constexpr double Top = 400;

    // pages: how many pages the document takes, as a dry run of it on a MeasuringSurface found; 0 in that run.
    PageFlow(PageSurface& surface, int pages);

    PageSurface& surface() { return surface_; }
    double left() const { return Margin; }
    double right() const { return surface_.printableWidth() - Margin; }
    // How far down the page the document has got.
    double y() const { return y_; }
    int page() const { return page_; }

    void moveDown(double twips) { y_ += twips; }
    void moveTo(double y) { y_ = y; }

    // Before a block of the given height that must stay on one page: a new page first when it would not fit above
    // the foot of this one. A block taller than a whole page would still run past its foot: such a block is given
    // a line at a time.
    void keepTogether(double height);
    // What each further page starts with, from its top; it moves the flow below what it prints. The font set before
    // the new page comes back after it.
    void setHeading(std::function<void()> heading) { heading_ = std::move(heading); }
    const std::function<void()>& heading() const { return heading_; }

    void font(double points, bool bold = false);
    // A text at the current height, starting at x, ending at right, or centred on centre.
    void text(double x, std::string_view text);
    void textRight(double right, std::string_view text);
    void textCentred(double centre, std::string_view text);

    // Numbers the last page and leaves the surface in regular type, as the reports that may follow expect.
    void finish();

private:
    double bottom() const;
    void numberPage();

    PageSurface& surface_;
    int pages_;
    int page_ = 1;
    double y_ = Top;
    std::function<void()> heading_;
    double points_ = DefaultFontSize;
    bool bold_ = false;
};

} // namespace quintavo
