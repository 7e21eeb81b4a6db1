// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "forms/widgets/twips.h"

#include <QString>

class QGroupBox;
class QLineEdit;
class QWidget;

// What the parameters and the prices dialogs share: frames of numbered boxes, each with its label and unit, laid
// out in columns on rows of the same step.
namespace quintavo {

inline constexpr int PassoRigheCaselle = 360;
inline constexpr int LarghezzaCasella = 735;
inline constexpr int AltezzaCasella = 285;
// The frame's own title takes the top of the frame; a heading over a column of boxes stands between it and the
// first row.
inline constexpr int AltezzaTitoloCornice = 270;
inline constexpr int DistanzaIntestazione = 45;

// A frame of the program's look, named and at its designed place.
QGroupBox* aggiungiCornice(QWidget* dove, const char* nome, const char* titolo, const RettangoloTwips& posizione);

// A heading over a column of boxes at xCaselle whose first row is at primaRiga; as wide as the boxes or wider,
// centred over them, on as many lines as it needs.
void aggiungiIntestazione(QGroupBox* cornice, const QString& nome, const char* testo, int xCaselle, int primaRiga,
                          int larghezza = LarghezzaCasella);

// Where a box of a column stands: its label at the left (none when larghezzaEtichetta is 0), the box, its unit at
// the right.
struct PosizioneCasella {
    int xEtichetta, larghezzaEtichetta, xCasella, y, larghezzaUnita;
};

// The box Text_<campo> with its labels Label_<campo> and Label_Unita<campo>.
QLineEdit* aggiungiCasella(QGroupBox* cornice, const QString& campo, const char* etichetta, const char* unita,
                           const PosizioneCasella& posizione);

} // namespace quintavo
