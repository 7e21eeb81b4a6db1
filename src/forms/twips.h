// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QRect>

class QWidget;

// The windows are laid out in twips, fifteen to a pixel on the screens they were designed for.
namespace quintavo {

inline constexpr int TwipsPerPixel = 15;

constexpr int pixel(int twips) { return (twips + TwipsPerPixel / 2) / TwipsPerPixel; }

struct RettangoloTwips {
    int left, top, width, height;
};

QRect inPixel(const RettangoloTwips& r);

// Places a control at its designed position and size.
void posiziona(QWidget* widget, const RettangoloTwips& r);

// The windows' own font, which the twips were laid out for: Arial 8 points (Liberation Sans where Arial is
// missing, with the same metrics).
QFont carattereFinestre();

// A font of a particular control.
QFont carattere(const QString& famiglia, double punti, bool grassetto = false, bool corsivo = false);

} // namespace quintavo
