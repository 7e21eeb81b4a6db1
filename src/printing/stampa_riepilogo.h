// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/errore.h"
#include "document/computo.h"
#include "parameters/dati_azienda.h"
#include "printing/page_surface.h"

#include <optional>
#include <string_view>

namespace quintavo {

// Prints the thickness summary as one document of one page, under the page header of the sections report: for
// each thickness class in use the number of sections and of fittings' pieces, the sections' length, the weight and
// insulation areas, then the total row; the fittings by kind under it. The decimal separator is the user's regional
// one. Returns the surface's failure, if any. The head names the user's firm as the sections report's does.
std::optional<Errore> StampaRiepilogo(PageSurface& pagina, const Computo& computo, std::string_view separatoreDecimale,
                                      const DatiAzienda& azienda = {});

} // namespace quintavo
