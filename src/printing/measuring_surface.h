// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "printing/page_surface.h"

namespace quintavo {

// A dry run of a document on the target: texts are measured in the target's fonts and pictures read from it, but
// nothing is drawn and no page ends, so that a report can learn how many pages it takes before it prints them.
// The target keeps the last font set.
class MeasuringSurface : public PageSurface {
public:
    explicit MeasuringSurface(PageSurface& target) : target_(target) {}

    void setFontName(std::string_view name) override { target_.setFontName(name); }
    void setFontSize(double points) override { target_.setFontSize(points); }
    void setBold(bool bold) override { target_.setBold(bold); }
    void setPosition(double, double) override {}
    void printLine(std::string_view) override {}
    double textWidth(std::string_view text) override { return target_.textWidth(text); }
    double printableWidth() const override { return target_.printableWidth(); }
    double printableHeight() const override { return target_.printableHeight(); }
    void drawLine(double, double, double, double, double) override {}
    void drawBox(double, double, double, double, double) override {}
    void fillBox(double, double, double, double, double) override {}
    std::optional<PictureSize> pictureSize(std::string_view path) override { return target_.pictureSize(path); }
    void drawPicture(std::string_view, double, double, double, double) override {}
    void newPage() override {}
    std::optional<Errore> endDocument() override { return std::nullopt; }

private:
    PageSurface& target_;
};

} // namespace quintavo
