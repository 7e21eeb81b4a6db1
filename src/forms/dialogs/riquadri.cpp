// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/dialogs/riquadri.h"

#include "desktop/cartelle.h"
#include "desktop/disk_files.h"
#include "forms/widgets/cornice.h"
#include "forms/widgets/messages.h"

#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace quintavo {

namespace {

constexpr int DistanzaUnita = 60;

} // namespace

QGroupBox* aggiungiCornice(QWidget* dove, const char* nome, const char* titolo, const RettangoloTwips& posizione) {
    auto* cornice = aggiungi<QGroupBox>(dove, QString::fromUtf8(nome), titolo, posizione);
    impostaCornice(cornice);
    return cornice;
}

void aggiungiIntestazione(QGroupBox* cornice, const QString& nome, const char* testo, int xCaselle, int primaRiga,
                          int larghezza) {
    QLabel* intestazione = aggiungiEtichetta(cornice, nome, testo,
                                             {xCaselle - (larghezza - LarghezzaCasella) / 2, AltezzaTitoloCornice,
                                              larghezza, primaRiga - DistanzaIntestazione - AltezzaTitoloCornice},
                                             Qt::AlignHCenter | Qt::AlignBottom);
    intestazione->setWordWrap(true);
}

QLineEdit* aggiungiCasella(QGroupBox* cornice, const QString& campo, const char* etichetta, const char* unita,
                           const PosizioneCasella& p) {
    if (p.larghezzaEtichetta > 0)
        aggiungiEtichetta(cornice, QStringLiteral("Label_") + campo, etichetta,
                          {p.xEtichetta, p.y, p.larghezzaEtichetta, AltezzaCasella});
    auto* casella = new QLineEdit(cornice);
    casella->setObjectName(QStringLiteral("Text_") + campo);
    posiziona(casella, {p.xCasella, p.y, LarghezzaCasella, AltezzaCasella});
    aggiungiEtichetta(cornice, QStringLiteral("Label_Unita") + campo, unita,
                      {p.xCasella + LarghezzaCasella + DistanzaUnita, p.y, p.larghezzaUnita, AltezzaCasella});
    return casella;
}

bool salvaComePredefiniti(QWidget* finestra, const QString& cartellaProgramma, const Predefiniti& predefiniti,
                          const std::vector<std::string>& persi, std::string_view contenuto) {
    if (!confermaCaratteriPersi(finestra, persi, predefiniti.nomeFile))
        return false;
    const DestinazioneCostanti destinazione =
        destinazionePredefinito(cartellaProgramma, predefiniti.nomeFile.toStdString());
    const QString percorso = QDir::toNativeSeparators(destinazione.percorso);
    if (const auto motivo = scriviFileIntero(destinazione.percorso, contenuto)) {
        avvisa(finestra, QStringLiteral("Impossibile salvare i %1 predefiniti nel file %2: %3.\nI nuovi %1 valgono per "
                                        "il computo in uso, non per i prossimi.")
                             .arg(predefiniti.cosa, percorso, *motivo));
        return true;
    }
    if (destinazione.primaCopiaUtente)
        avvisa(finestra, QStringLiteral("La cartella del programma %1 non è scrivibile: i %2 predefiniti sono stati "
                                        "salvati nel file %3.\nD'ora in poi i nuovi computi partono da quel file.")
                             .arg(QDir::toNativeSeparators(cartellaProgramma), predefiniti.cosa, percorso));
    return true;
}

} // namespace quintavo
