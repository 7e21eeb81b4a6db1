// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/dialogs/riquadri.h"

#include "forms/widgets/cornice.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace quintavo {

namespace {

// The gap between a box's right edge and its unit label, in the same units as the positions passed
// to posiziona.
constexpr int DistanzaUnita = 60;

} // namespace

// The frame gets its object name and title at posizione, and impostaCornice then gives it the
// program's look, so every frame is made the same way.
QGroupBox* aggiungiCornice(QWidget* dove, const char* nome, const char* titolo, const RettangoloTwips& posizione) {
    auto* cornice = aggiungi<QGroupBox>(dove, QString::fromUtf8(nome), titolo, posizione);
    impostaCornice(cornice);
    return cornice;
}

void aggiungiIntestazione(QGroupBox* cornice, const QString& nome, const char* testo, int xCaselle, int primaRiga,
                          int larghezza) {
    // The heading is centred on the box column: with larghezza 1035 and boxes 735 wide, x is
    // xCaselle - 150, so it overhangs 150 each side. It starts under the frame title at 270 and
    // ends 45 above the first row; primaRiga 700 gives a height of 385.
    QLabel* intestazione = aggiungiEtichetta(cornice, nome, testo,
                                             {xCaselle - (larghezza - LarghezzaCasella) / 2, AltezzaTitoloCornice,
                                              larghezza, primaRiga - DistanzaIntestazione - AltezzaTitoloCornice},
                                             Qt::AlignHCenter | Qt::AlignBottom);
    // Wrapping lets a long heading take several lines, growing upwards from the bottom alignment,
    // within the height set above.
    intestazione->setWordWrap(true);
}

QLineEdit* aggiungiCasella(QGroupBox* cornice, const QString& campo, const char* etichetta, const char* unita,
                           const PosizioneCasella& p) {
    // A zero larghezzaEtichetta means no left label; the box and its unit are still added.
    if (p.larghezzaEtichetta > 0)
        aggiungiEtichetta(cornice, QStringLiteral("Label_") + campo, etichetta,
                          {p.xEtichetta, p.y, p.larghezzaEtichetta, AltezzaCasella});
    auto* casella = new QLineEdit(cornice);
    casella->setObjectName(QStringLiteral("Text_") + campo);
    posiziona(casella, {p.xCasella, p.y, LarghezzaCasella, AltezzaCasella});
    // The unit label is always made, 60 right of the box: xCasella 1000 puts it at 1000 + 735 + 60
    // = 1795.
    aggiungiEtichetta(cornice, QStringLiteral("Label_Unita") + campo, unita,
                      {p.xCasella + LarghezzaCasella + DistanzaUnita, p.y, p.larghezzaUnita, AltezzaCasella});
    return casella;
}

} // namespace quintavo
