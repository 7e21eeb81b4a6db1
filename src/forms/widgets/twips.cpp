// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/widgets/twips.h"

#include <QDialog>
#include <QLabel>
#include <QWidget>

namespace quintavo {

// Each field is rounded to the nearest pixel on its own: pixel adds 7 before dividing by 15, so 22
// twips give 1 pixel and 23 give 2. The width is therefore not right edge minus left edge in
// pixels.
QRect inPixel(const RettangoloTwips& r) { return {pixel(r.left), pixel(r.top), pixel(r.width), pixel(r.height)}; }

void posiziona(QWidget* widget, const RettangoloTwips& r) { widget->setGeometry(inPixel(r)); }

QLabel* aggiungiEtichetta(QWidget* dove, const QString& nome, const char* testo, const RettangoloTwips& posizione,
                          Qt::Alignment allineamento) {
    // aggiungi names, places and parents the label; only the alignment is added here.
    auto* etichetta = aggiungi<QLabel>(dove, nome, testo, posizione);
    etichetta->setAlignment(allineamento);
    return etichetta;
}

QFont carattereFinestre() { return carattere(QStringLiteral("Arial"), 8); }

// The size is set in points and may be fractional; the family is resolved by font matching when
// the font is used.
QFont carattere(const QString& famiglia, double punti, bool grassetto, bool corsivo) {
    QFont font(famiglia);
    font.setPointSizeF(punti);
    font.setBold(grassetto);
    font.setItalic(corsivo);
    return font;
}

void finestraFissa(QDialog* dialogo, const char* nome, const char* titolo, const RettangoloTwips& finestra) {
    dialogo->setObjectName(QString::fromUtf8(nome));
    dialogo->setWindowTitle(QString::fromUtf8(titolo));
    // These flags keep only the title and the close button, and the fixed-size hint asks Windows
    // for a border that cannot be dragged.
    dialogo->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                            Qt::MSWindowsFixedSizeDialogHint);
    // Only the designed width and height are used here; the left and top of finestra are ignored.
    dialogo->setFixedSize(inPixel(finestra).size());
}

} // namespace quintavo
