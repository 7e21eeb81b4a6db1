// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Text tables as spreadsheets put them on the clipboard and in CSV files.
namespace quintavo {

// The cells of one line, without their quotes. A blank line is one empty cell.
using DelimitedRecord = std::vector<std::string>;

// The lines of a text table: cells between separators; a cell that begins with a double quote runs to the next
// lone quote, and may hold separators, line ends and doubled quotes. CR LF, LF and CR each end a line.
std::vector<DelimitedRecord> splitDelimited(std::string_view text, char separator);

// The cell without the blanks around it.
std::string_view trimmedCell(std::string_view cell);

// A cell as splitDelimited reads it back: in quotes when it holds the separator, a quote or a line end.
std::string delimitedCell(std::string_view text, char separator);

// The decimal point of the numbers of a table whose separator is not the comma, for typedNumber: the comma, as
// Italian spreadsheets write them, unless some cell shows the period as its decimal point ("2.5", "1,234.5") and
// none shows the comma, as English ones write them; then "1,200" is twelve hundred.
char decimalPointOf(const std::vector<std::string_view>& cells);

} // namespace quintavo
