// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/file_su_disco.h"
#include "fixtures.h"
#include "formats/file_computo.h"
#include "forms/dialogs/form_parametri.h"
#include "forms/dialogs/form_prezzi.h"

#include <QFileInfo>
#include <QPushButton>
#include <set>
#include <string>

namespace quintavo {
namespace {

using test::circolare;
using test::lasciaScorrereEventi;
using test::rettangolare;

const QString DomandaModifiche = QStringLiteral("Il computo è stato modificato. Salvare le modifiche?");

class ModificheNonSalvate : public test::FinestraPrincipale {
protected:
    // The estimate file written by another estimate of two sections, to open or to be replaced.
    QByteArray scriviAltroComputo(const char* nome) {
        auto altro = std::make_unique<Computo>();
        altro->Data = "01/02/2026";
        altro->NumTronchi = 2;
        altro->Tronchi[1] = rettangolare(400, 200, 1, "B", "N");
        altro->Tronchi[2] = circolare(200, 2, "N", "N");
        const QByteArray bytes = QByteArray::fromStdString(test::fileSenzaPrezzi(*altro, programma().costanti));
        cartella.scrivi(nome, bytes);
        return bytes;
    }

    void modificaLunghezza(int tronco, double lunghezza) {
        ASSERT_TRUE(
            documento().iniziaRiga(QStringLiteral("Modifica"), [&](Computo& c) { return iniziaModifica(c, tronco); }));
        comeFinestraSecondaria(
            [&] {
                documento().confermaRiga([&](Computo& c) {
                    c.Tronchi[c.Indice].Lunghezza = lunghezza;
                    c.Esito = EsitoOK;
                });
            },
            [&] { documento().concludiRiga(); });
    }

    // The parameters dialog, Peso8 typed as given (nullptr: no box touched), then OK.
    void parametriConOK(const char* peso8) {
        esegui("mnuParamentri");
        lasciaScorrereEventi();
        Form_Parametri* dialogo = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<Form_Parametri*>(w))
                dialogo = d;
        ASSERT_NE(dialogo, nullptr);
        if (peso8)
            dialogo->findChild<QLineEdit*>("Text_Peso8")->setText(QString::fromUtf8(peso8));
        dialogo->findChild<QPushButton*>("Command_OK")->click();
        lasciaScorrereEventi();
    }

    // The prices dialog, the sheet price of 6/10 typed as given (nullptr: no box touched), then OK.
    void prezziConOK(const char* lamiera6) {
        esegui("mnuPreventivoPrezzi");
        lasciaScorrereEventi();
        Form_Prezzi* dialogo = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<Form_Prezzi*>(w); d && d->isVisible())
                dialogo = d;
        ASSERT_NE(dialogo, nullptr);
        if (lamiera6)
            dialogo->findChild<QLineEdit*>("Text_Lamiera6")->setText(QString::fromUtf8(lamiera6));
        dialogo->findChild<QPushButton*>("Command_OK")->click();
        lasciaScorrereEventi();
    }

    // Whether "Apri" asks first; the question is answered "Annulla" and the open dialog cancelled, so the estimate
    // stays as it is for the next step.
    bool apriChiede() {
        domande.clear();
        risposteDomande = {Risposta::Annulla};
        esegui("mnuFileApri");
        risposteDomande.clear();
        return domande == QStringList{DomandaModifiche};
    }
};

// Each change the user can make sets the changed state; what leaves the estimate as its file holds it does not.
TEST_F(ModificheNonSalvate, WhatSetsAndWhatClearsTheChangedState) {
    const std::pair<const char*, std::function<void()>> casi[] = {
        {"nothing", [] {}},
        {"client typed", [this] { QTest::keyClicks(casella("Text_Cliente"), "Rossi"); }},
        {"client typed and erased",
         [this] {
             QTest::keyClicks(casella("Text_Cliente"), "R");
             QTest::keyClick(casella("Text_Cliente"), Qt::Key_Backspace);
         }},
        {"site typed", [this] { QTest::keyClicks(casella("Text_Cantiere"), "Ospedale"); }},
        {"percentage typed",
         [this] {
             casella("Text_Percentuale")->selectAll();
             QTest::keyClicks(casella("Text_Percentuale"), "2,5");
         }},
        {"section added", [this] { aggiungiTronco(rettangolare(800, 300, 2, "F", "S")); }},
        {"section modified", [this] { modificaLunghezza(1, 4.5); }},
        {"section modified to the same values", [this] { modificaLunghezza(1, 1.5); }},
        {"section deleted", [this] { esegui("mnuTroncoElimina"); }},
        {"editor cancelled",
         [this] {
             ASSERT_TRUE(
                 documento().iniziaRiga(QStringLiteral("Aggiungi"), [](Computo& c) { return iniziaAggiunta(c, "R"); }));
             comeFinestraSecondaria([&] { documento().annullaRiga(); }, [&] { documento().concludiRiga(); });
         }},
        {"parameters changed with OK", [this] { parametriConOK("6.5"); }},
        {"parameters OK without a change", [this] { parametriConOK(nullptr); }},
        {"prices changed with OK", [this] { prezziConOK("2,35"); }},
        {"prices OK without a change", [this] { prezziConOK(nullptr); }},
    };
    const std::set<std::string> cambiano = {
        "prices changed with OK", "client typed",     "site typed",      "percentage typed",
        "section added",          "section modified", "section deleted", "parameters changed with OK"};
    for (const auto& [nome, azione] : casi) {
        SCOPED_TRACE(nome);
        esegui("munFileNuovo");
        aggiungiTronco(rettangolare(500, 300, 1.5, "B", "N"));
        QFile::remove(inCartella("stima.qtv"));
        salvaConNome(inCartella("stima.qtv"));
        ASSERT_FALSE(apriChiede()) << "saving clears it";
        azione();
        EXPECT_EQ(apriChiede(), cambiano.contains(nome));
        apri(inCartella("stima.qtv"));
        EXPECT_FALSE(apriChiede()) << "reopening clears it";
    }
    EXPECT_TRUE(messaggi.isEmpty()) << messaggi.join('\n').toStdString();
}

