// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "printing/page_cursor.h"
#include "printing/page_surface.h"

#include <map>
#include <string>
#include <vector>

namespace quintavo {

// A surface that only remembers what it was asked to do, for layout tests. Line heights follow a fixed rule
// instead of font metrics, and pictures are only those it was told of, so that a layout comes out the same on every
// machine.
class RecordingSurface : public PageSurface {
public:
    enum class Kind { FontName, FontSize, Bold, Position, Text, Line, Box, Fill, Picture, NewPage, End };

    // One call, with the state it found: for a text, the page, position and font it was printed with. A shape or
    // a picture runs from (x, y) to (x2, y2), a box's and a picture's corners or a line's ends.
    struct Operation {
        Kind kind;
        int page;
        double x, y;
        std::string fontName;
        double fontSize;
        bool bold;
        std::string text; // the text printed, the font name set or the picture's path
        double x2 = 0, y2 = 0;
        double thickness = 0; // of a line or a box's outline
        double grey = 0;      // of a filled box
    };

    // 23 twips a point: 1.15 times the font size, close to the line spacing of the Liberation fonts.
    static double lineHeight(double points) { return points * 23; }

    explicit RecordingSurface(double printableHeight = A4PrintableHeightTwips) : cursor_(printableHeight) {}

    void setFontName(std::string_view name) override;
    void setFontSize(double points) override;
    void setBold(bool bold) override;
    void setPosition(double x, double y) override;
    void printLine(std::string_view text) override;
    // Half the font size a character, about the average of a proportional font.
    double textWidth(std::string_view text) override;
    double printableWidth() const override { return A4PrintableWidthTwips; }
    double printableHeight() const override { return cursor_.printableHeight(); }
    void drawLine(double x1, double y1, double x2, double y2, double thickness) override;
    void drawBox(double x, double y, double width, double height, double thickness) override;
    void fillBox(double x, double y, double width, double height, double grey) override;
    // The size it was told with addPicture; any other picture cannot be read.
    std::optional<PictureSize> pictureSize(std::string_view path) override;
    void drawPicture(std::string_view path, double x, double y, double width, double height) override;
    void newPage() override;
    std::optional<Errore> endDocument() override;

    // Makes endDocument report this failure, as a printer that fails would.
    void failAtEnd(Errore errore) { endError_ = std::move(errore); }
    // A picture the surface can read.
    void addPicture(std::string path, PictureSize size) { pictures_[std::move(path)] = size; }

    const std::vector<Operation>& operations() const { return operations_; }
    std::vector<Operation> texts() const;
    std::vector<Operation> operationsOf(Kind kind) const;
    int pages() const { return cursor_.page(); }

private:
    Operation& record(Kind kind, std::string text = {});
    Operation& recordShape(Kind kind, double x, double y, double x2, double y2);

    PageCursor cursor_;
    std::string fontName_{DefaultFontName};
    double fontSize_ = DefaultFontSize;
    bool bold_ = false;
    std::vector<Operation> operations_;
    std::optional<Errore> endError_;
    std::map<std::string, PictureSize, std::less<>> pictures_;
};

} // namespace quintavo
