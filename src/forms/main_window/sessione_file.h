// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <QObject>
#include <QString>
#include <string>

class QWidget;

namespace quintavo {

// The estimate's place on disk, as the main window keeps it: the file the dialogs returned last, whether the
// estimate in memory is the one stored there, its bytes as last opened, saved or started (what differs from them is
// unsaved work), the window's title and the recent estimates. The file commands run here; the window shows the
// estimate again when one has been replaced.
class SessioneFile : public QObject {
    Q_OBJECT

public:
    // statoAttuale gives the estimate's file as a save would write it now, with the client and the site as they
    // stand in their boxes; leggiIntestazione takes them from the boxes into the estimate before a save.
    SessioneFile(QWidget* finestra, QString cartellaProgramma, std::function<std::string()> statoAttuale,
                 std::function<void()> leggiIntestazione);

    // "&Nuovo", "&Apri", "&Salva", "Sa&lva con nome": each asks what it needs and tells what went wrong. The first
    // two ask first about unsaved changes; the saves return whether the estimate was saved.
    void nuovo();
    void apri();
    bool salva();
    bool salvaConNome();
    // A new estimate at once, as the program starts.
    void iniziaComputoNuovo();
    // An estimate handed to the program (on its command line, by a file manager, by a drop), or chosen in the recent
    // list, which forgets a file that no longer opens.
    void apriFileDato(const QString& percorso);
    void apriRecente(const QString& percorso);

    // Before the estimate is replaced or the program ends: unsaved work is saved, discarded or kept, as the user
    // says. False when the command is to stop.
    bool puoAbbandonare();
    bool modificato() const;

    // The file the dialogs returned last, where the next dialog starts; empty before the first.
    const QString& percorsoCorrente() const { return percorsoCorrente_; }
    // The estimate's own file, or empty when the estimate in memory has none yet.
    QString fileProprio() const { return haFileProprio_ ? percorsoCorrente_ : QString(); }

signals:
    // The estimate in memory has been replaced by a new or an opened one.
    void computoSostituito(bool aperto);
    void fileRecentiCambiati();

private:
    enum class Provenienza { Nuovo, Aperto, Salvato };

    bool apriFile(const QString& percorso);
    bool salvaFile(const QString& percorso);
    // The one place where the current file, the saved state, the title and the recent list change together.
    void impostaFileCorrente(const QString& percorso, Provenienza provenienza, std::string salvato);

    QWidget* finestra_;
    QString cartellaProgramma_;
    std::function<std::string()> statoAttuale_;
    std::function<void()> leggiIntestazione_;
    QString percorsoCorrente_;
    bool haFileProprio_ = false;
    std::string statoSalvato_;
};

} // namespace quintavo
