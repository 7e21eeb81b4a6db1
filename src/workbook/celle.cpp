// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbook/celle.h"

#include <algorithm>

namespace quintavo {

namespace {

// Turns a zero-based column into letters, counting from 1 with no zero digit: 0 gives A, 25 gives
// Z, 26 gives AA.
std::string lettere(int colonna) {
    std::string nome;
    for (++colonna; colonna > 0; colonna = (colonna - 1) / 26)
        nome.insert(nome.begin(), char('A' + (colonna - 1) % 26));
    return nome;
}

} // namespace

// Cells are only appended, never replaced: writing the same place twice keeps both, and cella
// finds the first.
void Foglio::testo(int riga, int colonna, std::string testo, Formato formato) {
    celle.push_back({riga, colonna, std::move(testo), {}, formato});
}

void Foglio::numero(int riga, int colonna, double numero, Formato formato) {
    celle.push_back({riga, colonna, numero, {}, formato});
}

void Foglio::formula(int riga, int colonna, std::string formula, double risultato, Formato formato) {
    celle.push_back({riga, colonna, risultato, std::move(formula), formato});
}

// A linear search. The pointer lasts only until the next cell is added, since celle may then
// reallocate.
Cella* Foglio::cella(int riga, int colonna) {
    const auto trovata = std::find_if(celle.begin(), celle.end(),
                                      [&](const Cella& c) { return c.riga == riga && c.colonna == colonna; });
    return trovata == celle.end() ? nullptr : &*trovata;
}

std::string riferimento(int riga, int colonna, bool assoluto) {
    const std::string fisso = assoluto ? "$" : "";
    // Rows are numbered from 1 in names: riga 2, colonna 1 gives B3, or $B$3 when absolute.
    return fisso + lettere(colonna) + fisso + std::to_string(riga + 1);
}

std::string riferimento(std::string_view foglio, int riga, int colonna) {
    return std::string(foglio) + "!" + riferimento(riga, colonna, true);
}

std::string colonna(std::string_view foglio, int colonna, int prima, int ultima) {
    // When ultima is before prima, the range ends at prima and covers a single cell.
    return riferimento(foglio, prima, colonna) + ":" + riferimento(std::max(prima, ultima), colonna, true);
}

} // namespace quintavo
