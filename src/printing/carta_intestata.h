// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "parameters/dati_azienda.h"
#include "printing/page_flow.h"

#include <string_view>

namespace quintavo {

// The box the logo is fitted into at the top left of the letterhead, in twips.
inline constexpr double LarghezzaLogo = 2600;
inline constexpr double AltezzaLogo = 1200;

// The firm's letterhead at the top of the quote's first page: its logo scaled into its box with its proportions
// kept (left out when the picture cannot be read), and beside it the firm's name, address, tax numbers, telephone
// and e-mail; a rule under it all. Without any firm data the company text of the parameters, societa, takes the
// name's place. Leaves the flow below the rule.
void stampaCartaIntestata(PageFlow& flow, const DatiAzienda& azienda, std::string_view societa);

} // namespace quintavo
