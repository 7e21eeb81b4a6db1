// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/decimali.h"
#include "computation/preventivo.h"
#include "desktop/cartelle.h"
#include "desktop/dati_azienda_utente.h"
#include "desktop/testi.h"
#include "fixtures.h"
#include "forms/dialogs/form_dati_azienda.h"
#include "forms/dialogs/form_preventivo.h"

#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>

namespace quintavo {
namespace {

using test::lasciaScorrereEventi;
using test::rettangolare;

// The main window with one section of a site; the quote's dialogs opened from the "Preventivo" menu.
class DialoghiPreventivo : public test::FinestraPrincipale {
protected:
    void SetUp() override {
        test::FinestraPrincipale::SetUp();
        cambia([&](Programma& p) { p.costanti = test::costantiEsempio(); });
        trova<QLineEdit>("Text_Cantiere")->setText(QStringLiteral("Mensa Via Po 3"));
        aggiungiTronco(rettangolare(300, 200, 1, "B", "N"));
    }

    // Runs the menu entry and lets pending events run. It then returns the first visible top-level
    // widget of the requested type. If none is found, it records a non-fatal failure naming the
    // entry and returns nullptr, so callers assert on the result before using it.
    template <class Dialogo> Dialogo* apri(const char* voceMenu) {
        esegui(voceMenu);
        lasciaScorrereEventi();
        // The visibility check skips a dialog of the same type that is still alive but hidden from
        // an earlier opening.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<Dialogo*>(w); d && d->isVisible())
                return d;
        ADD_FAILURE() << voceMenu;
        return nullptr;
    }
    Form_Preventivo* apriPreventivo() { return apri<Form_Preventivo>("mnuPreventivoDati"); }

