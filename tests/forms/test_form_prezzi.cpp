// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/decimali.h"
#include "computation/preventivo.h"
#include "desktop/cartelle.h"
#include "fixtures.h"
#include "formats/file_computo.h"
#include "forms/dialogs/form_prezzi.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

namespace quintavo {
namespace {

using test::contenutoFile;
using test::lasciaScorrereEventi;
using test::rettangolare;

// 2.35 €/kg for 6/10 and 8/10, 5% off, IVA 22%, nothing else.
Prezzi listinoDiProva() {
    Prezzi p;
    p.Lamiera6 = 23500, p.Lamiera8 = 23500, p.Sconto = 50000;
    p.Condizioni = "Validità 30 giorni";
    return p;
}

// The main window with one section of 6/10 (7.9 kg at 1% supports: 8 kg of supports, 15.9 kg gross).
class DialogoPrezzi : public test::FinestraPrincipale {
protected:
    void SetUp() override {
        test::FinestraPrincipale::SetUp();
        cambia([&](Programma& p) { p.costanti = test::costantiEsempio(); });
        aggiungiTronco(rettangolare(300, 200, 1, "B", "N"));
        ASSERT_EQ(programma().computo.Tronchi[1].Spessore, "6/10");
    }

    void TearDown() override {
        if (Form_Prezzi* d = dialogo())
            d->close();
        lasciaScorrereEventi();
        test::FinestraPrincipale::TearDown();
    }

    static Form_Prezzi* dialogo() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<Form_Prezzi*>(w); d && d->isVisible())
                return d;
        return nullptr;
    }

    Form_Prezzi* apriPrezzi() {
        esegui("mnuPreventivoPrezzi");
        lasciaScorrereEventi();
        Form_Prezzi* d = dialogo();
        EXPECT_NE(d, nullptr);
        EXPECT_FALSE(finestra->isEnabled());
        return d;
    }

    template <class T = QLineEdit> static T* nel(Form_Prezzi* d, const char* nome) {
        T* c = d->findChild<T*>(QString::fromUtf8(nome));
        EXPECT_NE(c, nullptr) << nome;
        return c;
    }

    static void scrivi(Form_Prezzi* d, const char* casella, const QString& testo) { nel(d, casella)->setText(testo); }

    void premi(Form_Prezzi* d, const char* pulsante) {
        QTest::mouseClick(nel<QPushButton>(d, pulsante), Qt::LeftButton);
        lasciaScorrereEventi();
    }

    QString preventivo() const { return testo("Text_Preventivo"); }
};

TEST_F(DialogoPrezzi, OpensWithThePricesInForceAndAnnullaChangesNothing) {
    EXPECT_EQ(preventivo(), "€ 0,00");
    Prezzi inVigore = listinoDiProva();
    inVigore.Superficie = SuperficieIsolamento::Esterna;
    inVigore.Staffaggio = 31250;
    cambia([&](Programma& p) { p.prezzi = inVigore; });

    for (const char* chiusura : {"Command_Annulla", "Esc"}) {
        QPointer<Form_Prezzi> d = apriPrezzi();
        ASSERT_TRUE(d);
        EXPECT_EQ(d->windowTitle(), "Prezzi");
        const std::pair<const char*, const char*> caselle[] = {
            {"Text_Lamiera6", "2,35"},   {"Text_Lamiera20", "0,00"}, {"Text_Staffaggio", "3,125"},
            {"Text_Isolamento", "0,00"}, {"Text_Sconto", "5"},       {"Text_IVA", "22"},
        };
        for (const auto& [nome, atteso] : caselle)
            EXPECT_EQ(nel(d, nome)->text(), atteso) << nome;
        EXPECT_TRUE(nel<QRadioButton>(d, "Option_SuperficieEsterna")->isChecked());
        EXPECT_TRUE(nel<QRadioButton>(d, "Option_SoloFile")->isChecked());
        EXPECT_EQ(nel<QPlainTextEdit>(d, "Text_Condizioni")->toPlainText(), "Validità 30 giorni");

        scrivi(d, "Text_Lamiera6", "9");
        nel<QRadioButton>(d, "Option_SuperficieInterna")->click();
        // Enter goes on typing, it presses no button.
        QTest::keyClick(nel(d, "Text_Lamiera6"), Qt::Key_Return);
        lasciaScorrereEventi();
        ASSERT_EQ(dialogo(), d);
        if (std::string(chiusura) == "Esc") {
            QTest::keyClick(d, Qt::Key_Escape);
            lasciaScorrereEventi();
        } else {
            premi(d, chiusura);
        }
        EXPECT_TRUE(d.isNull());
        EXPECT_TRUE(finestra->isEnabled());
        EXPECT_EQ(programma().prezzi, inVigore);
    }
    EXPECT_TRUE(messaggi.isEmpty()) << messaggi.join('\n').toStdString();
}

