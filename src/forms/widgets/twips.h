// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QRect>
#include <QString>

class QDialog;
class QLabel;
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

// A control with a caption (UTF-8), named and at its designed place in its parent.
template <class Controllo>
Controllo* aggiungi(QWidget* dove, const QString& nome, const char* testo, const RettangoloTwips& posizione) {
    auto* controllo = new Controllo(QString::fromUtf8(testo), dove);
    controllo->setObjectName(nome);
    posiziona(controllo, posizione);
    return controllo;
}

// A label in the same way, its text aligned as given.
QLabel* aggiungiEtichetta(QWidget* dove, const QString& nome, const char* testo, const RettangoloTwips& posizione,
                          Qt::Alignment allineamento = Qt::AlignLeft | Qt::AlignVCenter);

// A dialog of one size with only a close button in its title bar: named, titled and sized as designed.
void finestraFissa(QDialog* dialogo, const char* nome, const char* titolo, const RettangoloTwips& finestra);

// The windows' own font, which the twips were laid out for: Arial 8 points (Liberation Sans where Arial is
// missing, with the same metrics).
QFont carattereFinestre();

// A font of a particular control.
QFont carattere(const QString& famiglia, double punti, bool grassetto = false, bool corsivo = false);

} // namespace quintavo
