// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/computo.h"
#include "parameters/prezzi.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quintavo {

// One priced line of the quote. The quantity is the one printed, in tenths of its unit, and the amount is that
// quantity times the price, rounded to the cent with halves away from zero: every line can be checked by hand
// from what the quote shows.
struct RigaPreventivo {
    std::string voce;
    std::int64_t decimi = 0;            // the quantity, in tenths of a kilogram or of a square metre
    std::string_view unita;             // "kg" or "mq"
    std::optional<std::int64_t> prezzo; // € per unit, in ten-thousandths; nothing for sheet of no known class
    std::int64_t importo = 0;           // cents

    bool operator==(const RigaPreventivo&) const = default;
};

struct Importo {
    std::string voce;
    std::int64_t centesimi = 0;

    bool operator==(const Importo&) const = default;
};

// The quote of an estimate: a line for the sheet of each thickness class in use (in the order of the classes,
// then the sheet of other or no thickness, which has no price), one for the supports, one for the installation on
// the gross weight and one for the insulation; then the subtotal, the discount (a negative amount), the taxable
// amount, IVA and the total. Every amount is a whole number of cents, the subtotal the sum of the rounded lines,
// the taxable amount the subtotal plus the discount and the total the taxable amount plus IVA.
struct Preventivo {
    std::vector<RigaPreventivo> righe;
    Importo subtotale, sconto, imponibile, iva, totale;

    std::array<Importo, 5> totali() const { return {subtotale, sconto, imponibile, iva, totale}; }
};

// Nothing when a quantity is beyond what a quote can hold (above ten billion kilograms or square metres, which
// only a file written by hand reaches); then PreventivoImpossibile says why.
std::optional<Preventivo> calcolaPreventivo(const Computo& computo, const Prezzi& prezzi);

inline constexpr std::string_view PreventivoImpossibile =
    "Il preventivo non si può calcolare: una quantità del computo supera dieci miliardi di kg o di mq.";

// A percentage of the price list as the quote writes it: "22%", "12,5%".
std::string testoPercentuale(std::int64_t percentuale);

} // namespace quintavo
