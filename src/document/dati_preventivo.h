// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the quote of an estimate adds to its sections: its number, date, addressee and subject, the items that are
// not sheet metal, and the waste allowance on the sheet. Kept with the estimate.
namespace quintavo {

// The units an extra item is counted in, as the quote prints them.
inline constexpr std::array<std::string_view, 6> UnitaVoci = {"n.", "m", "m\u00B2", "kg", "ore", "a corpo"};

// A line of the quote for what is not sheet metal: grilles, dampers, transport, hours of work.
struct VoceExtra {
    std::string Descrizione;
    std::string Unita = "n.";  // one of UnitaVoci
    std::int64_t Quantita = 0; // hundredths of the unit
    std::int64_t Prezzo = 0;   // € per unit, ten-thousandths

    bool operator==(const VoceExtra&) const = default;
};

inline constexpr int DecimaliQuantitaVoci = 2;
inline constexpr std::int64_t QuantitaMassimaVoci = 1'000'000 * 100;
inline constexpr std::size_t MassimoVoci = 99;

// How the quote the client receives shows the sheet: each class's sheet and fittings on lines of their own at their
// own price per kilogram, waste included; the same with the fittings' surcharge and the waste in sight, as the firm
// reckons them; or the fittings' kilograms in the sheet line of their class, at the price the two make together.
enum class RigheLamiera { PrezzoProprio, Percentuali, PezziNellaLamiera };

struct DatiPreventivo {
    std::string Numero;                 // "2026/14"
    std::string Data;                   // dd/mm/yyyy; empty: the estimate's date
    std::string Indirizzo1, Indirizzo2; // the client's address, under the client's name
    std::string Oggetto;
    std::int64_t Sfrido = 0; // % on the sheet's kilograms, ten-thousandths
    std::vector<VoceExtra> Voci;
    RigheLamiera Righe = RigheLamiera::PrezzoProprio;

    bool operator==(const DatiPreventivo&) const = default;
};

// The subject a new quote proposes: "Fornitura e posa di canali in lamiera zincata – <site>", without the dash for
// an estimate with no site.
std::string oggettoProposto(std::string_view cantiere);

// The quote numbers the user has given out: the year of the last one and its number within that year.
struct ContatorePreventivi {
    int anno = 0;
    int ultimo = 0;

    bool operator==(const ContatorePreventivi&) const = default;
};

// The number a new quote proposes in the given year: "<year>/<next number>", 1 in a year with none yet.
std::string numeroProposto(const ContatorePreventivi& contatore, int anno);

// The counter once the quote numbered numero has been given out in the given year: a number of the form
// "<year>/<n>" beyond the last one of that year (typed by hand, or proposed) moves it on; any other text, or a number
// already passed, leaves it as it was.
ContatorePreventivi dopoIlNumero(const ContatorePreventivi& contatore, std::string_view numero, int anno);

} // namespace quintavo
