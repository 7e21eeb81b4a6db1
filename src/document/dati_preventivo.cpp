// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/dati_preventivo.h"

#include <charconv>

namespace quintavo {

namespace {

// The n of "<anno>/<n>", nothing for any other text.
std::optional<int> numeroNellAnno(std::string_view numero, int anno) {
    // The year 2026 gives the prefix "2026/".
    const std::string prefisso = std::to_string(anno) + "/";
    if (!numero.starts_with(prefisso))
        return std::nullopt;
    numero.remove_prefix(prefisso.size());
    int n = 0;
    const auto [fine, errore] = std::from_chars(numero.data(), numero.data() + numero.size(), n);
    // The rest of the text must be whole digits with no leading zero and at least 1. So "2026/14"
    // gives 14, while "2026/014", "2026/0", "2026/14a" and "2026/" give nothing. The empty case
    // fails at errore, before front() is read.
    if (errore != std::errc() || fine != numero.data() + numero.size() || n < 1 || numero.front() == '0')
        return std::nullopt;
    return n;
}

} // namespace

std::string oggettoProposto(std::string_view cantiere) {
    const std::string oggetto = "Fornitura e posa di canali in lamiera zincata";
    // The subject and the site are joined by an en dash with a space on each side.
    return cantiere.empty() ? oggetto : oggetto + " \u2013 " + std::string(cantiere);
}

std::string numeroProposto(const ContatorePreventivi& contatore, int anno) {
    // A counter from another year counts as none used. So {2025, 7} in 2026 proposes "2026/1", and
    // {2026, 13} proposes "2026/14".
    const int ultimo = contatore.anno == anno ? contatore.ultimo : 0;
    return std::to_string(anno) + "/" + std::to_string(ultimo + 1);
}

ContatorePreventivi dopoIlNumero(const ContatorePreventivi& contatore, std::string_view numero, int anno) {
    const auto n = numeroNellAnno(numero, anno);
    const int ultimo = contatore.anno == anno ? contatore.ultimo : 0;
    // With the counter at {2026, 13}: "2026/20" moves it to {2026, 20}, while "2026/10" or
    // "2027/1" leave it as it is. With {2025, 40}, "2026/3" in 2026 gives {2026, 3}.
    if (!n || *n <= ultimo)
        return contatore;
    return {anno, *n};
}

} // namespace quintavo
