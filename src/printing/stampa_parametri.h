// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/errore.h"
#include "document/computo.h"
#include "parameters/costanti.h"
#include "parameters/dati_azienda.h"
#include "printing/page_surface.h"

#include <filesystem>
#include <optional>

namespace quintavo {

// Lists the parameter set in force as one document, under the estimate's client and site, ending with the
// page line, the date and the file name. Under the title, the user's firm when there is one, as on the sections
// report. Returns the surface's failure, if any.
std::optional<Errore> StampaParametriCorrenti(PageSurface& pagina, const Costanti& costanti, const Computo& computo,
                                              const DatiAzienda& azienda = {});

// Lists the factory parameter set, read from RIPRISTINA COSTANTI.INI in the given folder at this moment, ending
// with the date of the estimate. The file is read whole before anything is printed: when it is missing or does
// not hold the four parameter records and the defaults record, nothing is printed and the reason comes back.
// The parameter set in force is not touched.
std::optional<Errore> StampaParametriStandard(PageSurface& pagina, const std::filesystem::path& cartellaProgramma,
                                              const Computo& computo, const DatiAzienda& azienda = {});

} // namespace quintavo
