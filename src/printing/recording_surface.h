// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "printing/page_cursor.h"
#include "printing/page_surface.h"

#include <string>
#include <vector>

namespace quintavo {

// A surface that only remembers what it was asked to do, for layout tests. Line heights follow a fixed rule
// instead of font metrics, so that a layout comes out the same on every machine.
class RecordingSurface : public PageSurface {
public:
    enum class Kind { FontName, FontSize, Position, Text, NewPage, End };

    // One call, with the state it found: for a text, the page, position and font it was printed with.
    struct Operation {
        Kind kind;
        int page;
        double x, y;
        std::string fontName;
        double fontSize;
        std::string text; // the text printed, or the font name set
    };

    // 23 twips a point: 1.15 times the font size, close to the line spacing of the Liberation fonts.
    static double lineHeight(double points) { return points * 23; }

    explicit RecordingSurface(double printableHeight = A4PrintableHeightTwips) : cursor_(printableHeight) {}

    void setFontName(std::string_view name) override;
    void setFontSize(double points) override;
    void setPosition(double x, double y) override;
    void printLine(std::string_view text) override;
    // Half the font size a character, about the average of a proportional font.
    double textWidth(std::string_view text) override;
    double printableWidth() const override { return A4PrintableWidthTwips; }
    void newPage() override;
    std::optional<Errore> endDocument() override;

    // Makes endDocument report this failure, as a printer that fails would.
    void failAtEnd(Errore errore) { endError_ = std::move(errore); }

    const std::vector<Operation>& operations() const { return operations_; }
    std::vector<Operation> texts() const;
    int pages() const { return cursor_.page(); }

private:
    void record(Kind kind, std::string text = {});

    PageCursor cursor_;
    std::string fontName_{DefaultFontName};
    double fontSize_ = DefaultFontSize;
    std::vector<Operation> operations_;
    std::optional<Errore> endError_;
};

} // namespace quintavo