enum class Comando { Nuovo, Apri, Esci, Chiusura };

struct CasoComando {
    std::string nome;
    Comando comando;
    bool modificato;
    Risposta risposta;
    bool salvataggioAnnullato = false; // "Sì" on an estimate with no file, whose save dialog is then cancelled
};

class ComandoCheAbbandona : public ModificheNonSalvate, public ::testing::WithParamInterface<CasoComando> {
protected:
    // Runs the command; true when it went on (the estimate was replaced or the window closed).
    bool prova(const CasoComando& caso) {
        switch (caso.comando) {
        case Comando::Nuovo:
            esegui("munFileNuovo");
            return programma().computo.NumTronchi == 0;
        case Comando::Apri:
            if (caso.salvataggioAnnullato)
                risposte << QString();
            risposte << inCartella("altro.qtv");
            esegui("mnuFileApri");
            return programma().computo.NomeFile == "altro.qtv";
        case Comando::Esci:
            esegui("mnuFileEsci");
            return !finestra->isVisible();
        case Comando::Chiusura:
            return finestra->close();
        }
        return false;
    }
};

// "Sì" saves first, as "Salva" does; "No" goes on as if nothing had changed; "Annulla" leaves everything as it
// was, and so does a "Sì" whose save does not happen. Nothing changed: no question at all.
TEST_P(ComandoCheAbbandona, AsksOnlyWhenThereIsSomethingToLose) {
    const CasoComando& caso = GetParam();
    scriviAltroComputo("altro.qtv");
    aggiungiTronco(rettangolare(500, 300, 1.5, "B", "N"));
    if (!caso.salvataggioAnnullato)
        salvaConNome(inCartella("stima.qtv"));
    const QByteArray salvato = test::contenutoFile(inCartella("stima.qtv"));
    if (caso.modificato)
        aggiungiTronco(circolare(250, 2.5, "N", "S"));
    const int tronchi = programma().computo.NumTronchi;
    dialoghi.clear();
    risposteDomande = {caso.risposta};

    const bool proseguito = prova(caso);

    EXPECT_EQ(domande, caso.modificato ? QStringList{DomandaModifiche} : QStringList{});
    const bool salva = caso.modificato && caso.risposta == Risposta::Si;
    const bool fermato = caso.modificato && (caso.risposta == Risposta::Annulla || caso.salvataggioAnnullato);
    EXPECT_EQ(proseguito, !fermato);
    if (caso.salvataggioAnnullato) {
        EXPECT_EQ(dialoghi, std::vector<DialogoFile>{DialogoFile::Salva});
        EXPECT_FALSE(QFileInfo::exists(inCartella("stima.qtv")));
    } else if (salva) {
        Computo letto;
        Costanti costanti;
        ASSERT_EQ(test::caricaSoloComputo(percorsoFile(inCartella("stima.qtv")), letto, costanti), std::nullopt);
        EXPECT_EQ(letto.NumTronchi, 2) << "saved with the new section";
    } else {
        EXPECT_EQ(test::contenutoFile(inCartella("stima.qtv")), salvato);
    }
    if (fermato) {
        EXPECT_EQ(programma().computo.NumTronchi, tronchi);
        EXPECT_TRUE(finestra->isVisible());
    }
    EXPECT_TRUE(messaggi.isEmpty()) << messaggi.join('\n').toStdString();
}

std::vector<CasoComando> casiComandi() {
    const std::pair<const char*, Comando> comandi[] = {
        {"Nuovo", Comando::Nuovo}, {"Apri", Comando::Apri}, {"Esci", Comando::Esci}, {"Chiusura", Comando::Chiusura}};
    const std::pair<const char*, Risposta> risposte[] = {
        {"Si", Risposta::Si}, {"No", Risposta::No}, {"Annulla", Risposta::Annulla}};
    std::vector<CasoComando> casi;
    for (const auto& [comando, quale] : comandi) {
        casi.push_back({std::string(comando) + "NonModificato", quale, false, Risposta::Annulla});
        for (const auto& [risposta, cosa] : risposte)
            casi.push_back({std::string(comando) + "Modificato" + risposta, quale, true, cosa});
        casi.push_back({std::string(comando) + "SiConSalvataggioAnnullato", quale, true, Risposta::Si, true});
    }
    return casi;
}

