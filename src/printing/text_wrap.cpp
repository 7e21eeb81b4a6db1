// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/text_wrap.h"

#include "printing/report_texts.h"

#include <algorithm>
#include <utility>

namespace quintavo {

namespace {

// The longest start of the word that fits the width, of one character at least.
std::string_view fittingStart(std::string_view word, double width, const TextMeasure& measure) {
    // Grows from one character, so even a single character wider than the width is returned;
    // wrapText only calls it with words of two characters or more.
    std::size_t characters = 1;
    while (characters < characterCount(word) && measure(leadingCharacters(word, characters + 1)) <= width)
        ++characters;
    return leadingCharacters(word, characters);
}

} // namespace

std::vector<std::string> wrapText(std::string_view text, double width, const TextMeasure& measure) {
    std::vector<std::string> lines;
    std::string current;
    std::size_t start = 0;
    // The <= gives the text after the last space its turn even when it is empty, which is how an
    // empty text makes one empty line.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(' ', start), text.size());
        std::string_view word = text.substr(start, end - start);
        start = end + 1;
        const std::string longer = current.empty() ? std::string(word) : current + " " + std::string(word);
        if (measure(longer) <= width) {
            current = longer;
            continue;
        }
        if (!current.empty())
            lines.push_back(std::exchange(current, {}));
        // With room for four characters, abcdefghij gives the lines abcd and efgh and leaves ij to
        // begin the next line.
        while (measure(word) > width && characterCount(word) > 1) {
            const std::string_view piece = fittingStart(word, width, measure);
            lines.emplace_back(piece);
            word.remove_prefix(piece.size());
        }
        current = word;
    }
    lines.push_back(current);
    return lines;
}

// A longer start never prints narrower, so the longest one that fits is found by halving.
std::string cutText(std::string_view text, double width, const TextMeasure& measure) {
    if (measure(text) <= width)
        return std::string(text);
    const auto cut = [text](std::size_t characters) {
        return std::string(leadingCharacters(text, characters)) + "\u2026";
    };
    // fits counts characters whose cut fits and fails counts characters whose cut does not; the
    // whole text plus the ellipsis must fail, as the text alone did, and halving stops when the
    // two are adjacent.
    std::size_t fits = 0, fails = characterCount(text);
    if (measure(cut(0)) > width)
        return {};
    while (fails - fits > 1) {
        const std::size_t middle = (fits + fails) / 2;
        (measure(cut(middle)) <= width ? fits : fails) = middle;
    }
    return cut(fits);
}

} // namespace quintavo
