// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/computo.h"
#include "parameters/dati_azienda.h"
#include "printing/page_surface.h"

namespace quintavo {

// The grid of the table reports, in twips: columns 1100 apart, their headings at y 3900, row slot n at
// 4100 + 230 n.
inline constexpr double PassoColonne = 1100;
inline constexpr double PassoRighe = 230;
inline constexpr double YIntestazioniColonne = 3900;
inline constexpr double YRigaZero = 4100;
// Courier New 9 gives every character 0.6 of its 9 points: 108 twips.
inline constexpr double LarghezzaCarattereTabelle = 108;

inline double xColonna(int colonna) { return PassoColonne * colonna; }
inline double yRiga(int riga) { return YRigaZero + PassoRighe * riga; }

// The header on top of every page of the table reports: title, maker's line (the firm's name when the user has
// one), company, page number, date, client, site and file name; a text too long for the page is cut with "…". It
// leaves the surface in Courier New 9, the font of the table below.
void stampaIntestazionePagina(PageSurface& pagina, const Computo& computo, int numeroPagina,
                              const DatiAzienda& azienda);

} // namespace quintavo