// Every box reads a decimal comma as the main window's other boxes do; the quote box follows at once.
TEST_F(DialogoPrezzi, OkStoresEveryValueAndTheMainWindowShowsTheNewQuote) {
    Form_Prezzi* d = apriPrezzi();
    scrivi(d, "Text_Lamiera6", "2,35");
    scrivi(d, "Text_Staffaggio", " 3.1");
    scrivi(d, "Text_Posa", "1,2");
    scrivi(d, "Text_Isolamento", "18,5");
    scrivi(d, "Text_Sconto", "12,5");
    scrivi(d, "Text_IVA", "10");
    nel<QRadioButton>(d, "Option_SuperficieEsterna")->click();
    nel<QPlainTextEdit>(d, "Text_Condizioni")->setPlainText("Validità 30 giorni\n\nPagamento a vista\n\n");
    premi(d, "Command_OK");

    ASSERT_EQ(dialogo(), nullptr);
    EXPECT_TRUE(finestra->isEnabled());
    const Prezzi& p = programma().prezzi;
    EXPECT_EQ(p.Lamiera6, 23500);
    EXPECT_EQ(p.Staffaggio, 31000);
    EXPECT_EQ(p.Posa, 12000);
    EXPECT_EQ(p.Isolamento, 185000);
    EXPECT_EQ(p.Sconto, 125000);
    EXPECT_EQ(p.IVA, 100000);
    EXPECT_EQ(p.Superficie, SuperficieIsolamento::Esterna);
    EXPECT_EQ(p.Condizioni, "Validità 30 giorni\n\nPagamento a vista");
    const auto atteso = calcolaPreventivo(programma().computo, p);
    ASSERT_TRUE(atteso);
    EXPECT_GT(atteso->imponibile.centesimi, 0);
    EXPECT_EQ(preventivo().toStdString(), euroText(atteso->imponibile.centesimi));
    // "Salva solo nel File corrente": the price list beside the program stays as it was.
    EXPECT_FALSE(QFile::exists(inCartella("PREZZI.INI")));
    EXPECT_TRUE(messaggi.isEmpty()) << messaggi.join('\n').toStdString();

    // The supports follow the percentage, and the quote with them.
    casella("Text_Percentuale")->setText("50");
    const auto conMetaStaffaggio = calcolaPreventivo(programma().computo, p);
    EXPECT_EQ(preventivo().toStdString(), euroText(conMetaStaffaggio->imponibile.centesimi));
    EXPECT_GT(conMetaStaffaggio->imponibile.centesimi, atteso->imponibile.centesimi);
}

TEST_F(DialogoPrezzi, ValuesTheListCannotHoldAreRefusedAndTheDialogStaysOpen) {
    const struct {
        const char* casella;
        QString testo;
        QString messaggio;
    } casi[] = {
        {"Text_Lamiera8", "-1",
         "La casella «8/10» del riquadro «Lamiera» deve contenere un numero da 0 a 100000 con al più 4 decimali."},
        {"Text_Posa", "1,23456", "La casella «Posa in opera» del riquadro «Altri prezzi» deve contenere"},
        {"Text_Isolamento", "100001", "La casella «Isolamento» del riquadro «Altri prezzi» deve contenere"},
        {"Text_IVA", "100,5",
         "La casella «IVA» del riquadro «Sconto e IVA» deve contenere un numero da 0 a 100 con al più 4 decimali."},
        {"Text_Condizioni", QString("riga\n").repeated(12) + "tredicesima",
         "Le condizioni possono avere al più 12 righe: ne hanno 13."},
    };
    cambia([&](Programma& p) { p.prezzi = listinoDiProva(); });
    for (const auto& caso : casi) {
        messaggi.clear();
        Form_Prezzi* d = apriPrezzi();
        ASSERT_NE(d, nullptr);
        scrivi(d, "Text_Lamiera6", "7"); // a good change, lost with the bad one
        if (std::string(caso.casella) == "Text_Condizioni")
            nel<QPlainTextEdit>(d, caso.casella)->setPlainText(caso.testo);
        else
            scrivi(d, caso.casella, caso.testo);
        premi(d, "Command_OK");
        EXPECT_EQ(dialogo(), d) << caso.casella;
        ASSERT_EQ(messaggi.size(), 1) << caso.casella;
        EXPECT_TRUE(messaggi[0].startsWith(caso.messaggio)) << messaggi[0].toStdString();
        EXPECT_TRUE(messaggi[0].endsWith("I prezzi non sono stati modificati.")) << messaggi[0].toStdString();
        EXPECT_TRUE(d->findChild<QWidget*>(caso.casella)->hasFocus()) << caso.casella;
        EXPECT_EQ(programma().prezzi, listinoDiProva());
        premi(d, "Command_Annulla");
    }
}

