// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "printing/page_surface.h"

namespace quintavo {

// Lets several reports make one document: a report printed here ends with a page break instead of ending the
// document, and the next report, printed on the target itself or through another of these, starts on a new
// page. A failure of the target still sticks and comes back from the last report's end.
class ContinuedSurface : public PageSurface {
public:
    explicit ContinuedSurface(PageSurface& target) : target_(target) {}

    void setFontName(std::string_view name) override { target_.setFontName(name); }
    void setFontSize(double points) override { target_.setFontSize(points); }
    void setBold(bool bold) override { target_.setBold(bold); }
    void setPosition(double x, double y) override { target_.setPosition(x, y); }
    void printLine(std::string_view text) override { target_.printLine(text); }
    double textWidth(std::string_view text) override { return target_.textWidth(text); }
    double printableWidth() const override { return target_.printableWidth(); }
    double printableHeight() const override { return target_.printableHeight(); }
    void drawLine(double x1, double y1, double x2, double y2, double thickness) override {
        target_.drawLine(x1, y1, x2, y2, thickness);
    }
    void drawBox(double x, double y, double width, double height, double thickness) override {
        target_.drawBox(x, y, width, height, thickness);
    }
    void fillBox(double x, double y, double width, double height, double grey) override {
        target_.fillBox(x, y, width, height, grey);
    }
    std::optional<PictureSize> pictureSize(std::string_view path) override { return target_.pictureSize(path); }
    void drawPicture(std::string_view path, double x, double y, double width, double height) override {
        target_.drawPicture(path, x, y, width, height);
    }
    void newPage() override { target_.newPage(); }
    std::optional<Errore> endDocument() override {
        target_.newPage();
        return std::nullopt;
    }

private:
    PageSurface& target_;
};

} // namespace quintavo
