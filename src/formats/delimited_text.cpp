// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/delimited_text.h"

#include "common/numbers.h"

#include <algorithm>
#include <utility>

namespace quintavo {

// A single pass keeps three flags. `quoted` means the scan is between an opening quote and its
// closing lone quote. `cellStarted` decides whether a quote opens a quoted cell or is kept as an
// ordinary character. `recordStarted` decides whether text after the last line end still forms a
// record.
std::vector<DelimitedRecord> splitDelimited(std::string_view text, char separator) {
    std::vector<DelimitedRecord> records;
    DelimitedRecord record;
    std::string cell;
    bool quoted = false, cellStarted = false, recordStarted = false;
    const auto endCell = [&] {
        record.push_back(std::move(cell));
        cell.clear();
        cellStarted = false;
    };
    const auto endRecord = [&] {
        endCell();
        records.push_back(std::move(record));
        record.clear();
        recordStarted = false;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // At the end of the text `next` is '\0', so a quote that is the very last character closes
        // the quoted cell rather than counting as half of a doubled quote.
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        if (quoted) {
            if (c != '"') {
                cell += c;
            } else if (next == '"') {
                cell += c;
                ++i;
            } else {
                // The closing quote is dropped. Any characters after it are still appended to the
                // same cell, so `"ab"c` reads as `abc`.
                quoted = false;
            }
        } else if (c == '\r' || c == '\n') {
            // CR LF is taken as a single line end, so it does not leave an extra blank record.
            if (c == '\r' && next == '\n')
                ++i;
            // A blank line still yields a record, holding one empty cell.
            endRecord();
        } else if (c == separator) {
            endCell();
            // Setting `recordStarted` here means a line ending in a separator at the very end of
            // the text, such as `a;`, still gives two cells, the second one empty.
            recordStarted = true;
        } else {
            if (c == '"' && !cellStarted)
                quoted = true;
            else
                cell += c;
            // The opening quote also marks the cell as started. A later quote in the same cell,
            // such as the last one in `"a"b"`, is therefore kept as text.
            cellStarted = recordStarted = true;
        }
    }
    // This handles text that does not end with a line end, including an unclosed quoted cell. Its
    // characters so far become the last record.
    if (recordStarted)
        endRecord();
    return records;
}

std::string_view trimmedCell(std::string_view cell) {
    constexpr std::string_view blanks = " \t";
    const auto first = cell.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    // For "  ab \t": first is 2 and the last non-blank is at 3, so the length is 2 and the result
    // is "ab".
    return cell.substr(first, cell.find_last_not_of(blanks) - first + 1);
}

std::string delimitedCell(std::string_view text, char separator) {
    // Text without a separator, quote or line end is returned as it is. Otherwise it is wrapped in
    // quotes with each inner quote doubled, so `a"b` becomes `"a""b"`.
    if (text.find_first_of(std::string{separator, '"', '\r', '\n'}) == std::string_view::npos)
        return std::string(text);
    std::string cell = "\"";
    for (char c : text) {
        if (c == '"')
            cell += '"';
        cell += c;
    }
    return cell + '"';
}

namespace {

// The mark that a number cell shows to be its decimal point: the last of a comma and a period when it has both, or a
// lone one that reads the same whichever is taken for the decimal point, since it cannot group thousands ("2.5",
// "1234,5", not "1.200").
std::optional<char> evidentPoint(std::string_view cell) {
    // When both marks appear, the later one is taken as the point. For "1.234,5" the comma comes
    // later, so the point is ','. The cell counts only if typedNumber accepts it with that point.
    const auto comma = cell.rfind(','), period = cell.rfind('.');
    if (comma != std::string_view::npos && period != std::string_view::npos) {
        const char point = comma > period ? ',' : '.';
        return typedNumber(cell, point) ? std::optional(point) : std::nullopt;
    }
    // A cell with at most one kind of mark counts only if both readings give the same value.
    const auto value = typedNumber(cell, ',');
    if (!value || value != typedNumber(cell, '.'))
        return std::nullopt;
    // The mark must occur exactly once: "1.200.000" is not evidence. A cell with no mark, such as
    // "12", reaches the end with nothing found.
    for (char mark : {',', '.'})
        if (std::count(cell.begin(), cell.end(), mark) == 1)
            return mark;
    return std::nullopt;
}

} // namespace

// The comma wins unless only periods were seen. With "2.5" and "3" the result is '.'; adding "1,5"
// makes it ','. An empty list gives ','.
char decimalPointOf(const std::vector<std::string_view>& cells) {
    bool comma = false, period = false;
    for (std::string_view cell : cells)
        if (const auto point = evidentPoint(cell))
            (*point == ',' ? comma : period) = true;
    return period && !comma ? '.' : ',';
}

} // namespace quintavo
