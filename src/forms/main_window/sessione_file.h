// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "desktop/blocco_computo.h"
#include "desktop/file_su_disco.h"

#include <functional>
#include <optional>
#include <QObject>
#include <QString>

class QWidget;

namespace quintavo {

class CopiaAbbandonata;
class DocumentoComputo;
class RipristinoAutomatico;
struct Prezzi;

// The file commands on the document, as the main window gives them: they ask the user what they need (the file, what
// to do with unsaved work, the characters a file cannot hold), tell what went wrong, and keep the window's title, the
// file the dialogs returned last and the recent estimates.
class SessioneFile : public QObject {
    Q_OBJECT

public:
    // registraTesti takes what is typed in the window's boxes into the estimate, before a save or a question about
    // unsaved work.
    SessioneFile(QWidget* finestra, DocumentoComputo& documento, QString cartellaProgramma,
                 std::function<void()> registraTesti);

    // "&Nuovo", "&Apri", "&Salva", "Sa&lva con nome": each asks what it needs and tells what went wrong. The first
    // two ask first about unsaved changes; the saves return whether the estimate was saved.
    void nuovo();
    void apri();
    bool salva();
    bool salvaConNome();
    // "Ripristina versione precedente": the file as it was before its last save, as the estimate of the file with
    // its changes unsaved, so that "Salva" puts it back.
    void apriVersionePrecedente();
    // A new estimate at once, as the program starts.
    void iniziaComputoNuovo();
    // An estimate handed to the program (on its command line, by a file manager, by a drop), or chosen in the recent
    // list, which forgets a file that no longer opens.
    void apriFileDato(const QString& percorso);
    void apriRecente(const QString& percorso);

    // Offers, one by one, the recovery copies of estimates that a program ending abnormally left unsaved: restored,
    // the estimate opens with its unsaved changes under its own file's name, so that a save writes where the user
    // meant; the last saved file can be opened instead, or the copy discarded.
    void offriCopieAbbandonate();

    // Before the estimate is replaced or the program ends: unsaved work is saved, discarded or kept, as the user
    // says. False when the command is to stop.
    bool puoAbbandonare();

    // The file the dialogs returned last, where the next dialog starts; empty before the first.
    const QString& percorsoCorrente() const { return percorsoCorrente_; }

signals:
    void fileRecentiCambiati();

private:
    enum class Provenienza { Nuovo, Aperto, Salvato };
    enum class Apertura { Riuscita, Annullata, Fallita };
    // How the estimate's file is held: by its lock, or without when another program holds it and the user chose to
    // open it all the same, perhaps only to read.
    struct Accesso {
        std::optional<BloccoComputo> blocco;
        bool solaLettura = false;
    };
    Apertura apriFile(const QString& percorso);
    // The lock of percorso, or what the user chose when another program holds it; nothing when the user cancels.
    std::optional<Accesso> chiediAccesso(const QString& percorso);
    // Before a save: the lock of percorso when the estimate does not hold it yet, and whether the file may be written
    // over; false, with the reason told, when not.
    bool puoScrivere(const QString& percorso, std::optional<BloccoComputo>& bloccoNuovo);
    void impostaAccesso(Accesso accesso, const QString& percorso);
    // What the program found of the estimate's file when it last opened or saved it, to tell whether another program
    // changed the file since.
    void impostaImpronta(std::optional<ImprontaFile> impronta);
    Prezzi listino();
    void offri(CopiaAbbandonata& copia);
    bool salvaFile(const QString& percorso);
    // The one place where the title, the dialogs' file and the recent list change together.
    void impostaFileCorrente(const QString& percorso, Provenienza provenienza);
    void mostraTitolo();

    QWidget* finestra_;
    DocumentoComputo& documento_;
    QString cartellaProgramma_;
    std::function<void()> registraTesti_;
    QString percorsoCorrente_;
    QString titolo_; // without the unsaved mark
    RipristinoAutomatico* ripristino_;
    Accesso accesso_;
    std::optional<ImprontaFile> impronta_;
    bool ripristinoFallito_ = false; // told once
};

} // namespace quintavo
