// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/recording_surface.h"

#include "printing/report_texts.h"

#include <algorithm>
#include <iterator>

namespace quintavo {

void RecordingSurface::record(Kind kind, std::string text) {
    operations_.push_back({kind, cursor_.page(), cursor_.x(), cursor_.y(), fontName_, fontSize_, std::move(text)});
}

void RecordingSurface::setFontName(std::string_view name) {
    fontName_ = name;
    record(Kind::FontName, fontName_);
}

void RecordingSurface::setFontSize(double points) {
    fontSize_ = points;
    record(Kind::FontSize);
}

void RecordingSurface::setPosition(double x, double y) {
    cursor_.moveTo(x, y);
    record(Kind::Position);
}

void RecordingSurface::printLine(std::string_view text) {
    const double height = lineHeight(fontSize_);
    cursor_.breakBeforeLine(height);
    record(Kind::Text, std::string(text));
    cursor_.lineDone(height);
}

double RecordingSurface::textWidth(std::string_view text) {
    return static_cast<double>(characterCount(text)) * fontSize_ * 10;
}

void RecordingSurface::newPage() {
    record(Kind::NewPage);
    cursor_.newPage();
}

std::optional<Errore> RecordingSurface::endDocument() {
    record(Kind::End);
    return endError_;
}

std::vector<RecordingSurface::Operation> RecordingSurface::texts() const {
    std::vector<Operation> printed;
    std::copy_if(operations_.begin(), operations_.end(), std::back_inserter(printed),
                 [](const Operation& o) { return o.kind == Kind::Text; });
    return printed;
}

} // namespace quintavo
