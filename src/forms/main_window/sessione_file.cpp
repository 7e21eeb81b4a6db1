// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/main_window/sessione_file.h"

#include "desktop/copia_ripristino.h"
#include "desktop/dati_azienda_utente.h"
#include "desktop/file_predefiniti.h"
#include "desktop/file_su_disco.h"
#include "desktop/testi.h"
#include "desktop/versione_precedente.h"
#include "forms/documento/documento_computo.h"
#include "forms/documento/ripristino_automatico.h"
#include "forms/main_window/file_recenti.h"
#include "forms/widgets/file_dialogs.h"
#include "forms/widgets/identita.h"
#include "forms/widgets/messages.h"
#include "forms/widgets/number_texts.h"
#include "operations/operazioni.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QWidget>
#include <utility>

namespace quintavo {

// Carries out the file commands of the main window on the DocumentoComputo: new, open, recent,
// save, save as, restoring abandoned copies and the previous version. Beside the document it keeps
// an access to the current file (a BloccoComputo lock, a read-only flag, or neither) and the
// file's fingerprint at opening or saving, which it also hands to the automatic restore writer.
// The commands that replace the estimate, except the previous version, first ask through
// puoAbbandonare, which records the window's typed texts through registraTesti_ and offers to
// save. Each path that ends with a current file goes through impostaFileCorrente, which sets the
// title and the recent list. Here the title is tied to the document's saved state, and only the
// first failed restore write is told.
SessioneFile::SessioneFile(QWidget* finestra, DocumentoComputo& documento, QString cartellaProgramma,
                           std::function<void()> registraTesti)
    : QObject(finestra), finestra_(finestra), documento_(documento), cartellaProgramma_(std::move(cartellaProgramma)),
      registraTesti_(std::move(registraTesti)), ripristino_(new RipristinoAutomatico(documento, this)) {
    connect(&documento_, &DocumentoComputo::salvatoCambiato, this, &SessioneFile::mostraTitolo);
    connect(ripristino_, &RipristinoAutomatico::scritturaFallita, this, [this](const QString& motivo) {
        // std::exchange sets the flag and returns its old value, so only the first failure is told
        // while the flag stays set.
        if (!std::exchange(ripristinoFallito_, true))
            avvisa(finestra_, QStringLiteral("Impossibile scrivere la copia di ripristino del computo: %1.\nLe "
                                             "modifiche non salvate andrebbero perse se il programma si chiudesse in "
                                             "modo anomalo.")
                                  .arg(motivo));
    });
}

// Unsaved work puts a star before the title, as desktop programs mark it; saved, the title is the program's own.
void SessioneFile::mostraTitolo() {
    const bool modificato = documento_.modificato();
    // The attribute tells the platform the window is modified; the star in the title is added by
    // hand.
    finestra_->setAttribute(Qt::WA_WindowModified, modificato);
    finestra_->setWindowTitle(modificato ? QLatin1Char('*') + titolo_ : titolo_);
}

void SessioneFile::nuovo() {
    if (puoAbbandonare())
        iniziaComputoNuovo();
}

// The program goes on whatever is wrong with the files of defaults, and tells the user what it started from.
void SessioneFile::iniziaComputoNuovo() {
    // The defaults are read afresh for each new estimate; their warning is shown but the values
    // loaded are still used.
    const auto parametri = caricaParametriPredefiniti(cartellaProgramma_);
    if (!parametri.avviso.isEmpty())
        avvisa(finestra_, parametri.avviso);
    const auto listino = caricaListinoPrezzi(cartellaProgramma_);
    if (!listino.avviso.isEmpty())
        avvisa(finestra_, listino.avviso);
    documento_.nuovo(parametriNuovoComputo(parametri.valori, datiAziendaUtente()), listino.valori,
                     dataOdierna().toStdString());
    // No lock and not read-only; the empty path clears the fingerprint.
    impostaAccesso({}, QString());
    // A default name in the program's folder; Provenienza::Nuovo keeps it out of the recent list
    // and of the dialogs' starting path.
    impostaFileCorrente(cartellaProgramma_ + QLatin1Char('/') + daTesto(NomeFileNuovo), Provenienza::Nuovo);
}

bool SessioneFile::puoAbbandonare() {
    // Texts still being typed are recorded first, so they count as changes.
    registraTesti_();
    if (!documento_.modificato())
        return true;
    switch (chiedi(finestra_, QStringLiteral("Il computo è stato modificato. Salvare le modifiche?"),
                   Scelte::SiNoAnnulla)) {
    case Risposta::Si:
        // A cancelled save-as dialog or a failed write returns false, and the caller keeps the
        // current estimate.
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
    // The dialog starts from the last file opened or saved.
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
    // Only a failed open forgets the entry: one refused, or cancelled at the lock question, leaves
    // it in the list.
    if (!puoAbbandonare() || apriFile(percorso) != Apertura::Fallita)
        return;
    dimenticaFileRecente(percorso);
    emit fileRecentiCambiati();
}

// A file saved before the program made quotes takes today's price list.
Prezzi SessioneFile::listino() {
    const auto caricato = caricaListinoPrezzi(cartellaProgramma_);
    if (!caricato.avviso.isEmpty())
        avvisa(finestra_, caricato.avviso);
    return caricato.valori;
}

SessioneFile::Apertura SessioneFile::apriFile(const QString& percorso) {
    // The estimate's own file opened again is held by this very program.
    if (!documento_.file().isEmpty() && QFileInfo(percorso) == QFileInfo(documento_.file()))
        accesso_ = {};
    auto accesso = chiediAccesso(percorso);
    if (!accesso)
        return Apertura::Annullata;
    // The lambda loads the price list only when the file asks for one; on Errore the current
    // estimate is left as it was.
    const auto esito = documento_.apri(percorso, [this] { return listino(); });
    if (const auto* errore = std::get_if<Errore>(&esito)) {
        avvisa(finestra_, daTesto(errore->messaggio) + QStringLiteral("\nIl computo in uso non è stato modificato."));
        return Apertura::Fallita;
    }
    // Calculation problems are told, but the file still counts as opened.
    if (const auto& calcolo = std::get<RisultatoCalcolo>(esito); !calcolo.ok())
        avvisa(finestra_, daTesto(calcolo.messaggio()));
    // The access and the fingerprint change only once the file has opened.
    impostaAccesso(*std::move(accesso), percorso);
    impostaFileCorrente(percorso, Provenienza::Aperto);
    return Apertura::Riuscita;
}

std::optional<SessioneFile::Accesso> SessioneFile::chiediAccesso(const QString& percorso) {
    // Either the lock is taken, or the one holding it is described.
    auto presa = BloccoComputo::prendi(percorso);
    if (auto* blocco = std::get_if<BloccoComputo>(&presa))
        return Accesso{std::move(*blocco)};
    const Detentore& detentore = std::get<Detentore>(presa);
    const QString nome = QFileInfo(percorso).fileName();
    const QString solaLettura = QStringLiteral("Apri in &sola lettura"), annulla = QStringLiteral("&Annulla");
    // A lock older than a day: Apri takes it over through sostituisci, the read-only choice opens
    // without a lock, any other answer cancels.
    if (detentore.vecchio) {
        const QStringList risposte{QStringLiteral("&Apri"), solaLettura, annulla};
        const int scelta = scegli(finestra_,
                                  QStringLiteral("«%1» risulta aperto da %2, più di un giorno fa: quel programma "
                                                 "potrebbe essersi chiuso in modo anomalo. Aprirlo?")
                                      .arg(nome, detentore.descrizione()),
                                  risposte);
        if (scelta == 0)
            return Accesso{BloccoComputo::sostituisci(percorso)};
        return scelta == 1 ? std::optional(Accesso{std::nullopt, true}) : std::nullopt;
    }
    // A live holder: 0 opens read-only, 1 opens writable without a lock, 2 cancels.
    const QStringList risposte{solaLettura, QStringLiteral("Apri &comunque"), annulla};
    const int scelta =
        scegli(finestra_, QStringLiteral("«%1» è aperto da %2.").arg(nome, detentore.descrizione()), risposte);
    if (scelta == 2)
        return std::nullopt;
    return Accesso{std::nullopt, scelta == 0};
}

void SessioneFile::impostaAccesso(Accesso accesso, const QString& percorso) {
    accesso_ = std::move(accesso);
    // The fingerprint of the file as it is now, later compared by puoScrivere to see whether
    // someone else saved it.
    impostaImpronta(percorso.isEmpty() ? std::nullopt : improntaFile(percorso));
}

void SessioneFile::impostaImpronta(std::optional<ImprontaFile> impronta) {
    impronta_ = impronta;
    ripristino_->impostaImpronta(std::move(impronta));
}

void SessioneFile::offriCopieAbbandonate() {
    // Each abandoned copy is offered in turn, one question each.
    for (CopiaAbbandonata& copia : copieAbbandonate())
        offri(copia);
}

// A copy that cannot be read is kept aside, never deleted; one not dealt with is offered again at the next start.
void SessioneFile::offri(CopiaAbbandonata& copia) {
    const DatiCopia dati = copia.dati();
    QStringList risposte{QStringLiteral("&Ripristina")};
    // The open-saved choice appears only when the original still exists, so the last answer is
    // always Scarta: index 2 of three, or index 1 of two.
    const bool salvato = !dati.fileOriginale.isEmpty() && QFileInfo::exists(dati.fileOriginale);
    if (salvato)
        risposte << QStringLiteral("&Apri l'ultimo salvato");
    risposte << QStringLiteral("&Scarta");
    // The time the copy was written, in a fixed Italian day-first form.
    const QString quando = QLocale(QLocale::Italian).toString(copia.scritta(), QStringLiteral("dd/MM/yyyy HH:mm"));
    const int scelta = scegli(
        finestra_,
        QStringLiteral("Il computo «%1» non è stato salvato alla chiusura (%2). Ripristinarlo?").arg(dati.nome, quando),
        risposte, false);
    if (scelta == risposte.size() - 1) {
        // Discarding deletes the copy without touching the current estimate.
        copia.elimina();
        return;
    }
    // If the user keeps the current estimate, the copy stays and is offered at the next start.
    if (!puoAbbandonare())
        return;
    if (scelta == 1) {
        // The copy goes only when the saved file has opened.
        if (apriFile(dati.fileOriginale) == Apertura::Riuscita)
            copia.elimina();
        return;
    }
    // The copy is loaded but keeps the original file as its file.
    const auto esito = documento_.riprendi(copia.percorso(), dati.fileOriginale, [this] { return listino(); });
    if (const auto* errore = std::get_if<Errore>(&esito)) {
        // mettiDaParte gives the folder it moved the copy to, or nothing if it stayed in the
        // restore folder; the message names either.
        const auto cartella = copia.mettiDaParte();
        avvisa(finestra_, QStringLiteral("La copia di ripristino del computo «%1» non può essere letta: %2.\n%3")
                              .arg(dati.nome, daTesto(errore->messaggio),
                                   cartella ? QStringLiteral("È stata messa da parte nella cartella %1.")
                                                  .arg(QDir::toNativeSeparators(*cartella))
                                            : QStringLiteral("È rimasta nella cartella %1.")
                                                  .arg(QDir::toNativeSeparators(cartellaRipristino()))));
        return;
    }
    if (const auto& calcolo = std::get<RisultatoCalcolo>(esito); !calcolo.ok())
        avvisa(finestra_, daTesto(calcolo.messaggio()));
    // A copy of a never-saved estimate becomes a new estimate again.
    if (dati.fileOriginale.isEmpty()) {
        impostaAccesso({}, QString());
        impostaFileCorrente(cartellaProgramma_ + QLatin1Char('/') + daTesto(NomeFileNuovo), Provenienza::Nuovo);
    } else {
        // The lock is taken without asking; if someone holds it, the estimate is read-only, so
        // salva turns to save as.
        auto presa = BloccoComputo::prendi(dati.fileOriginale);
        if (auto* blocco = std::get_if<BloccoComputo>(&presa)) {
            accesso_ = {std::move(*blocco)};
        } else {
            accesso_ = {std::nullopt, true};
            avvisa(finestra_,
                   QStringLiteral("«%1» è aperto da %2: il computo ripristinato si può salvare con un altro "
                                  "nome.")
                       .arg(QFileInfo(dati.fileOriginale).fileName(), std::get<Detentore>(presa).descrizione()));
        }
        // The fingerprint stored with the copy, so a save still notices changes made to the
        // original since then.
        impostaImpronta(dati.impronta);
        impostaFileCorrente(dati.fileOriginale, Provenienza::Aperto);
    }
    // The restored changes have their own copy before the old one goes.
    ripristino_->scriviOra();
    // Deleted only after the restored changes have been written to a new copy.
    copia.elimina();
}

// An estimate opened only to read is saved under another name.
bool SessioneFile::salva() {
    // With no file, or one opened read-only, the user picks a name.
    if (documento_.file().isEmpty() || accesso_.solaLettura)
        return salvaConNome();
    registraTesti_();
    return salvaFile(documento_.file());
}

bool SessioneFile::salvaConNome() {
    registraTesti_();
    const QString percorso = scegliFileComputo(finestra_, DialogoFile::Salva, percorsoCorrente_);
    // An empty path is a cancelled dialog.
    return !percorso.isEmpty() && salvaFile(percorso);
}

// The previous file stays whole until the new one is completely written.
bool SessioneFile::salvaFile(const QString& percorso) {
    // The bytes are built first; the user may stop over the characters the file cannot hold.
    const FileComputoScritto file = documento_.daSalvare();
    if (!confermaCaratteriPersi(finestra_, file.persi, QStringLiteral("computo")))
        return false;
    std::optional<BloccoComputo> bloccoNuovo;
    // For a path not yet locked, puoScrivere hands back a new lock.
    if (!puoScrivere(percorso, bloccoNuovo))
        return false;
    // The previous version is copied before writing; its failure reason is told only once the save
    // has succeeded.
    const auto precedente = copiaVersionePrecedente(percorso);
    // On failure the access and fingerprint stay as they were and any new lock is dropped.
    if (const auto motivo = scriviFileIntero(percorso, file.bytes)) {
        avvisa(finestra_, QStringLiteral("Impossibile salvare il computo nel file %1: %2.\nNessun file è stato "
                                         "modificato.")
                              .arg(QDir::toNativeSeparators(percorso), *motivo));
        return false;
    }
    documento_.salvato(percorso);
    // A new lock replaces the old access, clearing the read-only flag.
    if (bloccoNuovo)
        accesso_ = {std::move(bloccoNuovo)};
    // Refreshed so this program's own write is not later taken for another program's.
    impostaImpronta(improntaFile(percorso));
    impostaFileCorrente(percorso, Provenienza::Salvato);
    if (precedente)
        avvisa(finestra_, QStringLiteral("Il computo è stato salvato, ma la versione precedente non è stata conservata "
                                         "in %1: %2.")
                              .arg(QDir::toNativeSeparators(fileVersionePrecedente(percorso)), *precedente));
    return true;
}

bool SessioneFile::puoScrivere(const QString& percorso, std::optional<BloccoComputo>& bloccoNuovo) {
    const bool proprio = !documento_.file().isEmpty() && QFileInfo(percorso) == QFileInfo(documento_.file());
    // A lock is needed for another path, or for the own file opened read-only with no lock; a file
    // opened writable without a lock is written without taking one.
    if (!proprio || (!accesso_.blocco && accesso_.solaLettura)) {
        auto presa = BloccoComputo::prendi(percorso);
        if (const auto* detentore = std::get_if<Detentore>(&presa)) {
            avvisa(finestra_, QStringLiteral("«%1» è aperto da %2: il computo non è stato salvato. Si può salvare con "
                                             "un altro nome.")
                                  .arg(QFileInfo(percorso).fileName(), detentore->descrizione()));
            return false;
        }
        bloccoNuovo = std::move(std::get<BloccoComputo>(presa));
    }
    // Another program, or another user who opened the file all the same, may have saved it since.
    if (proprio && impronta_ && improntaFile(percorso) != impronta_ &&
        chiedi(finestra_,
               QStringLiteral("Il file «%1» è stato modificato da un altro programma dopo che è stato aperto. "
                              "Sostituirlo con questo computo?")
                   .arg(QFileInfo(percorso).fileName()),
               Scelte::SiNo, Risposta::No) != Risposta::Si)
        return false;
    return true;
}

void SessioneFile::apriVersionePrecedente() {
    registraTesti_();
    const QString file = documento_.file();
    const QString precedente = fileVersionePrecedente(file);
    // The previous version exists only for a file that was saved over with it kept.
    if (file.isEmpty() || !QFileInfo::exists(precedente)) {
        avvisa(finestra_, QStringLiteral("Il computo non ha una versione precedente: si conserva a ogni salvataggio "
                                         "sopra un file, se non è stato escluso in «Dati azienda»."));
        return;
    }
    // Saving now would put this very file in place of the previous version: the unsaved changes are given up.
    if (documento_.modificato() &&
        chiedi(finestra_,
               QStringLiteral("Le modifiche non salvate andranno perse. Ripristinare la versione "
                              "precedente del computo?"),
               Scelte::SiNo, Risposta::No) != Risposta::Si)
        return;
    // The previous version is loaded under the current file's name, so a save writes over that
    // file.
    const auto esito = documento_.riprendi(precedente, file, [this] { return listino(); });
    if (const auto* errore = std::get_if<Errore>(&esito)) {
        avvisa(finestra_, daTesto(errore->messaggio) + QStringLiteral("\nIl computo in uso non è stato modificato."));
        return;
    }
    if (const auto& calcolo = std::get<RisultatoCalcolo>(esito); !calcolo.ok())
        avvisa(finestra_, daTesto(calcolo.messaggio()));
    // The access and fingerprint of the current file are kept.
    impostaFileCorrente(file, Provenienza::Aperto);
}

void SessioneFile::impostaFileCorrente(const QString& percorso, Provenienza provenienza) {
    // An opened and a saved file have different title forms.
    titolo_ = provenienza == Provenienza::Aperto ? titoloFinestraAperto(percorso) : titoloFinestraSalvato(percorso);
    mostraTitolo();
    // New estimates enter neither the dialogs' starting path nor the recent list.
    if (provenienza == Provenienza::Nuovo)
        return;
    percorsoCorrente_ = percorso;
    // ricordaFileRecente tells whether the list changed, so the menu is rebuilt only then.
    if (ricordaFileRecente(percorso))
        emit fileRecentiCambiati();
}

} // namespace quintavo
