// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace quintavo {

// The page of our PDF files, which the recording surface copies: A4 (11906 × 16838 twips) with a quarter-inch
// margin all round, about what an office printer cannot reach anyway.
inline constexpr double PageMarginTwips = 360;
inline constexpr double A4PrintableHeightTwips = 16838 - 2 * PageMarginTwips;
inline constexpr double A4PrintableWidthTwips = 11906 - 2 * PageMarginTwips;

// Where the next text goes on a surface, in twips, and on which page. A text reached by text flow (the line
// after a previous print) that would run below the printable area goes to the top of a new page, as a printer
// does with a long listing; a text at an explicitly set position is printed where it was put.
class PageCursor {
public:
    explicit PageCursor(double printableHeight) : printableHeight_(printableHeight) {}

    double printableHeight() const { return printableHeight_; }
    double x() const { return x_; }
    double y() const { return y_; }
    int page() const { return page_; }

    void moveTo(double x, double y);

    // Called before printing a line of the given height; true when the line must start a new page first, in
    // which case the cursor is already at the top of that page.
    bool breakBeforeLine(double lineHeight);

    // After a line: the left edge, one line lower.
    void lineDone(double lineHeight);

    void newPage();

private:
    double printableHeight_;
    double x_ = 0;
    double y_ = 0;
    int page_ = 1;
    bool flowing_ = false;
};

} // namespace quintavo
