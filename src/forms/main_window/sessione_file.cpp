// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/main_window/sessione_file.h"

#include "desktop/dati_azienda_utente.h"
#include "desktop/disk_files.h"
#include "desktop/file_predefiniti.h"
#include "desktop/testi.h"
#include "formats/estimate_file.h"
#include "forms/main_window/file_recenti.h"
#include "forms/widgets/file_dialogs.h"
#include "forms/widgets/identita.h"
#include "forms/widgets/messages.h"
#include "forms/widgets/number_texts.h"
#include "operations/operazioni.h"

#include <QDir>
#include <QFileInfo>
#include <QWidget>

namespace quintavo {

SessioneFile::SessioneFile(QWidget* finestra, QString cartellaProgramma, std::function<std::string()> statoAttuale,
                           std::function<void()> leggiIntestazione)
    : QObject(finestra), finestra_(finestra), cartellaProgramma_(std::move(cartellaProgramma)),
      statoAttuale_(std::move(statoAttuale)), leggiIntestazione_(std::move(leggiIntestazione)) {}

void SessioneFile::nuovo() {
    if (puoAbbandonare())
        iniziaComputoNuovo();
}

// The program goes on whatever is wrong with the files of defaults, and tells the user what it started from.
void SessioneFile::iniziaComputoNuovo() {
    const auto parametri = caricaParametriPredefiniti(cartellaProgramma_);
    if (!parametri.avviso.isEmpty())
        avvisa(finestra_, parametri.avviso);
    const auto listino = caricaListinoPrezzi(cartellaProgramma_);
    if (!listino.avviso.isEmpty())
        avvisa(finestra_, listino.avviso);
    Programma& p = programma();
    nuovoComputo(p, parametriNuovoComputo(parametri.valori, datiAziendaUtente()), listino.valori,
                 dataOdierna().toStdString());
    emit computoSostituito(false);
    impostaFileCorrente(cartellaProgramma_ + QLatin1Char('/') + daTesto(NomeFileNuovo), Provenienza::Nuovo,
                        statoAttuale_());
}

bool SessioneFile::modificato() const { return statoAttuale_() != statoSalvato_; }

bool SessioneFile::puoAbbandonare() {
    if (!modificato())
        return true;
    switch (chiedi(finestra_, QStringLiteral("Il computo è stato modificato. Salvare le modifiche?"),
                   Scelte::SiNoAnnulla)) {
    case Risposta::Si:
        return salva();
    case Risposta::No:
        return true;
    case Risposta::Annulla:
        break;
    }
    return false;
}

void SessioneFile::apri() {
    if (!puoAbbandonare())
        return;
    const QString percorso = scegliFileComputo(finestra_, DialogoFile::Apri, percorsoCorrente_);
    if (!percorso.isEmpty())
        apriFile(percorso);
}

void SessioneFile::apriFileDato(const QString& percorso) {
    if (puoAbbandonare())
        apriFile(QFileInfo(percorso).absoluteFilePath());
}

// A recent estimate that no longer opens is told, as any failed open, and leaves the list.
void SessioneFile::apriRecente(const QString& percorso) {
    if (!puoAbbandonare() || apriFile(percorso))
        return;
    dimenticaFileRecente(percorso);
    emit fileRecentiCambiati();
}

// A file saved before the program made quotes takes today's price list.
bool SessioneFile::apriFile(const QString& percorso) {
    const auto listino = [this] {
        const auto caricato = caricaListinoPrezzi(cartellaProgramma_);
        if (!caricato.avviso.isEmpty())
            avvisa(finestra_, caricato.avviso);
        return caricato.valori;
    };
    if (const auto errore =
            apriComputo(programma(), percorsoFile(percorso), QFileInfo(percorso).fileName().toStdString(), listino)) {
        avvisa(finestra_, daTesto(errore->messaggio) + QStringLiteral("\nIl computo in uso non è stato modificato."));
        return false;
    }
    emit computoSostituito(true);
    impostaFileCorrente(percorso, Provenienza::Aperto, statoAttuale_());
    return true;
}

bool SessioneFile::salva() {
    if (!haFileProprio_)
        return salvaConNome();
    leggiIntestazione_();
    return salvaFile(percorsoCorrente_);
}

bool SessioneFile::salvaConNome() {
    leggiIntestazione_();
    const QString percorso = scegliFileComputo(finestra_, DialogoFile::Salva, percorsoCorrente_);
    return !percorso.isEmpty() && salvaFile(percorso);
}

// The previous file stays whole until the new one is completely written.
bool SessioneFile::salvaFile(const QString& percorso) {
    Programma& p = programma();
    if (!confermaCaratteriPersi(finestra_, caratteriPersiFileComputo(p.computo, p.costanti, p.prezzi),
                                QStringLiteral("computo")))
        return false;
    std::string contenuto = fileDaSalvare(p);
    if (const auto motivo = scriviFileIntero(percorso, contenuto)) {
        avvisa(finestra_, QStringLiteral("Impossibile salvare il computo nel file %1: %2.\nNessun file è stato "
                                         "modificato.")
                              .arg(QDir::toNativeSeparators(percorso), *motivo));
        return false;
    }
    computoSalvato(p, QFileInfo(percorso).fileName().toStdString());
    impostaFileCorrente(percorso, Provenienza::Salvato, std::move(contenuto));
    return true;
}

void SessioneFile::impostaFileCorrente(const QString& percorso, Provenienza provenienza, std::string salvato) {
    statoSalvato_ = std::move(salvato);
    finestra_->setWindowTitle(provenienza == Provenienza::Aperto ? titoloFinestraAperto(percorso)
                                                                 : titoloFinestraSalvato(percorso));
    haFileProprio_ = provenienza != Provenienza::Nuovo;
    if (!haFileProprio_)
        return;
    percorsoCorrente_ = percorso;
    if (ricordaFileRecente(percorso))
        emit fileRecentiCambiati();
}

} // namespace quintavo