    // Finds the child by object name among all descendants. A missing child is reported with its
    // name as a non-fatal failure and still returned as nullptr.
    template <class T = QLineEdit> static T* nel(QWidget* d, const QString& nome) {
        T* c = d->findChild<T*>(nome);
        EXPECT_NE(c, nullptr) << nome.toStdString();
        return c;
    }
    static void scrivi(QWidget* d, const char* casella, const QString& testo) {
        nel(d, QLatin1String(casella))->setText(testo);
    }
    // Events are let run after the click, so the slots' effects, including a dialog closing, are
    // in place before the next check.
    void premi(QWidget* d, const char* pulsante) {
        QTest::mouseClick(nel<QPushButton>(d, QLatin1String(pulsante)), Qt::LeftButton);
        lasciaScorrereEventi();
    }

public:
    // A new row of the extra items with its cells typed in.
    void aggiungiVoce(QWidget* d, const QString& descrizione, const QString& unita, const QString& quantita,
                      const QString& prezzo) {
        // The added row is the last one, so its index is rowCount() - 1.
        premi(d, "Command_AggiungiVoce");
        auto* voci = nel<QTableWidget>(d, QStringLiteral("Grid_Voci"));
        const int riga = voci->rowCount() - 1;
        voci->item(riga, 0)->setText(descrizione);
        // The unit cell is a combo box set as the cell widget, not a table item, so it is reached
        // through cellWidget.
        static_cast<QComboBox*>(voci->cellWidget(riga, 1))->setCurrentText(unita);
        voci->item(riga, 2)->setText(quantita);
        voci->item(riga, 3)->setText(prezzo);
    }

protected:
    // Proposed quote numbers are this year followed by "/N", so the expected texts are built from
    // the current year.
    static QString anno() { return QString::number(QDate::currentDate().year()); }
};

// A new quote proposes the next number, today and a subject with the site; OK keeps what was typed with the
// estimate as one step to undo, moves the counter on, and the extra items count in the total at once.
TEST_F(DialoghiPreventivo, QuoteDataKeptWithTheEstimateAndUndone) {
    Form_Preventivo* d = apriPreventivo();
    ASSERT_NE(d, nullptr);
    // With an untouched counter the first proposal is number 1 of the current year.
    EXPECT_EQ(nel(d, QStringLiteral("Text_Numero"))->text(), anno() + QStringLiteral("/1"));
    EXPECT_EQ(nel(d, QStringLiteral("Text_Oggetto"))->text(),
              QStringLiteral("Fornitura e posa di canali in lamiera zincata – Mensa Via Po 3"));
    EXPECT_FALSE(nel(d, QStringLiteral("Text_Data"))->text().isEmpty());
    scrivi(d, "Text_Indirizzo1", QStringLiteral("Via Roma 1"));
    scrivi(d, "Text_Data", QStringLiteral("14/12/2026"));
    scrivi(d, "Text_Sfrido", QStringLiteral("5"));
    aggiungiVoce(d, QStringLiteral("Griglia di mandata"), QStringLiteral("n."), QStringLiteral("12"),
                 QStringLiteral("38,5"));
    aggiungiVoce(d, QStringLiteral("Manodopera"), QStringLiteral("ore"), QStringLiteral("2,25"),
                 QStringLiteral("32,333"));
    premi(d, "Command_AggiungiVoce"); // left empty: no item
    // Column 4 is the row's amount, updated as cells are typed: 2,25 × 32,333 = 72,74925, shown as
    // 72,75.
    EXPECT_EQ(nel<QTableWidget>(d, QStringLiteral("Grid_Voci"))->item(1, 4)->text(), QStringLiteral("72,75"));
    const QPointer<QWidget> aperto(d);
    premi(d, "Command_OK");
    EXPECT_TRUE(!aperto || !aperto->isVisible());
    EXPECT_TRUE(messaggi.isEmpty()) << messaggi.join('\n').toStdString();

    const DatiPreventivo& dati = programma().computo.Preventivo;
    EXPECT_EQ(dati.Numero, (anno() + QStringLiteral("/1")).toStdString());
    EXPECT_EQ(dati.Data, "14/12/2026");
    EXPECT_EQ(dati.Indirizzo1, "Via Roma 1");
    // The waste percentage "5" is stored scaled by UnitaPrezzi.
    EXPECT_EQ(dati.Sfrido, 5 * UnitaPrezzi);
    // Quantities are kept in hundredths (12 → 1200, 2,25 → 225) and prices in ten-thousandths
    // (38,5 → 385000, 32,333 → 323330).
    EXPECT_EQ(dati.Voci,
              (std::vector<VoceExtra>{{"Griglia di mandata", "n.", 1200, 385000}, {"Manodopera", "ore", 225, 323330}}));
    // After OK the counter holds this year and the last number given, 1.
    EXPECT_EQ(std::get<ContatorePreventivi>(contatorePreventivi()),
              (ContatorePreventivi{QDate::currentDate().year(), 1}));
    // The undo entry is named after the step, so the whole dialog's change is undone at once.
    EXPECT_EQ(voce("mnuModificaAnnulla")->text(), QStringLiteral("&Annulla Dati del preventivo"));

    // The next quote, of another estimate, proposes the next number; this one keeps its own.
    d = apriPreventivo();
    // The estimate already holds 2026-style number "/1", so the dialog shows that stored number
    // rather than taking a new one.
    EXPECT_EQ(nel(d, QStringLiteral("Text_Numero"))->text(), anno() + QStringLiteral("/1"));
    premi(d, "Command_Annulla");
    // Undo puts the quote data back to their default values.
    esegui("mnuModificaAnnulla");
    EXPECT_EQ(programma().computo.Preventivo, DatiPreventivo{});
    d = apriPreventivo();
    // Undo does not roll the counter back; it still holds 1, so the next proposal is "/2".
    EXPECT_EQ(nel(d, QStringLiteral("Text_Numero"))->text(), anno() + QStringLiteral("/2"));
    premi(d, "Command_Annulla");
}

// What the quote cannot hold is refused with the box named, and nothing changes.
TEST_F(DialoghiPreventivo, RefusesWhatTheQuoteCannotHold) {
    const struct {
        const char* nome;
        // The callable takes the fixture so that cases can call aggiungiVoce, which is not static.
        std::function<void(DialoghiPreventivo&, QWidget*)> scrivi;
        QString messaggio;
    } casi[] = {
        {"sfrido not a number", [](auto&, QWidget* d) { scrivi(d, "Text_Sfrido", QStringLiteral("5 %x")); },
         QStringLiteral("Sfrido: scrivere un numero da 0 a 100 con al più 4 decimali.")},
        {"sfrido above 100", [](auto&, QWidget* d) { scrivi(d, "Text_Sfrido", QStringLiteral("120")); },
         QStringLiteral("Sfrido: scrivere un numero da 0 a 100 con al più 4 decimali.")},
        {"no such date", [](auto&, QWidget* d) { scrivi(d, "Text_Data", QStringLiteral("32/13/2026")); },
         QStringLiteral("Data: scrivere una data come ")},
        {"a thousandth of an hour",
         [](auto& t, QWidget* d) {
             // "1,005" has three decimals, one more than a quantity accepts.
             t.aggiungiVoce(d, QStringLiteral("Manodopera"), QStringLiteral("ore"), QStringLiteral("1,005"),
                            QStringLiteral("30"));
         },
         QStringLiteral("Voce 1, Quantità: scrivere un numero da 0 a 1.000.000 con al più 2 decimali.")},
        {"a price below zero",
         [](auto& t, QWidget* d) {
             // A negative price is outside the 0 to 100.000 range.
             t.aggiungiVoce(d, QStringLiteral("Trasporto"), QStringLiteral("a corpo"), QStringLiteral("1"),
                            QStringLiteral("-250"));
         },
         QStringLiteral("Voce 1, Prezzo: scrivere un numero da 0 a 100.000 con al più 4 decimali.")},
        {"an item without description",
         [](auto& t, QWidget* d) {
             // An empty description is refused, unlike a row left wholly blank, which is dropped.
             t.aggiungiVoce(d, QString(), QStringLiteral("n."), QStringLiteral("2"), QStringLiteral("10"));
         },
         QStringLiteral("Voce 1, Descrizione: scrivere che cosa si fornisce.")},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        // Messages are cleared per case, so the size check counts only this case's refusal.
        messaggi.clear();
        Form_Preventivo* d = apriPreventivo();
        ASSERT_NE(d, nullptr);
        caso.scrivi(*this, d);
        premi(d, "Command_OK");
        // A refusal keeps the dialog open.
        EXPECT_TRUE(d->isVisible());
        ASSERT_EQ(messaggi.size(), 1);
        // Only the start is compared, since the date message goes on with the expected format.
        EXPECT_TRUE(messaggi[0].startsWith(caso.messaggio)) << messaggi[0].toStdString();
        EXPECT_TRUE(messaggi[0].endsWith(QStringLiteral("I dati del preventivo non sono stati modificati.")));
        premi(d, "Command_Annulla");
        // After Annulla both the quote data and the counter are still at their defaults, so a
        // refused OK takes no number.
        EXPECT_EQ(programma().computo.Preventivo, DatiPreventivo{});
        EXPECT_EQ(std::get<ContatorePreventivi>(contatorePreventivi()), ContatorePreventivi{});
    }
}

// The firm's data go to the user's AZIENDA.INI with a copy of the logo, which outlives the picture chosen; a file
// that is no picture is refused.
TEST_F(DialoghiPreventivo, FirmDataAndLogoKeptForTheUser) {
    const QString immagine = inCartella("marchio.png");
    QImage(40, 20, QImage::Format_RGB32).save(immagine);
    cartella.scrivi("finto.png", "non è un'immagine");

    auto* d = apri<Form_DatiAzienda>("mnuPreventivoDatiAzienda");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(nel<QLabel>(d, QStringLiteral("Image_Logo"))->text(), QStringLiteral("Nessun logo"));
    // The queued path is the answer the next file dialog gives.
    risposte << inCartella("finto.png");
    premi(d, "Command_ScegliLogo");
    EXPECT_EQ(messaggi, QStringList{QStringLiteral("Il file finto.png non è un'immagine PNG o JPEG leggibile.")});
    risposte << immagine;
    premi(d, "Command_ScegliLogo");
    // Once a picture is loaded, the label has no text left.
    EXPECT_TRUE(nel<QLabel>(d, QStringLiteral("Image_Logo"))->text().isEmpty());
    scrivi(d, "Text_Nome", QStringLiteral("Lattonerie Bianchi S.r.l."));
    scrivi(d, "Text_PartitaIva", QStringLiteral(" 01234567890 "));
    scrivi(d, "Text_Pagamento", QStringLiteral("Bonifico a 30 giorni"));
    nel<QSpinBox>(d, QStringLiteral("Text_Validita"))->setValue(60);
    const QPointer<QWidget> aperto(d);
    premi(d, "Command_OK");
    EXPECT_TRUE(!aperto || !aperto->isVisible());
    // The last file dialog asked for was the logo chooser.
    EXPECT_EQ(dialoghi.back(), DialogoFile::Logo);

    const DatiAzienda dati = datiAziendaUtente();
    EXPECT_EQ(dati.Nome, "Lattonerie Bianchi S.r.l.");
    EXPECT_EQ(dati.PartitaIva, "01234567890");
    EXPECT_EQ(dati.Pagamento, "Bonifico a 30 giorni");
    EXPECT_EQ(dati.ValiditaGiorni, 60);
    const QFileInfo logo(QString::fromStdString(dati.Logo));
    // The logo copy is placed in the user's configuration folder.
    EXPECT_EQ(logo.absolutePath(), QFileInfo(cartellaConfigurazioneUtente()).absoluteFilePath());
    // Removing the chosen picture while the copy still loads shows that the stored path points at
    // the copy.
    QFile::remove(immagine);
    EXPECT_FALSE(QImage(logo.filePath()).isNull());

    // Opened again, it shows them; "Togli" leaves the quote without a logo.
    d = apri<Form_DatiAzienda>("mnuPreventivoDatiAzienda");
    EXPECT_EQ(nel(d, QStringLiteral("Text_Nome"))->text(), QStringLiteral("Lattonerie Bianchi S.r.l."));
    premi(d, "Command_TogliLogo");
    premi(d, "Command_OK");
    EXPECT_EQ(datiAziendaUtente().Logo, "");
    EXPECT_EQ(datiAziendaUtente().Nome, "Lattonerie Bianchi S.r.l.");
}

// A shared folder chosen in "Dati azienda" takes the firm's data, the logo and the counter, which goes on from the
// user's; when the folder cannot be reached, no number is proposed nor given, and the user is told.
TEST_F(DialoghiPreventivo, TheFirmsFolderCanBeSharedAndAnUnreachableOneGivesNoNumber) {
    Form_Preventivo* d = apriPreventivo();
    // This first quote takes "/1" from the user's own counter.
    premi(d, "Command_OK");
    EXPECT_EQ(programma().computo.Preventivo.Numero, (anno() + QStringLiteral("/1")).toStdString());

    // The temporary directory stands for the shared office folder and is removed when the test
    // ends.
    QTemporaryDir ufficio;
    const QString immagine = inCartella("marchio.png");
    QImage(40, 20, QImage::Format_RGB32).save(immagine);
    auto* a = apri<Form_DatiAzienda>("mnuPreventivoDatiAzienda");
    // The answer to the folder browser is queued before the button is pressed.
    risposte << ufficio.path();
    premi(a, "Command_SfogliaCartella");
    EXPECT_EQ(dialoghi.back(), DialogoFile::CartellaAzienda);
    risposte << immagine;
    premi(a, "Command_ScegliLogo");
    scrivi(a, "Text_Nome", QStringLiteral("Lattonerie Bianchi S.r.l."));
    premi(a, "Command_OK");
    EXPECT_TRUE(messaggi.isEmpty()) << messaggi.join('\n').toStdString();
    EXPECT_EQ(cartellaAzienda(), ufficio.path());
    EXPECT_TRUE(QFile::exists(ufficio.filePath(QStringLiteral("AZIENDA.INI"))));
    EXPECT_EQ(QFileInfo(QString::fromStdString(datiAziendaUtente().Logo)).absolutePath(), ufficio.path());
    // The counter in the shared folder goes on from the user's, which already stood at 1 for this
    // year.
    EXPECT_EQ(std::get<ContatorePreventivi>(contatorePreventivi()),
              (ContatorePreventivi{QDate::currentDate().year(), 1}));

    // The stored quote is cleared, so the dialog proposes a new number instead of showing the kept
    // one.
    cambia([](Programma& p) { p.computo.Preventivo = {}; });
    d = apriPreventivo();
    EXPECT_EQ(nel(d, QStringLiteral("Text_Numero"))->text(), anno() + QStringLiteral("/2"));
    premi(d, "Command_Annulla");

    // A path inside the temporary folder that was never created makes the shared folder
    // unreachable.
    impostaCartellaAziendaCondivisa(ufficio.filePath(QStringLiteral("non montata")));
    d = apriPreventivo();
    // Opening the dialog alone raises exactly one message, before anything is typed.
    ASSERT_EQ(messaggi.size(), 1);
    EXPECT_EQ(messaggi.front(), QStringLiteral("Il contatore dei preventivi non si può leggere: la cartella %1 non è "
                                               "raggiungibile. Nessun numero è proposto.")
                                    .arg(QDir::toNativeSeparators(ufficio.filePath(QStringLiteral("non montata")))));
    EXPECT_TRUE(nel(d, QStringLiteral("Text_Numero"))->text().isEmpty());
    premi(d, "Command_OK");
    // With no number proposed, OK stores an empty number and takes none from the counter.
    EXPECT_EQ(programma().computo.Preventivo.Numero, "");
}

// How the client's copy shows the sheet is chosen in the quote's data, kept with the estimate as a step to undo, and
// shown again; the main window's "Preventivo:" is the total of that copy.
TEST_F(DialoghiPreventivo, TheClientsSheetLinesAreChosenWithTheQuotesData) {
    Prezzi prezzi;
    // Prices are in ten-thousandths, so 23500 is 2,35.
    prezzi.Lamiera6 = 23500, prezzi.MaggiorazionePezzi = 250000;
    cambia([&](Programma& p) { accettaPrezzi(p, prezzi); });
    Form_Preventivo* d = apriPreventivo();
    ASSERT_NE(d, nullptr);
    auto* righe = nel<QComboBox>(d, QStringLiteral("Combo_RigheLamiera"));
    // There are three layouts, and the first is the default for a new quote.
    ASSERT_EQ(righe->count(), 3);
    EXPECT_EQ(righe->currentIndex(), 0);
    EXPECT_EQ(righe->itemText(0), QStringLiteral("Lamiera e pezzi speciali, ognuno al suo prezzo"));
    EXPECT_EQ(righe->itemText(1), QStringLiteral("Con la maggiorazione dei pezzi e lo sfrido in vista"));
    EXPECT_EQ(righe->itemText(2), QStringLiteral("Pezzi speciali nella lamiera, al prezzo medio"));
    // Tab goes to it from the date, in the order the boxes are read.
    nel(d, QStringLiteral("Text_Data"))->setFocus();
    // One Tab from the date must land on the combo, matching the order in which the boxes are
    // read.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), righe);
    righe->setCurrentIndex(2);
    premi(d, "Command_OK");
    EXPECT_EQ(programma().computo.Preventivo.Righe, RigheLamiera::PezziNellaLamiera);
    // The main window's box must equal the quote's taxable amount in cents, formatted by euroText
    // and converted by daTesto.
    EXPECT_EQ(testo("Text_Preventivo"),
              daTesto(euroText(calcolaPreventivo(programma().computo, programma().prezzi)->imponibile.centesimi)));

    d = apriPreventivo();
    EXPECT_EQ(nel<QComboBox>(d, QStringLiteral("Combo_RigheLamiera"))->currentIndex(), 2);
    premi(d, "Command_Annulla");
    // Undoing the OK brings the layout back to PrezzoProprio, the value at index 0.
    esegui("mnuModificaAnnulla");
    EXPECT_EQ(programma().computo.Preventivo.Righe, RigheLamiera::PrezzoProprio);
}

// With a firm's name in its data, the main window shows it where the maker's stands, and a new estimate takes it as
// its company text; an estimate keeps the company text it has, in its file too. Without a name, all is as before.
TEST_F(DialoghiPreventivo, TheFirmsNameHeadsTheWindowAndNewEstimates) {
    auto* ditta = trova<QLabel>("Label9");
    // With no firm name in the user's data, this label shows the maker's text.
    EXPECT_EQ(ditta->text(), QStringLiteral("p.i. Arvenno"));
    const std::string delleCostanti = programma().computo.Societa;
    ASSERT_EQ(delleCostanti, "Arvenno - Canalizzazioni in lamiera");
    salvaConNome(inCartella("prima.qtv"));

    auto* d = apri<Form_DatiAzienda>("mnuPreventivoDatiAzienda");
    ASSERT_NE(d, nullptr);
    scrivi(d, "Text_Nome", QStringLiteral("Lattonerie Bianchi S.r.l."));
    premi(d, "Command_OK");
    // The label follows the firm's name as soon as OK is pressed.
    EXPECT_EQ(ditta->text(), QStringLiteral("Lattonerie Bianchi S.r.l."));
    EXPECT_EQ(programma().computo.Societa, delleCostanti) << "the estimate in use keeps its own";

    esegui("munFileNuovo");
    lasciaScorrereEventi();
    // A new estimate takes the firm's name as its company text, and the window's company box shows
    // it.
    EXPECT_EQ(programma().computo.Societa, "Lattonerie Bianchi S.r.l.");
    EXPECT_EQ(trova<QLabel>("Text_Società")->text(), QStringLiteral("Lattonerie Bianchi S.r.l."));
    risposte << inCartella("prima.qtv");
    esegui("mnuFileApri");
    // The reopened file brings back the company text it was saved with, not the firm's name.
    EXPECT_EQ(programma().computo.Societa, delleCostanti);

    d = apri<Form_DatiAzienda>("mnuPreventivoDatiAzienda");
    // The name is cleared while another field is filled, so an empty name alone sends the label
    // back to the maker's text.
    scrivi(d, "Text_Nome", QString());
    scrivi(d, "Text_Telefono", QStringLiteral("011 998 7766"));
    premi(d, "Command_OK");
    EXPECT_EQ(ditta->text(), QStringLiteral("p.i. Arvenno"));
    esegui("munFileNuovo");
    lasciaScorrereEventi();
    // With no firm name, a new estimate again takes the company text from the constants.
    EXPECT_EQ(programma().computo.Societa, delleCostanti);
}

} // namespace
} // namespace quintavo
