// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/recording_surface.h"

#include "printing/report_texts.h"

#include <algorithm>
#include <iterator>

namespace quintavo {

// Each operation copies the cursor's page and position and the current font; emplace_back returns
// the stored element so callers can fill in the extra fields.
RecordingSurface::Operation& RecordingSurface::record(Kind kind, std::string text) {
    return operations_.emplace_back(
        Operation{kind, cursor_.page(), cursor_.x(), cursor_.y(), fontName_, fontSize_, bold_, std::move(text)});
}

RecordingSurface::Operation& RecordingSurface::recordShape(Kind kind, double x, double y, double x2, double y2) {
    Operation& shape = record(kind);
    // A shape's coordinates replace the cursor's, since shapes neither use nor move it.
    shape.x = x, shape.y = y, shape.x2 = x2, shape.y2 = y2;
    return shape;
}

void RecordingSurface::setFontName(std::string_view name) {
    fontName_ = name;
    // Recorded after the update, so the operation shows the new name in both fontName and text.
    record(Kind::FontName, fontName_);
}

void RecordingSurface::setFontSize(double points) {
    fontSize_ = points;
    record(Kind::FontSize);
}

void RecordingSurface::setBold(bool bold) {
    bold_ = bold;
    record(Kind::Bold);
}

void RecordingSurface::setPosition(double x, double y) {
    cursor_.moveTo(x, y);
    record(Kind::Position);
}

void RecordingSurface::printLine(std::string_view text) {
    // 10 pt gives a line of 230 twips.
    const double height = lineHeight(fontSize_);
    // The result is not needed: on a break the cursor is already at the top of the next page, so
    // the text records that page and y without any NewPage operation.
    cursor_.breakBeforeLine(height);
    record(Kind::Text, std::string(text));
    // Advanced after recording, so the text keeps the position it printed at.
    cursor_.lineDone(height);
}

double RecordingSurface::textWidth(std::string_view text) {
    // fontSize × 10 is half the size at 20 twips a point: "Ciao" at 10 pt gives 4 × 100 = 400
    // twips.
    return static_cast<double>(characterCount(text)) * fontSize_ * 10;
}

void RecordingSurface::drawLine(double x1, double y1, double x2, double y2, double thickness) {
    recordShape(Kind::Line, x1, y1, x2, y2).thickness = thickness;
}

void RecordingSurface::drawBox(double x, double y, double width, double height, double thickness) {
    // A box is stored by its corners: x2 = x + width and y2 = y + height.
    recordShape(Kind::Box, x, y, x + width, y + height).thickness = thickness;
}

void RecordingSurface::fillBox(double x, double y, double width, double height, double grey) {
    recordShape(Kind::Fill, x, y, x + width, y + height).grey = grey;
}

std::optional<PictureSize> RecordingSurface::pictureSize(std::string_view path) {
    const auto picture = pictures_.find(path);
    if (picture == pictures_.end())
        return std::nullopt;
    return picture->second;
}

void RecordingSurface::drawPicture(std::string_view path, double x, double y, double width, double height) {
    // An unknown picture leaves no operation, as QtPageSurface draws nothing for an unreadable
    // one.
    if (pictureSize(path))
        recordShape(Kind::Picture, x, y, x + width, y + height).text = path;
}

void RecordingSurface::newPage() {
    // Recorded before the cursor moves, so NewPage carries the page it ends.
    record(Kind::NewPage);
    cursor_.newPage();
}

std::optional<Errore> RecordingSurface::endDocument() {
    // Every call adds an End; the result is whatever failAtEnd set, or nothing.
    record(Kind::End);
    return endError_;
}

std::vector<RecordingSurface::Operation> RecordingSurface::operationsOf(Kind kind) const {
    std::vector<Operation> found;
    std::copy_if(operations_.begin(), operations_.end(), std::back_inserter(found),
                 [kind](const Operation& o) { return o.kind == kind; });
    return found;
}

std::vector<RecordingSurface::Operation> RecordingSurface::texts() const { return operationsOf(Kind::Text); }

} // namespace quintavo
