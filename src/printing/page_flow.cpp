// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/page_flow.h"

#include <string>

namespace quintavo {

namespace {

// The page number sits this far above the bottom of the printable area, and nothing else comes below the one above.
constexpr double YNumeroDalFondo = 450;
// Measured from the foot of the printable area: on A4 the flow stops at 16118 − 750 = 15368 twips,
// and the page number sits at 16118 − 450 = 15668.
constexpr double FondoRiservato = 750;
constexpr double PuntiNumero = 8;

} // namespace

PageFlow::PageFlow(PageSurface& surface, int pages) : surface_(surface), pages_(pages) {
    // The family is set once here; font() only changes size and weight afterwards.
    surface_.setFontName("Arial");
}

double PageFlow::bottom() const { return surface_.printableHeight() - FondoRiservato; }

void PageFlow::keepTogether(double height) {
    // A block that fits goes on. A flow still at the top of a page never breaks, so an over-tall
    // block cannot push out empty pages. Example on A4: y 15000 with a block of 500 reaches 15500
    // > 15368, so it breaks.
    if (y_ + height <= bottom() || y_ <= Top)
        return;
    // Kept because numberPage and the heading both change the font.
    const double points = points_;
    const bool bold = bold_;
    // The page being left gets its number before the surface ends it.
    numberPage();
    surface_.newPage();
    ++page_;
    y_ = Top;
    if (heading_)
        heading_();
    font(points, bold);
}

void PageFlow::font(double points, bool bold) {
    points_ = points;
    bold_ = bold;
    surface_.setFontSize(points);
    surface_.setBold(bold);
}

void PageFlow::text(double x, std::string_view text) {
    surface_.setPosition(x, y_);
    surface_.printLine(text);
}

void PageFlow::textRight(double right, std::string_view text) { this->text(right - surface_.textWidth(text), text); }

void PageFlow::textCentred(double centre, std::string_view text) {
    this->text(centre - surface_.textWidth(text) / 2, text);
}

void PageFlow::numberPage() {
    // pages_ is 0 in the dry run and 1 for a single page: neither prints a number.
    if (pages_ <= 1)
        return;
    // The number goes at a fixed height whatever the flow, and the flow's height is put back
    // afterwards.
    const double y = y_;
    y_ = surface_.printableHeight() - YNumeroDalFondo;
    font(PuntiNumero);
    textCentred((left() + right()) / 2, "Pagina " + std::to_string(page_) + " di " + std::to_string(pages_));
    y_ = y;
}

void PageFlow::finish() {
    numberPage();
    // numberPage already leaves regular type when it prints, but not for a single page, so weight
    // is reset here as well.
    surface_.setBold(false);
}

} // namespace quintavo
