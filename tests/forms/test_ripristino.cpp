// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/copia_ripristino.h"
#include "fixtures.h"
#include "forms/dialogs/form_dati_azienda.h"
#include "forms/documento/ripristino_automatico.h"

#include <QCheckBox>
#include <QDir>
#include <QPushButton>
#include <QSignalSpy>
#include <QUndoStack>

namespace quintavo::test {
namespace {

QByteArray contenuto(const QString& percorso) {
    QFile file(percorso);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList copieNellaCartella(const QString& sottocartella = {}) {
    return QDir(QDir(cartellaRipristino()).filePath(sottocartella)).entryList({QStringLiteral("*.qtv")}, QDir::Files);
}

class Ripristino : public FinestraPrincipale {
protected:
    void SetUp() override {
        FinestraPrincipale::SetUp();
        setChoiceSink([this](QWidget*, const QString& domanda, const QStringList& risposte) {
            offerte.push_back(domanda);
            scelteOfferte.push_back(risposte);
            return risposte.indexOf(scelta);
        });
    }
    void TearDown() override {
        setChoiceSink({});
        FinestraPrincipale::TearDown();
    }

    RipristinoAutomatico& ripristino() const { return *finestra->findChild<RipristinoAutomatico*>(); }
    QByteArray bytesDelComputo() const { return QByteArray::fromStdString(documento().daSalvare().bytes); }
    void cambiaCliente(const char* cliente) {
        cambia([cliente](Programma& p) { p.computo.Cliente = cliente; });
    }
    // An estimate is saved only with a section in it.
    void aggiungiSezione() {
        Tronco tronco;
        tronco.Tipo = "R", tronco.Larghezza = 500, tronco.Altezza = 300, tronco.Lunghezza = 2;
        tronco.Montaggio = "F", tronco.Isolamento = "N";
        aggiungiTronco(tronco);
    }

    // A copy as a program that ended abnormally leaves it: written, its place given up without removing it.
    QString copiaAbbandonata(const QByteArray& bytes, const QString& fileOriginale,
                             const std::optional<ImprontaFile>& impronta = std::nullopt) {
        PostoRipristino posto;
        EXPECT_EQ(posto.scrivi(bytes.toStdString(), fileOriginale, impronta), std::nullopt);
        return posto.percorsoCopia();
    }

    QString scelta; // the answer the offer is given
    QStringList offerte;
    QList<QStringList> scelteOfferte;
};

// The copy follows the unsaved changes a little after each, and goes when they are saved, discarded or undone.
TEST_F(Ripristino, ACopyKeepsTheUnsavedChangesUntilTheyAreSavedOrGivenUp) {
    QSignalSpy scritte(&ripristino(), &RipristinoAutomatico::copiaScritta);
    aggiungiSezione();
    ASSERT_TRUE(scritte.wait(10000));
    EXPECT_EQ(contenuto(ripristino().posto().percorsoCopia()), bytesDelComputo());

    // Undone back to the state opened, nothing is unsaved.
    documento().storia()->undo();
    EXPECT_TRUE(copieNellaCartella().isEmpty());

    documento().storia()->redo();
    ripristino().scriviOra();
    EXPECT_EQ(copieNellaCartella().size(), 1);
    salvaConNome(inCartella("uffici.qtv"));
    EXPECT_TRUE(copieNellaCartella().isEmpty()) << "saved";

    cambiaCliente("Bianchi");
    ripristino().scriviOra();
    EXPECT_EQ(copieNellaCartella().size(), 1);
    risposteDomande << Risposta::No;
    esegui("munFileNuovo");
    EXPECT_TRUE(copieNellaCartella().isEmpty()) << "new estimate after No";

    cambiaCliente("Verdi");
    ripristino().scriviOra();
    risposteDomande << Risposta::Annulla;
    finestra->close();
    EXPECT_EQ(copieNellaCartella().size(), 1) << "closing cancelled";
    risposteDomande << Risposta::No;
    finestra->close();
    finestra.reset();
    EXPECT_TRUE(copieNellaCartella().isEmpty()) << "closed after No";
}

// At the next start each answer does what it says; a copy not dealt with is offered again.
TEST_F(Ripristino, TheOfferRestoresOpensTheLastSavedOrDiscards) {
    aggiungiSezione();
    cambiaCliente("Uffici Roma");
    salvaConNome(inCartella("Uffici Roma.qtv"));
    const QByteArray salvati = contenuto(inCartella("Uffici Roma.qtv"));
    cambiaCliente("Uffici Roma, secondo piano");
    const QByteArray nonSalvati = bytesDelComputo();
    finestra.reset();
    documento_ = std::make_unique<DocumentoComputo>();
    apriFinestra();

    struct Caso {
        const char* scelta;
        QByteArray computo;
        bool modificato;
    };
    for (const Caso& caso : {Caso{"&Ripristina", nonSalvati, true}, Caso{"&Apri l'ultimo salvato", salvati, false},
                             Caso{"&Scarta", QByteArray(), false}}) {
        SCOPED_TRACE(caso.scelta);
        const QString copia = copiaAbbandonata(nonSalvati, inCartella("Uffici Roma.qtv"));
        const QByteArray nuovo = bytesDelComputo();
        scelta = QString::fromUtf8(caso.scelta);
        offerte.clear();
        finestra->offriCopieAbbandonate();
        ASSERT_EQ(offerte.size(), 1);
        EXPECT_TRUE(
            offerte.front().startsWith(QStringLiteral("Il computo «Uffici Roma» non è stato salvato alla chiusura (")))
            << offerte.front().toStdString();
        EXPECT_TRUE(offerte.front().endsWith(QStringLiteral("). Ripristinarlo?")));
        EXPECT_EQ(scelteOfferte.back(),
                  (QStringList{QStringLiteral("&Ripristina"), QStringLiteral("&Apri l'ultimo salvato"),
                               QStringLiteral("&Scarta")}));
        EXPECT_FALSE(QFile::exists(copia));
        EXPECT_EQ(bytesDelComputo(), caso.computo.isEmpty() ? nuovo : caso.computo);
        EXPECT_EQ(documento().modificato(), caso.modificato);
        EXPECT_EQ(finestra->windowTitle().startsWith(QLatin1Char('*')), caso.modificato);
        if (caso.computo.isEmpty())
            continue;
        EXPECT_EQ(documento().file(), inCartella("Uffici Roma.qtv"));
        // Restored, the changes have a copy of their own at once, and a save writes the user's file.
        EXPECT_EQ(copieNellaCartella().size(), caso.modificato ? 1 : 0);
        esegui("mnuFileSalva");
        EXPECT_EQ(contenuto(inCartella("Uffici Roma.qtv")), caso.computo);
        EXPECT_TRUE(copieNellaCartella().isEmpty());
        // Back to the saved file for the next answer.
        cartella.scrivi("Uffici Roma.qtv", salvati);
    }
}

// The copy's notes keep the file as the program last saved it: restored, a save asks before it replaces what another
// program wrote there since, and only then.
TEST_F(Ripristino, ARestoredEstimateAsksBeforeReplacingAFileChangedSince) {
    const QString file = inCartella("Uffici Roma.qtv");
    aggiungiSezione();
    salvaConNome(file);
    const std::optional<ImprontaFile> salvato = improntaFile(file);
    ASSERT_TRUE(salvato);
    cambiaCliente("Uffici Roma, secondo piano");
    const QByteArray nonSalvati = bytesDelComputo();
    for (const bool cambiato : {false, true}) {
        SCOPED_TRACE(cambiato);
        finestra.reset();
        documento_ = std::make_unique<DocumentoComputo>();
        apriFinestra();
        const QByteArray altro = "scritto da un altro programma";
        if (cambiato)
            cartella.scrivi("Uffici Roma.qtv", altro);
        copiaAbbandonata(nonSalvati, file, salvato);
        scelta = QStringLiteral("&Ripristina");
        finestra->offriCopieAbbandonate();
        domande.clear();
        risposteDomande << Risposta::No;
        esegui("mnuFileSalva");
        EXPECT_EQ(domande.size(), cambiato ? 1 : 0);
        EXPECT_EQ(contenuto(file), cambiato ? altro : nonSalvati);
        risposteDomande.clear();
    }
}

// A copy of an estimate never saved restores as a new one, and offers no saved file; a copy that cannot be read is
// put aside, not deleted; copies of programs still running are theirs.
TEST_F(Ripristino, NewEstimatesDamagedCopiesAndRunningPrograms) {
    cambiaCliente("Senza file");
    const QByteArray nuovo = bytesDelComputo();
    copiaAbbandonata(nuovo, QString());
    scelta = QStringLiteral("&Ripristina");
    finestra->offriCopieAbbandonate();
    ASSERT_EQ(offerte.size(), 1);
    EXPECT_TRUE(offerte.front().startsWith(QStringLiteral("Il computo «Senza Nome» non è stato salvato")));
    EXPECT_EQ(scelteOfferte.front(), (QStringList{QStringLiteral("&Ripristina"), QStringLiteral("&Scarta")}));
    EXPECT_EQ(bytesDelComputo(), nuovo);
    EXPECT_TRUE(documento().file().isEmpty());
    EXPECT_TRUE(documento().modificato());

    const QString danneggiata = copiaAbbandonata("non è un computo", inCartella("rotto.qtv"));
    risposteDomande << Risposta::No;
    finestra->offriCopieAbbandonate();
    ASSERT_EQ(messaggi.size(), 1);
    EXPECT_TRUE(messaggi.front().startsWith(QStringLiteral("La copia di ripristino del computo «rotto» non può essere "
                                                           "letta:")))
        << messaggi.front().toStdString();
    EXPECT_FALSE(QFile::exists(danneggiata));
    EXPECT_EQ(copieNellaCartella(QStringLiteral("danneggiati")).size(), 1);

    // Two places at once, both held: neither is offered, and each keeps its own copy.
    PostoRipristino altro;
    ASSERT_EQ(altro.scrivi("altro", QString()), std::nullopt);
    ripristino().scriviOra();
    offerte.clear();
    finestra->offriCopieAbbandonate();
    EXPECT_TRUE(offerte.isEmpty());
    EXPECT_NE(altro.percorsoCopia(), ripristino().posto().percorsoCopia());
    EXPECT_EQ(contenuto(altro.percorsoCopia()), "altro");
    EXPECT_EQ(contenuto(ripristino().posto().percorsoCopia()), bytesDelComputo());
}

// Each save over a file keeps the file as it was as its .bak; "Ripristina versione precedente" gives it back with its
// changes unsaved, so that "Salva" puts it in place. Turned off in "Dati azienda", saves keep none.
TEST_F(Ripristino, TheBakFileHoldsTheVersionBeforeTheLastSave) {
    const QString file = inCartella("uffici.qtv");
    const QString bak = file + QStringLiteral(".bak");
    aggiungiSezione();
    cambiaCliente("Primo");
    salvaConNome(file);
    const QByteArray primo = contenuto(file);
    EXPECT_FALSE(QFile::exists(bak));
    cambiaCliente("Secondo");
    esegui("mnuFileSalva");
    const QByteArray secondo = contenuto(file);
    EXPECT_EQ(contenuto(bak), primo);

    cambiaCliente("Terzo");
    risposteDomande << Risposta::Si;
    esegui("mnuFileVersionePrecedente");
    EXPECT_EQ(domande.size(), 1);
    EXPECT_EQ(bytesDelComputo(), primo);
    EXPECT_EQ(documento().file(), file);
    EXPECT_TRUE(documento().modificato());
    esegui("mnuFileSalva");
    EXPECT_EQ(contenuto(file), primo);
    EXPECT_EQ(contenuto(bak), secondo);

    Form_DatiAzienda dati(finestra.get());
    auto* conserva = dati.findChild<QCheckBox*>(QStringLiteral("Check_VersionePrecedente"));
    ASSERT_NE(conserva, nullptr);
    EXPECT_TRUE(conserva->isChecked());
    conserva->setChecked(false);
    dati.findChild<QPushButton*>(QStringLiteral("Command_OK"))->click();
    cambiaCliente("Quarto");
    esegui("mnuFileSalva");
    EXPECT_EQ(contenuto(bak), secondo);
    EXPECT_FALSE(Form_DatiAzienda(finestra.get())
                     .findChild<QCheckBox*>(QStringLiteral("Check_VersionePrecedente"))
                     ->isChecked());
}

// The previous version is the old file's own data, kept by a link where the folder allows one: written through a
// symbolic link, the save changes the target and the .bak beside the link still holds the old bytes.
TEST_F(Ripristino, TheBakFileKeepsTheOldBytesWhenTheFileIsASymbolicLink) {
#ifdef Q_OS_WIN
    GTEST_SKIP() << "QFile::link makes a shortcut on Windows, which the program opens as a file of its own";
#endif
    QDir().mkpath(inCartella("archivio"));
    const QString vero = inCartella("archivio/uffici.qtv"), collegamento = inCartella("uffici.qtv");
    aggiungiSezione();
    cambiaCliente("Primo");
    salvaConNome(vero);
    const QByteArray primo = contenuto(vero);
    ASSERT_TRUE(QFile::link(vero, collegamento));
    apri(collegamento);
    cambiaCliente("Secondo");
    esegui("mnuFileSalva");
    EXPECT_EQ(contenuto(collegamento + QStringLiteral(".bak")), primo);
    EXPECT_EQ(contenuto(vero), bytesDelComputo());
    EXPECT_NE(contenuto(vero), primo);
}

} // namespace
} // namespace quintavo::test
