// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/computo.h"
#include "document/dati_preventivo.h"
#include "parameters/prezzi.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quintavo {

// One priced line of the quote. The quantity is the one printed, and the amount is that quantity times the price,
// rounded to the cent with halves away from zero: every line can be checked by hand from what the quote shows.
struct RigaPreventivo {
    std::string voce;
    std::int64_t quantita = 0;          // in units of the last decimal: tenths of kg or mq, hundredths for extra items
    int decimali = 1;                   // 1 for the estimate's kilograms and square metres, 2 for the extra items
    std::string unita;                  // "kg" or "mq", or an extra item's unit
    std::optional<std::int64_t> prezzo; // € per unit, in ten-thousandths; nothing for sheet of no known class
    std::int64_t importo = 0;           // cents
    bool extra = false;                 // an extra item of the quote's data, not a quantity of the estimate

    bool operator==(const RigaPreventivo&) const = default;
};

struct Importo {
    std::string voce;
    std::int64_t centesimi = 0;

    bool operator==(const Importo&) const = default;
};

// The quote of an estimate: a line for the sheet of each thickness class in use (in the order of the classes,
// then the sheet of other or no thickness, which has no price), the same for the fittings, one for the supports,
// one for the installation on the gross weight, one for the insulation and one for each extra item of the quote's
// data; then the subtotal, the discount (a negative amount), the taxable
// amount, IVA and the total. Every amount is a whole number of cents, the subtotal the sum of the rounded lines,
// the taxable amount the subtotal plus the discount and the total the taxable amount plus IVA.
struct Preventivo {
    std::vector<RigaPreventivo> righe;
    Importo subtotale, sconto, imponibile, iva, totale;

    std::array<Importo, 5> totali() const { return {subtotale, sconto, imponibile, iva, totale}; }
};

// The sheet's kilograms are priced with the waste allowance of the quote's data added: the line shows the weight
// bought. The quote's data choose how the client sees the sheet (RigheLamiera): "Lamiera 8/10" at the list's price
// and "Pezzi speciali 8/10" at the price with the fittings' surcharge; the same with the surcharge and the waste in
// sight, "Pezzi speciali 8/10 (+25%, +6% sfrido)"; or the fittings' kilograms in "Lamiera 8/10" at the price of the
// two together, to the ten-thousandth. In every way a line's amount is its quantity times its price as printed.
// Nothing when a quantity is beyond what a quote can hold (above ten billion kilograms or square metres, which
// only a file written by hand reaches); then PreventivoImpossibile says why.
std::optional<Preventivo> calcolaPreventivo(const Computo& computo, const Prezzi& prezzi);
// The same with the sheet shown the given way, whatever the quote's data choose: the firm's own exports show every
// percentage.
std::optional<Preventivo> calcolaPreventivo(const Computo& computo, const Prezzi& prezzi, RigheLamiera come);

// An extra item's amount in cents: quantity times price, halves away from zero.
std::int64_t importoVoce(const VoceExtra& voce);

// Tenths of a kilogram with the waste allowance (ten-thousandths of a percent) added, to the tenth, halves away from
// zero.
std::int64_t conSfrido(std::int64_t decimi, std::int64_t sfrido);

inline constexpr std::string_view PreventivoImpossibile =
    "Il preventivo non si può calcolare: una quantità del computo supera dieci miliardi di kg o di mq.";

// A line's quantity as the quote writes it: the estimate's with one decimal, "1.234,0"; an extra item's with the
// decimals it has, "2", "2,5".
std::string testoQuantita(const RigaPreventivo& riga, bool raggruppata);

// A percentage of the price list as the quote writes it: "22%", "12,5%".
std::string testoPercentuale(std::int64_t percentuale);

} // namespace quintavo
