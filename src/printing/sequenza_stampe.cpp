// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/sequenza_stampe.h"

#include "printing/continued_surface.h"

namespace quintavo {

std::vector<std::optional<Errore>> stampaInSequenza(PageSurface& pagina, const std::vector<Report>& stampe) {
    std::vector<std::optional<Errore>> errori;
    for (std::size_t i = 0; i < stampe.size(); ++i) {
        ContinuedSurface seguito(pagina);
        // Every report but the last prints through the wrapper built just above. Only the last
        // report gets the surface itself, so only its result carries the document's end.
        errori.push_back(stampe[i](i + 1 < stampe.size() ? static_cast<PageSurface&>(seguito) : pagina));
    }
    return errori;
}

} // namespace quintavo
