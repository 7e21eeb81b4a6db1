// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace quintavo {

// How wide a text prints: a surface's textWidth in its current font.
using TextMeasure = std::function<double(std::string_view)>;

// A UTF-8 text broken between words into lines no wider than the width given; a word wider than that by itself is
// broken between characters where the line ends, keeping at least one character a line. An empty text stays one
// empty line.
std::vector<std::string> wrapText(std::string_view text, double width, const TextMeasure& measure);

// A UTF-8 text on one line no wider than the width given: whole when it fits, else as many of its first characters as
// fit followed by "…"; empty when not even that fits.
std::string cutText(std::string_view text, double width, const TextMeasure& measure);

} // namespace quintavo
