// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/computo.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>

// The dimensions a section may have, for everything that takes them from the user: the editors, and the rows
// pasted or imported from a spreadsheet. The limits hold every real duct and keep the totals of a full estimate
// readable: 666 sections of the largest size and length weigh less than ten million kilograms.
namespace quintavo {

struct MisuraTronco {
    std::string_view nome; // as the editors label it
    std::optional<double> Tronco::*campo;
    double unitaPerMisura; // stored in whole units: 1 for millimetres, 10 for tenths of a metre
    double minimo, massimo;
    std::string_view unita;
    bool ancheNegativa; // a negative length takes a length off the estimate
};

inline constexpr MisuraTronco MisuraLarghezza{"Larghezza", &Tronco::Larghezza, 1, 1, 3000, "mm", false};
inline constexpr MisuraTronco MisuraAltezza{"Altezza", &Tronco::Altezza, 1, 1, 3000, "mm", false};
inline constexpr MisuraTronco MisuraDiametro{"Diametro", &Tronco::Diametro, 1, 1, 2000, "mm", false};
inline constexpr MisuraTronco MisuraLunghezza{"Lunghezza", &Tronco::Lunghezza, 10, 0.1, 50, "m", true};

// The value stored for a number the user gave, rounded to whole units half to even, or why it is refused: the
// name and the range, "Larghezza: da 1 a 3000 mm".
std::variant<double, std::string> misuraAmmessa(const MisuraTronco& misura, double letto);

// The range as the refusals name it.
std::string intervalloMisura(const MisuraTronco& misura);

} // namespace quintavo
