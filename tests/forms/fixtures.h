// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "computation/elabora.h"
#include "core/fixtures.h"
#include "desktop/cartelle.h"
#include "forms/documento/documento_computo.h"
#include "forms/main_window/quintavo.h"
#include "forms/main_window/riga_tronco.h"
#include "forms/widgets/file_dialogs.h"
#include "forms/widgets/grid.h"
#include "forms/widgets/messages.h"
#include "forms/widgets/secondary_window.h"
#include "operations/operazioni.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <vector>

namespace quintavo::test {

// The whole content of a file; empty when it cannot be read.
inline QByteArray contenutoFile(const QString& percorso) {
    QFile file(percorso);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The grid's row of section n, its cells joined by tabs.
inline QString testoRigaTronco(int n, const Tronco& tronco) {
    QStringList celle;
    for (std::size_t colonna = 0; colonna < ColonneElenco.size(); ++colonna)
        celle << testoCellaTronco(n, tronco, static_cast<ColonnaElenco>(colonna));
    return celle.join(QLatin1Char('\t'));
}

// Lets queued calls, activations and deferred deletions run, as the event loop would between two user actions.
inline void lasciaScorrereEventi() {
    for (int giro = 0; giro < 3; ++giro) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

// A folder with copies of the delivered parameter files, standing for the program's folder.
class CartellaProgramma {
public:
    CartellaProgramma() {
        for (const char* nome : {"COSTANTI.INI", "RIPRISTINA COSTANTI.INI"})
            QFile::copy(QDir(QStringLiteral(QUINTAVO_TEST_RESOURCES)).filePath(QString::fromUtf8(nome)),
                        percorso(nome));
    }
    QString path() const { return dir_.path(); }
    QString percorso(const char* nome) const { return dir_.filePath(QString::fromUtf8(nome)); }
    void scrivi(const char* nome, const QByteArray& contenuto) const {
        QFile file(percorso(nome));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(contenuto);
    }
    void rimuovi(const char* nome) const { QFile::remove(percorso(nome)); }

private:
    QTemporaryDir dir_;
};

// Each case starts from a blank document, with the main window shown and active, messages collected instead of
// shown, and the questions and file dialogs answered from lists (an exhausted list answers no, or cancels).
class FinestraPrincipale : public ::testing::Test {
protected:
    void SetUp() override {
        // A case that starts again puts its window away with the document it shows.
        finestra.reset();
        documento_ = std::make_unique<DocumentoComputo>();
        cartellaRunUtente_ = cartellaConfigurazioneUtente();
        setUserConfigFolder(configurazioneUtente_.filePath(QStringLiteral("Quintavo")));
        setMessageSink([this](QWidget*, const QString& testo) { messaggi.push_back(testo); });
        setQuestionSink([this](QWidget*, const QString& domanda) {
            domande.push_back(domanda);
            return risposteDomande.isEmpty() ? Risposta::No : risposteDomande.takeFirst();
        });
        setFileChooser([this](QWidget*, DialogoFile dialogo, const QString& percorsoIniziale) {
            dialoghi.push_back(dialogo);
            percorsiIniziali.push_back(percorsoIniziale);
            return risposte.isEmpty() ? QString() : risposte.takeFirst();
        });
        preparaCartella();
        apriFinestra();
    }

    void TearDown() override {
        finestra.reset();
        setUserConfigFolder(cartellaRunUtente_);
        setMessageSink({});
        setQuestionSink({});
        setFileChooser({});
    }

    // Cases that need other parameter files change the folder here, before the window starts.
    virtual void preparaCartella() {}

    void apriFinestra() {
        finestra = std::make_unique<Quintavo>(*documento_, cartella.path());
        finestra->show();
        finestra->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(finestra.get()));
        lasciaScorrereEventi();
    }

    template <class T> T* trova(const char* nome) const {
        T* oggetto = finestra->findChild<T*>(QString::fromUtf8(nome));
        EXPECT_NE(oggetto, nullptr) << nome;
        return oggetto;
    }
    QString inCartella(const char* nome) const { return cartella.percorso(nome); }
    // The file commands, with the name the user would pick in the dialog.
    void salvaConNome(const QString& percorso) {
        risposte << percorso;
        esegui("mnuFileSalvaconnome");
    }
    void apri(const QString& percorso) {
        risposte << percorso;
        esegui("mnuFileApri");
    }

    QAction* voce(const char* nome) const { return trova<QAction>(nome); }
    QLineEdit* casella(const char* nome) const { return trova<QLineEdit>(nome); }
    QString testo(const char* nomeCasella) const { return casella(nomeCasella)->text(); }
    Grid* griglia() const { return trova<Grid>("Fg_Tronchi"); }
    void esegui(const char* nomeVoce) const { voce(nomeVoce)->trigger(); }

    // What a window of the program does that changes the estimate and closes: it is opened by the rule for
    // secondary windows, does its work, closes and finishes the work after closing, as a section editor runs
    // the computation after its closing steps.
    void comeFinestraSecondaria(const std::function<void()>& primaDellaChiusura,
                                const std::function<void()>& dopoLaChiusura = {}) {
        auto* altra = new QDialog;
        apriFinestraSecondaria(finestra.get(), altra, AllaChiusura::AbilitaEPortaDavanti);
        primaDellaChiusura();
        altra->close();
        if (dopoLaChiusura)
            dopoLaChiusura();
        lasciaScorrereEventi();
    }

    DocumentoComputo& documento() const { return *documento_; }
    const Programma& programma() const { return documento_->programma(); }
    // The parameter set in force, with the defaults of slot 0, the percentage and the company text.
    FileParametri parametriInUso() const { return parametriDi(programma().costanti, programma().computo); }
    // A change made to the estimate behind the windows' back, as one step of its history: what a file written
    // elsewhere could hold.
    void cambia(const std::function<void(Programma&)>& cambio) const {
        documento().esegui(QStringLiteral("Prova"), cambio);
    }

    // Adds a section as the section editors do: begin add, the fields, OK, closing steps and computation.
    void aggiungiTronco(const Tronco& tronco) {
        ASSERT_TRUE(documento().iniziaRiga(QStringLiteral("Aggiungi"),
                                           [&](Computo& c) { return iniziaAggiunta(c, *tronco.Tipo); }));
        comeFinestraSecondaria([&] { documento().confermaRiga([&](Computo& c) { confermaTronco(c, tronco); }); },
                               [&] { documento().concludiRiga(); });
    }

    // The eight commands that follow the number of sections.
    std::vector<bool> statoComandiTronchi() const {
        std::vector<bool> stato;
        for (const char* nome : {"Command_Modifica", "Command_Elimina"})
            stato.push_back(trova<QWidget>(nome)->isEnabled());
        for (const char* nome : {"mnuTroncoElimina", "mnuTroncoModifica", "mnuFileStampa", "mnuFileSalva",
                                 "mnuFileSalvaconnome", "mnuTroncoInserisci"})
            stato.push_back(voce(nome)->isEnabled());
        return stato;
    }

    CartellaProgramma cartella;
    std::unique_ptr<DocumentoComputo> documento_; // outlives the window that shows it
    std::unique_ptr<Quintavo> finestra;
    QStringList messaggi;
    QStringList domande;
    QList<Risposta> risposteDomande; // an exhausted list answers "No"
    QStringList risposte;
    std::vector<DialogoFile> dialoghi;
    QStringList percorsiIniziali; // where each file dialog started

private:
    QTemporaryDir configurazioneUtente_; // the user's configuration folder of the case: no recent estimates yet
    QString cartellaRunUtente_;
};

} // namespace quintavo::test