// Every box refuses a text that is no number or goes on after it, naming itself as for a value out of range;
// 0 is a price, a discount and an IVA like any other.
TEST_F(DialogoPrezzi, EveryBoxRefusesWhatIsNoNumber) {
    cambia([&](Programma& p) { p.prezzi = listinoDiProva(); });
    for (const CampoPrezzi& campo : CampiPrezzi) {
        const std::string casella = "Text_" + std::string(campo.nome);
        for (const char* testo : {"abc", "6,28abc", "", "0"}) {
            messaggi.clear();
            Form_Prezzi* d = apriPrezzi();
            ASSERT_NE(d, nullptr);
            scrivi(d, casella.c_str(), QString::fromUtf8(testo));
            premi(d, "Command_OK");
            if (std::string(testo) == "0") {
                EXPECT_EQ(dialogo(), nullptr) << casella;
                EXPECT_EQ(programma().prezzi.*campo.membro, 0) << casella;
                cambia([&](Programma& p) { p.prezzi = listinoDiProva(); });
                continue;
            }
            EXPECT_EQ(dialogo(), d) << casella << " " << testo;
            ASSERT_EQ(messaggi.size(), 1) << casella;
            EXPECT_TRUE(messaggi[0].startsWith("La casella «")) << messaggi[0].toStdString();
            EXPECT_TRUE(messaggi[0].contains("deve contenere un numero da 0 a")) << messaggi[0].toStdString();
            EXPECT_TRUE(d->findChild<QWidget*>(casella.c_str())->hasFocus()) << casella;
            EXPECT_EQ(programma().prezzi, listinoDiProva());
            premi(d, "Command_Annulla");
        }
    }
}

// "Salva come predefiniti" writes PREZZI.INI, in windows-1252; conditions that would lose characters there are
// asked about first, and "No" leaves the dialog open with nothing written or changed.
TEST_F(DialogoPrezzi, SalvaComePredefinitiWritesPrezziIniAfterAskingAboutLostCharacters) {
    Form_Prezzi* d = apriPrezzi();
    scrivi(d, "Text_Lamiera6", "2,35");
    nel<QPlainTextEdit>(d, "Text_Condizioni")->setPlainText("Prezzi in €, validità ≥ 30 giorni");
    nel<QRadioButton>(d, "Option_Predefiniti")->click();
    premi(d, "Command_OK");
    EXPECT_EQ(domande, QStringList{"Il carattere «≥» non può essere salvato nel file PREZZI.INI e diventerebbe «?». "
                                   "Salvare comunque?"});
    EXPECT_EQ(dialogo(), d);
    EXPECT_FALSE(QFile::exists(inCartella("PREZZI.INI")));
    EXPECT_EQ(programma().prezzi, Prezzi{});

    risposteDomande << Risposta::Si;
    premi(d, "Command_OK");
    EXPECT_EQ(dialogo(), nullptr);
    EXPECT_EQ(contenutoFile(inCartella("PREZZI.INI")),
              QByteArray("2.35,0,0,0,0,0\r\n0,0,0,\"I\",0,22\r\n1,\"Prezzi in \x80, validit\xE0 ? 30 giorni\"\r\n"));
    EXPECT_EQ(programma().prezzi.Condizioni, "Prezzi in €, validità ≥ 30 giorni");

    // Texts that the file holds whole are saved without a question.
    domande.clear();
    d = apriPrezzi();
    nel<QPlainTextEdit>(d, "Text_Condizioni")->setPlainText("Prezzi in €, validità 30 giorni");
    nel<QRadioButton>(d, "Option_Predefiniti")->click();
    premi(d, "Command_OK");
    EXPECT_TRUE(domande.isEmpty());
    EXPECT_TRUE(contenutoFile(inCartella("PREZZI.INI")).endsWith("1,\"Prezzi in \x80, validit\xE0 30 giorni\"\r\n"));
    EXPECT_TRUE(messaggi.isEmpty()) << messaggi.join('\n').toStdString();
}

