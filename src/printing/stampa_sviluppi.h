// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/errore.h"
#include "document/computo.h"
#include "printing/page_surface.h"

#include <optional>
#include <string_view>
#include <vector>

// The fittings' flat patterns for the workshop, at full size: a cover listing every part of the rows chosen, then
// each part at 1:1 on as many pages as it takes. The pages overlap by 10 mm; crosses in the overlap fall on each
// other when the pages are laid edge to edge, and every page has a 100 mm bar to check that it printed at 100 %.
namespace quintavo {

inline constexpr double SovrapposizioneMm = 10;
inline constexpr double BarraDiControlloMm = 100;

// righe: the rows to print, in order; all the estimate's rows when empty. Rows that are no fitting, or whose fitting
// is pressed, have no pages: the cover says so of a pressed one. Returns the surface's failure, if any.
std::optional<Errore> StampaSviluppi(PageSurface& pagina, const Computo& computo, const std::vector<int>& righe,
                                     std::string_view separatoreDecimale);

} // namespace quintavo