INSTANTIATE_TEST_SUITE_P(Casi, ComandoCheAbbandona, ::testing::ValuesIn(casiComandi()),
                         [](const auto& info) { return info.param.nome; });

// A save that fails keeps the estimate too: the user has been told, and nothing is discarded.
TEST_F(ModificheNonSalvate, ASaveThatFailsStopsTheCommand) {
    aggiungiTronco(rettangolare(500, 300, 1.5, "B", "N"));
    risposteDomande = {Risposta::Si};
    risposte << inCartella("manca/stima.qtv");
    esegui("munFileNuovo");
    EXPECT_EQ(messaggi.size(), 1);
    EXPECT_EQ(programma().computo.NumTronchi, 1);
}

struct CasoSostituzione {
    const char* nome;
    const char* comando;
    const char* esistente;
};

class FileEsistente : public ModificheNonSalvate, public ::testing::WithParamInterface<CasoSostituzione> {};

// A name typed without its extension names an existing file once the extension is added: the question is asked
// about that file; "No" brings the dialog back on it and leaves the file byte for byte, "Sì" replaces it.
TEST_P(FileEsistente, IsReplacedOnlyWhenTheUserSaysSo) {
    const CasoSostituzione& caso = GetParam();
    const QByteArray vecchio = scriviAltroComputo(caso.esistente);
    aggiungiTronco(rettangolare(500, 300, 1.5, "B", "N"));
    const QString domanda = QStringLiteral("Il file %1 esiste già. Sostituirlo?").arg(caso.esistente);

    risposte << inCartella("Computo Rossi");
    risposteDomande = {Risposta::No};
    esegui(caso.comando);
    EXPECT_EQ(domande, QStringList{domanda});
    ASSERT_EQ(percorsiIniziali.size(), 2) << "the dialog comes back";
    EXPECT_EQ(percorsiIniziali[1], inCartella(caso.esistente));
    EXPECT_EQ(test::contenutoFile(inCartella(caso.esistente)), vecchio);
    EXPECT_EQ(QDir(cartella.path()).entryList(QDir::Files).size(), 3) << "nothing else written";

    domande.clear();
    risposte << inCartella("Computo Rossi");
    risposteDomande = {Risposta::Si};
    esegui(caso.comando);
    EXPECT_EQ(domande, QStringList{domanda});
    EXPECT_NE(test::contenutoFile(inCartella(caso.esistente)), vecchio);
    EXPECT_TRUE(messaggi.isEmpty()) << messaggi.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Casi, FileEsistente,
                         ::testing::Values(CasoSostituzione{"SalvaConNome", "mnuFileSalvaconnome", "Computo Rossi.qtv"},
                                           CasoSostituzione{"EsportaCsv", "mnuFileEsportaCSV", "Computo Rossi.csv"},
                                           CasoSostituzione{"EsportaExcel", "mnuFileEsportaExcel",
                                                            "Computo Rossi.xlsx"}),
                         [](const auto& info) { return std::string(info.param.nome); });

// Characters windows-1252 cannot hold are named before the save; "No" writes nothing, "Sì" writes them as "?".
// Accented Western letters and the euro sign are in the code page and go without a question.
TEST_F(ModificheNonSalvate, CharactersTheFileCannotHoldAreAskedAbout) {
    aggiungiTronco(rettangolare(500, 300, 1.5, "B", "N"));
    casella("Text_Cliente")->setText("Cantiere Łódź");
    casella("Text_Cantiere")->setText("Società € 5");
    const QString titolo = finestra->windowTitle();

    risposteDomande = {Risposta::No};
    salvaConNome(inCartella("stima.qtv"));
    EXPECT_EQ(domande, QStringList{"I caratteri «Ł» «ź» non possono essere salvati nel file computo e diventerebbero "
                                   "«?». Salvare comunque?"});
    EXPECT_FALSE(QFileInfo::exists(inCartella("stima.qtv")));
    EXPECT_EQ(finestra->windowTitle(), titolo);

    risposteDomande = {Risposta::Si};
    salvaConNome(inCartella("stima.qtv"));
    EXPECT_TRUE(test::contenutoFile(inCartella("stima.qtv"))
                    .contains("\"Cantiere ?\xF3"
                              "d?\",\"Societ\xE0 \x80 5\""));

    domande.clear();
    casella("Text_Cliente")->setText("Rossi");
    esegui("mnuFileSalva");
    EXPECT_TRUE(domande.isEmpty());
    EXPECT_TRUE(messaggi.isEmpty()) << messaggi.join('\n').toStdString();
}

} // namespace
} // namespace quintavo
