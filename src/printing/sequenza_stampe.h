// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/errore.h"
#include "printing/page_surface.h"

#include <functional>
#include <optional>
#include <vector>

namespace quintavo {

// A report with its arguments bound, ready to print itself on a surface, e.g.
//     [&](PageSurface& p) { return StampaTronchi(p, computo, separatore); }
using Report = std::function<std::optional<Errore>(PageSurface&)>;

// Several reports as one document on the surface, in order, each starting a page of its own and keeping its own
// page numbers. Returns each report's failure by its place in the list; the last one's includes the failure of the
// document's end.
std::vector<std::optional<Errore>> stampaInSequenza(PageSurface& pagina, const std::vector<Report>& stampe);

} // namespace quintavo
