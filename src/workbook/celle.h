// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// A workbook as its cells, before any file format: the texts, numbers and formulas of each sheet and how each is
// shown. The sheets are laid out here and written by scrittura_xlsx.h, so the layout can be read back in tests.
namespace quintavo {

enum class Formato {
    Testo,
    Titolo,       // the title of a sheet or of a block
    Intestazione, // a column's heading
    Grassetto,    // the label of a total
    Numero,       // as typed: sizes, counts, percentages
    Decimi,       // kg, mq and m, one decimal
    Centesimi,    // an extra item's quantity, two decimals
    Prezzo,       // €, two to four decimals
    Listino,      // a price beside its unit, two to four decimals
    Euro,         // €, two decimals
    EuroTotale,   // €, two decimals, bold
};

// A plain value, or a formula with its result as last worked out, which viewers that do not recalculate show.
struct Cella {
    int riga = 0, colonna = 0; // from 0
    std::variant<std::monostate, std::string, double> valore;
    std::string formula; // in Excel's English syntax, without the '=': "ROUND(B3*D3,2)"
    Formato formato = Formato::Testo;
};

struct Foglio {
    std::string nome;
    std::vector<double> larghezze; // of the columns from A, in characters
    int righeFisse = 0;            // the heading rows that stay in sight as the sheet scrolls
    bool orizzontale = false;      // printed across the page; every sheet prints one page wide
    std::vector<Cella> celle;

    void testo(int riga, int colonna, std::string testo, Formato formato = Formato::Testo);
    void numero(int riga, int colonna, double numero, Formato formato);
    void formula(int riga, int colonna, std::string formula, double risultato, Formato formato);

    // The cell written at that place; nothing when none was.
    Cella* cella(int riga, int colonna);
};

struct CartellaLavoro {
    std::vector<Foglio> fogli;
    std::string titolo, societa;
    std::int64_t creata = 0; // seconds from 1 January 1970, UTC
};

// A cell's name in formulas: "B3", or "$B$3" when copying a formula must not move it; with a sheet in front,
// "Riepilogo!$B$3".
std::string riferimento(int riga, int colonna, bool assoluto = false);
std::string riferimento(std::string_view foglio, int riga, int colonna);

// The cells of one column from the first row to the last, fixed: "Tronchi!$L$2:$L$40". A range of no rows takes
// the first one alone, which is empty and adds nothing.
std::string colonna(std::string_view foglio, int colonna, int prima, int ultima);

} // namespace quintavo
