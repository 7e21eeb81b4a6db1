// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/file_contatore.h"

#include <charconv>

namespace quintavo {

namespace {

// A year has at most four digits.
constexpr int MassimoAnno = 9999;

// A whole number from 0 to massimo, digits only.
std::optional<int> intero(std::string_view testo, int massimo) {
    int n = 0;
    // from_chars takes no blank or plus sign, so "Anno= 2024" fails. Trailing characters fail
    // because fine stops short of the end, and a number too large for int fails through errore.
    const auto [fine, errore] = std::from_chars(testo.data(), testo.data() + testo.size(), n);
    if (testo.empty() || errore != std::errc() || fine != testo.data() + testo.size() || n < 0 || n > massimo)
        return std::nullopt;
    return n;
}

} // namespace

std::optional<ContatorePreventivi> leggiFileContatore(std::string_view testo) {
    std::optional<int> anno, ultimo;
    bool intestazione = false;
    while (!testo.empty()) {
        const auto fine = testo.find('\n');
        std::string_view riga = testo.substr(0, fine);
        // A last line without a line end takes the rest of the text.
        testo.remove_prefix(fine == std::string_view::npos ? testo.size() : fine + 1);
        if (riga.ends_with('\r'))
            riga.remove_suffix(1);
        // Blank lines are skipped anywhere, even before the header.
        if (riga.empty())
            continue;
        // The first line that is not blank must be exactly the header.
        if (!intestazione) {
            if (riga != "[Preventivi]")
                return std::nullopt;
            intestazione = true;
        } else if (riga.starts_with("Anno=") && !anno) {
            if (!(anno = intero(riga.substr(5), MassimoAnno)))
                return std::nullopt;
        } else if (riga.starts_with("Ultimo=") && !ultimo) {
            if (!(ultimo = intero(riga.substr(7), MassimoNumeroPreventivo)))
                return std::nullopt;
        } else {
            return std::nullopt;
        }
    }
    // Both keys are needed, in either order.
    if (!anno || !ultimo)
        return std::nullopt;
    return ContatorePreventivi{*anno, *ultimo};
}

std::string scriviFileContatore(const ContatorePreventivi& contatore) {
    // Lines end in CR LF, which the reader strips.
    return "[Preventivi]\r\nAnno=" + std::to_string(contatore.anno) + "\r\nUltimo=" + std::to_string(contatore.ultimo) +
           "\r\n";
}

} // namespace quintavo
