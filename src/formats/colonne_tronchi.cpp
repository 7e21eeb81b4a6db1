// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/colonne_tronchi.h"

#include <algorithm>

namespace quintavo {

namespace {

// The letters from U+00C0 to U+00FF without their accents; a blank keeps the letter as it is (Ø, ×, ß).
constexpr std::string_view SenzaAccenti = "aaaaaaaceeeeiiiidnooooo  uuuuy  aaaaaaaceeeeiiiidnooooo  uuuuy y";

// Kept letters in lower case, so that "Ø" and "ø" agree.
char minuscola(unsigned char secondo) {
    // Second bytes below 0x9F, except 0x97, move up by 0x20 onto the other case. So 0x98 becomes
    // 0xB8, while 0xB8 and 0x97 stay as they are.
    return static_cast<char>(secondo < 0x9F && secondo != 0x97 ? secondo + 0x20 : secondo);
}

// No column for the names of the columns the program computes itself: they are known only to be passed over.
struct NomeColonna {
    // Written in the form chiaveTesto produces, and matched exactly, not by prefix.
    std::string_view chiave;
    // Empty for a name that is recognised but neither read nor reported as ignored.
    std::optional<ColonnaTronco> colonna;
};

using enum ColonnaTronco;
// Matches are found by key after chiaveTesto: "Tronco n." becomes "troncon" and "Isolam.  mq"
// becomes "isolammq", so the grid's own captions paste back.
constexpr NomeColonna NomiColonne[] = {
    {"tipo", Tipo},
    {"forma", Tipo},
    {"kind", Tipo},
    {"type", Tipo},
    {"shape", Tipo},
    {"larghezza", Larghezza},
    {"larg", Larghezza},
    {"largh", Larghezza},
    {"width", Larghezza},
    {"base", Larghezza},
    {"altezza", Altezza},
    {"alt", Altezza},
    {"height", Altezza},
    {"diametro", Diametro},
    {"diam", Diametro},
    {"diameter", Diametro},
    {"\xC3\xB8", Diametro}, // ø
    {"lunghezza", Lunghezza},
    {"lung", Lunghezza},
    {"lungh", Lunghezza},
    {"length", Lunghezza},
    {"montaggio", Montaggio},
    {"mont", Montaggio},
    {"giunto", Montaggio},
    {"joint", Montaggio},
    {"isolamento", Isolamento},
    {"isol", Isolamento},
    {"insulation", Isolamento},
    {"insulated", Isolamento},
    {"descrizione", Descrizione},
    {"descr", Descrizione},
    {"note", Descrizione},
    {"description", Descrizione},
    {"pezzospeciale", PezzoSpeciale},
    {"pezzo", PezzoSpeciale},
    {"fitting", PezzoSpeciale},
    // The grid's and the export's own columns, and their usual English names.
    {"tronco", std::nullopt},
    {"troncon", std::nullopt},
    {"numero", std::nullopt},
    {"n", std::nullopt},
    {"nr", std::nullopt},
    {"no", std::nullopt},
    {"#", std::nullopt},
    {"spessore", std::nullopt},
    {"thickness", std::nullopt},
    {"peso", std::nullopt},
    {"weight", std::nullopt},
    {"isolammq", std::nullopt},
    {"isoint", std::nullopt},
    {"isoext", std::nullopt},
};

// Indexed by ColonnaTronco, for the list of recognised columns.
constexpr std::string_view NomiItaliani[NumeroColonneTronco] = {"Tipo",       "Larghezza",   "Altezza",
                                                                "Diametro",   "Lunghezza",   "Montaggio",
                                                                "Isolamento", "Descrizione", "Pezzo speciale"};

} // namespace

std::string chiaveTesto(std::string_view testo) {
    std::string chiave;
    // Counts open brackets, so nested ones close correctly. Everything from an opening bracket to
    // its closing one, both included, is dropped: "Larghezza (mm)" becomes "larghezza".
    int parentesi = 0;
    for (std::size_t i = 0; i < testo.size(); ++i) {
        const auto c = static_cast<unsigned char>(testo[i]);
        parentesi += c == '(' || c == '[';
        if (parentesi > 0) {
            parentesi -= c == ')' || c == ']';
            continue;
        }
        // A two-byte sequence led by 0xC3 becomes the letter the table gives. Where the table has
        // a blank, both bytes are kept with the second put in lower case. A lone 0xC3 at the end
        // falls to the last branch and is kept.
        if (c == 0xC3 && i + 1 < testo.size()) {
            const auto secondo = static_cast<unsigned char>(testo[++i]);
            const char lettera = secondo >= 0x80 && secondo <= 0xBF ? SenzaAccenti[secondo - 0x80] : ' ';
            if (lettera != ' ')
                chiave += lettera;
            else
                chiave += {'\xC3', minuscola(secondo)};
        } else if (c == 0xC2 && i + 1 < testo.size() && static_cast<unsigned char>(testo[i + 1]) == 0xA0) {
            // Dropped, like an ordinary space.
            ++i; // a no-break space
        } else if (std::string_view(" \t._-").find(static_cast<char>(c)) == std::string_view::npos) {
            chiave += static_cast<char>(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c);
        }
    }
    return chiave;
}

int IntestazioneTronchi::riconosciute() const {
    // The number of columns given a position.
    return static_cast<int>(
        std::count_if(posizioni.begin(), posizioni.end(), [](const auto& p) { return p.has_value(); }));
}

bool IntestazioneTronchi::bastaPerUnTronco() const {
    // A fitting column is enough on its own. Otherwise a length is needed with a diameter, or with
    // both width and height; width and length alone are not enough.
    return posizione(PezzoSpeciale) ||
           (posizione(Lunghezza) && (posizione(Diametro) || (posizione(Larghezza) && posizione(Altezza))));
}

std::string IntestazioneTronchi::nomiRiconosciuti() const {
    std::string nomi;
    // Names follow ColonnaTronco order, not the sheet's: "Larghezza, Altezza, Lunghezza".
    for (std::size_t c = 0; c < NumeroColonneTronco; ++c)
        if (posizioni[c])
            nomi += (nomi.empty() ? "" : ", ") + std::string(NomiItaliani[c]);
    return nomi;
}

// A column named twice is read from its first place; the second is passed over as not understood.
IntestazioneTronchi leggiIntestazione(const DelimitedRecord& celle) {
    IntestazioneTronchi intestazione;
    for (std::size_t i = 0; i < celle.size(); ++i) {
        const std::string chiave = chiaveTesto(celle[i]);
        // A blank cell, or one holding only brackets, is skipped without being listed.
        if (chiave.empty())
            continue;
        const auto nome = std::find_if(std::begin(NomiColonne), std::end(NomiColonne),
                                       [&](const NomeColonna& n) { return n.chiave == chiave; });
        if (nome == std::end(NomiColonne)) {
            // Unknown captions are kept trimmed, as the user wrote them.
            intestazione.ignorate.emplace_back(trimmedCell(celle[i]));
        } else if (nome->colonna) {
            auto& posizione = intestazione.posizioni[static_cast<std::size_t>(*nome->colonna)];
            // "Larghezza" and "Width" both name Larghezza, so the second one found goes to
            // ignorate.
            if (posizione)
                intestazione.ignorate.emplace_back(trimmedCell(celle[i]));
            else
                posizione = i;
        }
    }
    return intestazione;
}

} // namespace quintavo