// A new estimate takes its prices from PREZZI.INI; a damaged file is told, with the record and the field, and
// the defaults are used.
TEST_F(DialogoPrezzi, NewEstimatesStartFromPrezziIniOrFromTheDefaultsWhenItIsDamaged) {
    cambia([&](Programma& p) { p.prezzi = listinoDiProva(); });
    cartella.scrivi("PREZZI.INI", "1,2,3,4,5,6\r\n0,0,0,\"E\",0,10\r\n0\r\n");
    esegui("munFileNuovo");
    EXPECT_EQ(programma().prezzi.Lamiera20, 60000);
    EXPECT_EQ(programma().prezzi.IVA, 100000);
    EXPECT_EQ(programma().prezzi.Superficie, SuperficieIsolamento::Esterna);
    EXPECT_TRUE(messaggi.isEmpty()) << messaggi.join('\n').toStdString();

    cartella.scrivi("PREZZI.INI", "1,2,3,4,5,6\r\n0,0,0,\"E\",0,-10\r\n0\r\n");
    esegui("munFileNuovo");
    EXPECT_EQ(programma().prezzi, Prezzi{});
    ASSERT_EQ(messaggi.size(), 1);
    EXPECT_EQ(messaggi[0], "Il file dei prezzi " + QDir::toNativeSeparators(inCartella("PREZZI.INI")) +
                               " non è valido (record 2, campo 6: atteso un numero da 0 a 100 con al più 4 decimali, "
                               "trovato -10).\nVengono usati i prezzi predefiniti: tutti a zero, IVA 22%.");
}

// The prices travel with the estimate: reopened after the price list has changed, the estimate gives the quote it
// was saved with. A file saved before the program made quotes opens with today's price list.
TEST_F(DialogoPrezzi, AnEstimateReopenedAfterThePriceListChangedGivesItsOldQuote) {
    Form_Prezzi* d = apriPrezzi();
    scrivi(d, "Text_Lamiera6", "2,35");
    premi(d, "Command_OK");
    const QString vecchio = preventivo();
    EXPECT_NE(vecchio, "€ 0,00");
    salvaConNome(inCartella("Rossi.qtv"));
    EXPECT_TRUE(contenutoFile(inCartella("Rossi.qtv")).contains("\r\n\"Prezzi\",2.35,0,"));

    cartella.scrivi("PREZZI.INI", "4,4,4,4,4,4\r\n0,0,0,\"I\",0,22\r\n0\r\n");
    esegui("munFileNuovo");
    aggiungiTronco(rettangolare(300, 200, 1, "B", "N"));
    const QString nuovo = preventivo();
    EXPECT_NE(nuovo, vecchio);

    apri(inCartella("Rossi.qtv"));
    EXPECT_EQ(programma().prezzi.Lamiera6, 23500);
    EXPECT_EQ(preventivo(), vecchio);

    // The same estimate written as every file was before the prices: it takes PREZZI.INI.
    QFile senzaPrezzi(inCartella("Vecchio.qtv"));
    ASSERT_TRUE(senzaPrezzi.open(QIODevice::WriteOnly));
    senzaPrezzi.write(QByteArray::fromStdString(test::fileSenzaPrezzi(programma().computo, programma().costanti)));
    senzaPrezzi.close();
    apri(inCartella("Vecchio.qtv"));
    EXPECT_EQ(programma().prezzi.Lamiera6, 40000);
    EXPECT_EQ(preventivo(), nuovo);
    EXPECT_TRUE(messaggi.isEmpty()) << messaggi.join('\n').toStdString();
}

// Beside a read-only program the price list goes to the user's configuration folder, as COSTANTI.INI does, and
// the next estimates start from that copy.
TEST_F(DialogoPrezzi, AReadOnlyProgramFolderSendsThePriceListToTheUsersCopy) {
    // The case's own configuration folder (every window test has one) takes the copy; the program's folder is
    // read-only until the case ends, however it ends.
    struct SolaLettura {
        SolaLettura() {
            setWritableFolderCheck([](const QString&) { return false; });
        }
        ~SolaLettura() { setWritableFolderCheck({}); }
    } solaLettura;

    Form_Prezzi* d = apriPrezzi();
    scrivi(d, "Text_Lamiera8", "3");
    nel<QRadioButton>(d, "Option_Predefiniti")->click();
    premi(d, "Command_OK");
    const QString copia = QDir(cartellaConfigurazioneUtente()).filePath("PREZZI.INI");
    EXPECT_TRUE(contenutoFile(copia).startsWith("0,3,0,0,0,0\r\n"));
    EXPECT_FALSE(QFile::exists(inCartella("PREZZI.INI")));
    ASSERT_EQ(messaggi.size(), 1);
    EXPECT_TRUE(messaggi[0].contains(QDir::toNativeSeparators(copia))) << messaggi[0].toStdString();

    cambia([&](Programma& p) { p.prezzi = Prezzi{}; });
    esegui("munFileNuovo");
    EXPECT_EQ(programma().prezzi.Lamiera8, 30000);
}

} // namespace
} // namespace quintavo
