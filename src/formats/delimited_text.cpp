// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/delimited_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

namespace quintavo {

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
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        if (quoted) {
            if (c != '"') {
                cell += c;
            } else if (next == '"') {
                cell += c;
                ++i;
            } else {
                quoted = false;
            }
        } else if (c == '\r' || c == '\n') {
            if (c == '\r' && next == '\n')
                ++i;
            endRecord();
        } else if (c == separator) {
            endCell();
            recordStarted = true;
        } else {
            if (c == '"' && !cellStarted)
                quoted = true;
            else
                cell += c;
            cellStarted = recordStarted = true;
        }
    }
    if (recordStarted)
        endRecord();
    return records;
}

std::string_view trimmedCell(std::string_view cell) {
    constexpr std::string_view blanks = " \t";
    const auto first = cell.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    return cell.substr(first, cell.find_last_not_of(blanks) - first + 1);
}

std::string delimitedCell(std::string_view text, char separator) {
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

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Whether the digits before the decimal point ("-12.345") are grouped in threes by the mark, which appears at
// least once.
bool groupsThousands(std::string_view whole, char mark) {
    if (!whole.empty() && (whole.front() == '-' || whole.front() == '+'))
        whole.remove_prefix(1);
    const auto first = whole.find(mark);
    if (first == std::string_view::npos || first == 0 || first > 3)
        return false;
    for (std::size_t i = 0; i < whole.size(); ++i)
        if (!((i >= first && (i - first) % 4 == 0) ? whole[i] == mark : isDigit(whole[i])))
            return false;
    return (whole.size() - first) % 4 == 0;
}

} // namespace

std::optional<double> spreadsheetNumber(std::string_view cell, char decimalPoint) {
    char grouping = decimalPoint == ',' ? '.' : ',';
    if (cell.find(decimalPoint) == std::string_view::npos && std::count(cell.begin(), cell.end(), grouping) == 1 &&
        !groupsThousands(cell, grouping))
        std::swap(decimalPoint, grouping);
    const std::string_view whole = cell.substr(0, cell.find(decimalPoint));
    if (cell.find(grouping, whole.size()) != std::string_view::npos ||
        (whole.find(grouping) != std::string_view::npos && !groupsThousands(whole, grouping)))
        return std::nullopt;

    std::string plain;
    for (char c : cell)
        if (c != grouping)
            plain += c == decimalPoint ? '.' : c;
    if (plain.starts_with('+'))
        plain.erase(0, 1);
    double value = 0;
    const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (error != std::errc() || end != plain.data() + plain.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

namespace {

// The mark that a number cell shows to be its decimal point: the last of a comma and a period when it has both, or a
// lone one that cannot group thousands.
std::optional<char> evidentPoint(std::string_view cell) {
    const auto comma = cell.rfind(','), period = cell.rfind('.');
    std::optional<char> point;
    if (comma != std::string_view::npos && period != std::string_view::npos)
        point = comma > period ? ',' : '.';
    for (char mark : {',', '.'})
        if (std::count(cell.begin(), cell.end(), mark) == 1 && !groupsThousands(cell, mark))
            point = point.value_or(mark);
    if (point && !spreadsheetNumber(cell, *point))
        return std::nullopt;
    return point;
}

} // namespace

char decimalPointOf(const std::vector<std::string_view>& cells) {
    bool comma = false, period = false;
    for (std::string_view cell : cells)
        if (const auto point = evidentPoint(cell))
            (*point == ',' ? comma : period) = true;
    return period && !comma ? '.' : ',';
}

} // namespace quintavo
