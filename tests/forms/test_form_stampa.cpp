// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/dati_azienda_utente.h"
#include "fixtures.h"
#include "testo_pdf.h"
#include "forms/dialogs/form_stampa.h"
#include "forms/widgets/twips.h"
#include "printing/recording_surface.h"
#include "stampante_registratrice.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <ostream>
#include <QCheckBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QPointer>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTimer>
#include <string>

namespace quintavo {
namespace {

using test::circolare;
using test::lasciaScorrereEventi;
using test::rettangolare;
using test::StampanteRegistratrice;
using test::testoPdf;

// One job sent to the printer that stands in for the default one.
struct Lavoro {
    RecordingSurface pagina;
    bool dialogoAperto = false; // the print dialog was still on the screen
    bool principaleAbilitata = false;
};

// Which report a job printed, told by a line that only that report prints. The summary and the quote come before
// the sections report, whose page header they share.
std::string tipo(const RecordingSurface& pagina) {
    constexpr std::pair<const char*, const char*> segni[] = {
        {"S t a m p a   P a r a m e t r i   S T A N D A R D :", "standard"},
        {"S t a m p a   P a r a m e t r i   C o r r e n t i :", "correnti"},
        {"Riepilogo per spessore", "riepilogo"},
        {"Preventivo", "preventivo"},
        {"Pagina:   ", "tronchi"},
    };
    const auto testi = pagina.texts();
    for (const auto& [inizio, nome] : segni)
        if (std::any_of(testi.begin(), testi.end(), [&](const auto& op) { return op.text.starts_with(inizio); }))
            return nome;
    return "?";
}

bool contieneRiga(const RecordingSurface& pagina, const std::string& riga) {
    for (const auto& op : pagina.texts())
        if (op.text == riga)
            return true;
    return false;
}

// The main window with one section, so that its print command is enabled, and a recording printer in place of
// the default one.
class Stampa : public test::FinestraPrincipale {
protected:
    void SetUp() override {
        test::FinestraPrincipale::SetUp();
        aggiungiTronco(rettangolare(500, 300, 1.5, "B", "S"));
        setStampante({[this] { return stampanteDisponibile; },
                      [this](const Report& report) -> std::optional<Errore> {
                          Lavoro& lavoro = lavori.emplace_back();
                          lavoro.dialogoAperto = dialogo() != nullptr;
                          lavoro.principaleAbilitata = finestra->isEnabled();
                          if (erroreStampante)
                              lavoro.pagina.failAtEnd(*erroreStampante);
                          return report(lavoro.pagina);
                      }});
    }

    void TearDown() override {
        // A case that ends with the dialog open leaves it to the next one otherwise: it has no parent.
        if (Form_Stampa* d = dialogo())
            d->close();
        lasciaScorrereEventi();
        setStampante({});
        test::FinestraPrincipale::TearDown();
    }

    static Form_Stampa* dialogo() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<Form_Stampa*>(w); d && d->isVisible())
                return d;
        return nullptr;
    }

    Form_Stampa* apri() {
        esegui("mnuFileStampa");
        Form_Stampa* d = dialogo();
        EXPECT_NE(d, nullptr);
        EXPECT_FALSE(finestra->isEnabled());
        return d;
    }

    template <class T = QAbstractButton> static T* controllo(Form_Stampa* d, const char* nome) {
        T* c = d->findChild<T*>(QString::fromUtf8(nome));
        EXPECT_NE(c, nullptr) << nome;
        return c;
    }

    static void clic(Form_Stampa* d, const char* nome) { QTest::mouseClick(controllo(d, nome), Qt::LeftButton); }

    // Clicks the check box until it shows the mark wanted.
    static void segna(Form_Stampa* d, const char* nome, bool segnato) {
        if (controllo(d, nome)->isChecked() != segnato)
            clic(d, nome);
    }

    // Chooses CORRENTI with the marks given, or STANDARD after leaving those marks on the check boxes.
    static void scegli(Form_Stampa* d, bool standard, bool tronchi, bool parametri, bool riepilogo = false,
                       bool preventivo = false) {
        segna(d, "Check_Tronchi", tronchi);
        segna(d, "Check_ParametriCorrenti", parametri);
        segna(d, "Check_Riepilogo", riepilogo);
        segna(d, "Check_Preventivo", preventivo);
        if (standard)
            clic(d, "Option_ParametriSTANDARD");
    }

    // Once the preview is on the screen: runs the checks on it, then closes it, with Accepted as after printing from
    // it. The click that opens the preview returns only after that.
    void conAnteprima(std::function<void(QPrintPreviewDialog&)> controlli, int esito = QDialog::Rejected) {
        QTimer::singleShot(0, finestra.get(), [this, controlli, esito] {
            auto* anteprima = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
            if (!anteprima)
                return;
            ++anteprimeAperte;
            controlli(*anteprima);
            anteprima->done(esito);
        });
    }

    static int pagineAnteprima(QPrintPreviewDialog& anteprima) {
        return anteprima.findChild<QPrintPreviewWidget*>()->pageCount();
    }

    // Presses OK and lets the main window take over again.
    void stampa(Form_Stampa* d) {
        clic(d, "Command_OK");
        lasciaScorrereEventi();
    }

    std::vector<std::string> stampati() const {
        std::vector<std::string> tipi;
        for (const Lavoro& lavoro : lavori)
            tipi.push_back(tipo(lavoro.pagina));
        return tipi;
    }

    // The dialog has gone and the main window takes input again, in front.
    void chiuso(const QPointer<Form_Stampa>& d) const {
        EXPECT_TRUE(d.isNull());
        EXPECT_TRUE(finestra->isEnabled());
        EXPECT_TRUE(finestra->isActiveWindow());
    }

    bool stampanteDisponibile = true;
    std::optional<Errore> erroreStampante;
    std::deque<Lavoro> lavori;
    int anteprimeAperte = 0;
};

struct Scelta {
    bool standard, tronchi, parametri, riepilogo, preventivo;
    std::vector<std::string> stampati;
};

void PrintTo(const Scelta& s, std::ostream* os) {
    *os << (s.standard ? "STANDARD" : "CORRENTI") << " Tronchi " << s.tronchi << " Parametri " << s.parametri
        << " Riepilogo " << s.riepilogo << " Preventivo " << s.preventivo;
}

class CosaSiStampa : public Stampa, public ::testing::WithParamInterface<Scelta> {};

TEST_P(CosaSiStampa, OkPrintsTheChosenReportsInOrderEachAsAJobOfItsOwnThenCloses) {
    const Scelta& s = GetParam();
    QPointer<Form_Stampa> d = apri();
    scegli(d, s.standard, s.tronchi, s.parametri, s.riepilogo, s.preventivo);
    stampa(d);

    EXPECT_EQ(stampati(), s.stampati);
    for (const Lavoro& lavoro : lavori) {
        const auto& ops = lavoro.pagina.operations();
        EXPECT_EQ(std::count_if(ops.begin(), ops.end(),
                                [](const auto& op) { return op.kind == RecordingSurface::Kind::End; }),
                  1);
        EXPECT_EQ(ops.back().kind, RecordingSurface::Kind::End);
        EXPECT_TRUE(lavoro.dialogoAperto);
        EXPECT_FALSE(lavoro.principaleAbilitata);
    }
    EXPECT_TRUE(messaggi.isEmpty()) << messaggi.join('\n').toStdString();
    EXPECT_TRUE(domande.isEmpty());
    chiuso(d);
}

// The first row is the dialog as it opens: OK at once prints the sections only. The summary comes after the
// parameters and the quote last. With STANDARD, the marks left on the check boxes make no difference.
INSTANTIATE_TEST_SUITE_P(
    Scelte, CosaSiStampa,
    ::testing::Values(
        Scelta{false, true, false, false, false, {"tronchi"}},
        Scelta{false, true, true, false, false, {"tronchi", "correnti"}},
        Scelta{false, false, true, false, false, {"correnti"}}, Scelta{false, false, false, false, false, {}},
        Scelta{false, true, false, true, false, {"tronchi", "riepilogo"}},
        Scelta{false, true, true, true, false, {"tronchi", "correnti", "riepilogo"}},
        Scelta{false, false, true, true, false, {"correnti", "riepilogo"}},
        Scelta{false, false, false, true, false, {"riepilogo"}},
        Scelta{false, false, false, false, true, {"preventivo"}},
        Scelta{false, true, false, false, true, {"tronchi", "preventivo"}},
        Scelta{false, true, true, true, true, {"tronchi", "correnti", "riepilogo", "preventivo"}},
        Scelta{true, true, false, false, false, {"standard"}}, Scelta{true, true, true, true, true, {"standard"}},
        Scelta{true, false, true, false, false, {"standard"}}, Scelta{true, false, false, true, false, {"standard"}},
        Scelta{true, false, false, false, true, {"standard"}}));

// The ink of the caption of a check box or an option button lies in the room beside its indicator.
bool testoIntero(const QAbstractButton* scelta) {
    QStyleOptionButton opzioni;
    opzioni.initFrom(scelta);
    opzioni.text = scelta->text();
    const auto elemento =
        qobject_cast<const QRadioButton*>(scelta) ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents;
    const QRect area = scelta->style()->subElementRect(elemento, &opzioni, scelta);
    const QFontMetrics misure = scelta->fontMetrics();
    return misure.tightBoundingRect(scelta->text()).right() < area.width() && misure.height() <= scelta->height();
}

struct Controllo {
    const char* nome;
    const char* testo;
    RettangoloTwips posizione; // inside Frame1 for the four choices
};

constexpr Controllo ControlliStampa[] = {
    {"Frame1", "Stampa", {480, 240, 2415, 1935}},
    {"Option_ParametriCorrenti", "CORRENTI", {240, 240, 1575, 195}},
    {"Check_Tronchi", "Tronchi", {600, 480, 1215, 255}},
    {"Check_ParametriCorrenti", "Parametri", {600, 720, 1215, 255}},
    {"Check_Riepilogo", "Riepilogo", {600, 960, 1215, 255}},
    {"Check_Preventivo", "Preventivo", {600, 1200, 1215, 255}},
    {"Option_ParametriSTANDARD", "Parametri STANDARD", {240, 1560, 1935, 255}},
    {"Command_OK", "OK", {3360, 360, 1095, 375}},
    {"Command_Annulla", "Annulla", {3360, 960, 1095, 375}},
    {"Command_Anteprima", "Anteprima", {3360, 1560, 1095, 375}},
};

TEST_F(Stampa, EveryOpeningShowsTheDesignedDialogWithTheInitialChoices) {
    for (int apertura = 1; apertura <= 2; ++apertura) {
        SCOPED_TRACE(apertura);
        Form_Stampa* d = apri();
        EXPECT_EQ(d->windowTitle(), "Stampa");
        EXPECT_EQ(d->size(), inPixel({0, 0, 4680, 2424}).size());
        for (const Controllo& c : ControlliStampa) {
            const QWidget* w = controllo<QWidget>(d, c.nome);
            EXPECT_EQ(w->geometry(), inPixel(c.posizione)) << c.nome;
            const QString testo = qobject_cast<const QGroupBox*>(w) ? qobject_cast<const QGroupBox*>(w)->title()
                                                                    : qobject_cast<const QAbstractButton*>(w)->text();
            EXPECT_EQ(testo, c.testo) << c.nome;
            if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w)) {
                EXPECT_TRUE(testoIntero(static_cast<const QAbstractButton*>(w))) << c.nome;
            }
        }
        EXPECT_TRUE(controllo(d, "Option_ParametriCorrenti")->isChecked());
        EXPECT_FALSE(controllo(d, "Option_ParametriSTANDARD")->isChecked());
        EXPECT_TRUE(controllo(d, "Check_Tronchi")->isChecked());
        EXPECT_FALSE(controllo(d, "Check_ParametriCorrenti")->isChecked());
        EXPECT_FALSE(controllo(d, "Check_Riepilogo")->isChecked());
        EXPECT_FALSE(controllo(d, "Check_Preventivo")->isChecked());
        for (const char* casella : {"Check_Tronchi", "Check_ParametriCorrenti", "Check_Riepilogo", "Check_Preventivo"})
            EXPECT_TRUE(controllo(d, casella)->isEnabled()) << casella;

        // Every choice changed before closing: the next opening forgets them.
        scegli(d, true, false, true, true, true);
        clic(d, "Command_Annulla");
        lasciaScorrereEventi();
    }
    EXPECT_TRUE(lavori.empty());
}

TEST_F(Stampa, StandardLocksTheCheckBoxesWithTheirMarksAndCorrentiGivesThemBack) {
    Form_Stampa* d = apri();
    const char* const caselle[] = {"Check_Tronchi", "Check_ParametriCorrenti", "Check_Riepilogo", "Check_Preventivo"};
    const auto stato = [&](bool (QAbstractButton::*domanda)() const) {
        std::vector<bool> risposte;
        for (const char* casella : caselle)
            risposte.push_back((controllo(d, casella)->*domanda)());
        return risposte;
    };
    const std::vector<bool> segni = {false, true, true, true};
    scegli(d, true, false, true, true, true);
    EXPECT_FALSE(controllo(d, "Option_ParametriCorrenti")->isChecked());
    EXPECT_EQ(stato(&QAbstractButton::isEnabled), std::vector<bool>(4, false));
    EXPECT_EQ(stato(&QAbstractButton::isChecked), segni);
    for (const char* casella : caselle)
        clic(d, casella); // a locked box takes no click
    EXPECT_EQ(stato(&QAbstractButton::isChecked), segni);

    clic(d, "Option_ParametriCorrenti");
    EXPECT_FALSE(controllo(d, "Option_ParametriSTANDARD")->isChecked());
    EXPECT_EQ(stato(&QAbstractButton::isEnabled), std::vector<bool>(4, true));
    EXPECT_EQ(stato(&QAbstractButton::isChecked), segni);
    stampa(d);
    EXPECT_EQ(stampati(), (std::vector<std::string>{"correnti", "riepilogo", "preventivo"}));
}

// Annulla and the close button print nothing and give the main window back.
class ChiusuraSenzaStampa : public Stampa, public ::testing::WithParamInterface<bool> {};

TEST_P(ChiusuraSenzaStampa, PrintsNothingAndGivesTheMainWindowBack) {
    QPointer<Form_Stampa> d = apri();
    scegli(d, false, true, true);
    if (GetParam())
        clic(d, "Command_Annulla");
    else
        d->close();
    lasciaScorrereEventi();
    EXPECT_TRUE(lavori.empty());
    EXPECT_TRUE(domande.isEmpty());
    chiuso(d);
}

INSTANTIATE_TEST_SUITE_P(AnnullaChiusura, ChiusuraSenzaStampa, ::testing::Bool());

// No default button: Enter on a check box does nothing; Enter presses the focused button. Esc is Annulla, as the
// table of every dialog shows.
TEST_F(Stampa, EnterPressesOnlyTheFocusedButton) {
    QPointer<Form_Stampa> d = apri();
    for (const char* nome : {"Command_OK", "Command_Annulla", "Command_Anteprima"})
        EXPECT_FALSE(d->findChild<QPushButton*>(nome)->autoDefault()) << nome;
    d->findChild<QCheckBox*>("Check_Tronchi")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    lasciaScorrereEventi();
    ASSERT_FALSE(d.isNull());
    EXPECT_TRUE(d->isVisible());
    EXPECT_TRUE(lavori.empty());

    d->findChild<QPushButton*>("Command_OK")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    lasciaScorrereEventi();
    EXPECT_EQ(stampati(), std::vector<std::string>{"tronchi"});
    chiuso(d);
}

TEST_F(Stampa, ClientAndSiteTypedButNotSavedAreTheOnesPrinted) {
    QTest::keyClicks(casella("Text_Cliente"), "Rossi & figli");
    QTest::keyClicks(casella("Text_Cantiere"), "Ospedale, padiglione B");
    Form_Stampa* d = apri();
    scegli(d, false, true, true);
    stampa(d);
    ASSERT_EQ(stampati(), (std::vector<std::string>{"tronchi", "correnti"}));
    EXPECT_TRUE(contieneRiga(lavori[0].pagina, "Cliente:  Rossi & figli"));
    EXPECT_TRUE(contieneRiga(lavori[0].pagina, "Cantiere: Ospedale, padiglione B"));
    EXPECT_TRUE(contieneRiga(lavori[1].pagina, "Per conto della ditta Rossi & figli"));
    EXPECT_TRUE(contieneRiga(lavori[1].pagina, "nel cantiere di Ospedale, padiglione B"));
}

// The quote carries the letterhead and terms of the firm data the user keeps.
TEST_F(Stampa, TheQuoteCarriesTheFirmDataTheUserKeeps) {
    DatiAzienda azienda;
    azienda.Nome = "Lamiere Bianchi S.n.c.";
    azienda.Telefono = "011 998 7766";
    azienda.ValiditaGiorni = 45;
    ASSERT_TRUE(salvaDatiAzienda(azienda));
    Form_Stampa* d = apri();
    scegli(d, false, false, false, false, true);
    stampa(d);
    ASSERT_EQ(stampati(), (std::vector<std::string>{"preventivo"}));
    for (const char* riga : {"Lamiere Bianchi S.n.c.", "Tel. 011 998 7766", "Validità dell'offerta: 45 giorni"})
        EXPECT_TRUE(contieneRiga(lavori[0].pagina, riga)) << riga;
}

TEST_F(Stampa, EveryFailedJobIsToldAndTheOthersStillRun) {
    erroreStampante = Errore{"Impossibile completare la stampa sulla stampante Ufficio."};
    Form_Stampa* d = apri();
    scegli(d, false, true, true);
    stampa(d);
    EXPECT_EQ(stampati(), (std::vector<std::string>{"tronchi", "correnti"}));
    EXPECT_EQ(messaggi, (QStringList{"Tronchi: la stampa non è riuscita.\n"
                                     "Impossibile completare la stampa sulla stampante Ufficio.",
                                     "Parametri: la stampa non è riuscita.\n"
                                     "Impossibile completare la stampa sulla stampante Ufficio."}));

    // The factory report gives up before printing when its file is missing, and says so.
    erroreStampante.reset();
    messaggi.clear();
    cartella.rimuovi("RIPRISTINA COSTANTI.INI");
    QPointer<Form_Stampa> standard = apri();
    scegli(standard, true, true, false);
    stampa(standard);
    ASSERT_EQ(messaggi.size(), 1);
    EXPECT_TRUE(messaggi[0].startsWith("Parametri STANDARD: la stampa non è riuscita.\n"
                                       "Impossibile stampare i parametri STANDARD."))
        << messaggi[0].toStdString();
    EXPECT_TRUE(lavori.back().pagina.operations().empty());
    chiuso(standard);
}

// Without a printer the dialog asks once whether to save as PDF; declining prints and writes nothing.
TEST_F(Stampa, WithoutPrinterDecliningThePdfLeavesEverythingAsItWas) {
    stampanteDisponibile = false;
    QPointer<Form_Stampa> d = apri();
    scegli(d, true, true, false);
    stampa(d);
    EXPECT_EQ(domande, QStringList{"Nessuna stampante disponibile: la stampa non può essere eseguita.\n"
                                   "Salvarla in un file PDF?"});
    EXPECT_TRUE(dialoghi.empty());
    EXPECT_TRUE(lavori.empty());
    EXPECT_TRUE(messaggi.isEmpty());
    chiuso(d);
}

// Accepting offers one save dialog for the chosen reports, beside the estimate's file and named after it; ".pdf"
// is added where the user left it out, and the reports follow one another in one PDF, each with its own pages.
TEST_F(Stampa, WithoutPrinterTheChosenReportsAreSavedInOnePdf) {
    risposte << cartella.percorso("Trattoria Da Nennè.qtv");
    esegui("mnuFileSalvaconnome");
    ASSERT_TRUE(messaggi.isEmpty());
    dialoghi.clear(), percorsiIniziali.clear();

    stampanteDisponibile = false;
    risposteDomande << Risposta::Si;
    risposte << cartella.percorso("stampe");
    QPointer<Form_Stampa> d = apri();
    scegli(d, false, true, true);
    stampa(d);

    EXPECT_EQ(domande, QStringList{"Nessuna stampante disponibile: le stampe non possono essere eseguite.\n"
                                   "Salvarle in un file PDF?"});
    EXPECT_EQ(dialoghi, std::vector<DialogoFile>{DialogoFile::SalvaPdf});
    EXPECT_EQ(percorsiIniziali, QStringList{cartella.percorso("Trattoria Da Nennè.pdf")});
    const QByteArray pdf = test::contenutoFile(cartella.percorso("stampe.pdf"));
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    EXPECT_TRUE(pdf.trimmed().endsWith("%%EOF"));
    // One page for the sections, one for the parameters, each the first of its report.
    const QStringList pagine = testoPdf(cartella.percorso("stampe.pdf")).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    ASSERT_EQ(pagine.size(), 2);
    EXPECT_TRUE(pagine[0].contains("IsoEXT")) << pagine[0].toStdString();
    EXPECT_TRUE(pagine[1].contains("fino a:")) << pagine[1].toStdString();
    EXPECT_TRUE(lavori.empty());
    EXPECT_TRUE(messaggi.isEmpty()) << messaggi.join('\n').toStdString();
    chiuso(d);
}

// A name typed without ".pdf" that, extended, names an existing file is asked about first; "No" brings the dialog
// back, and cancelling it then leaves the old file byte for byte.
TEST_F(Stampa, WithoutPrinterAnExistingPdfIsReplacedOnlyWhenTheUserSaysSo) {
    stampanteDisponibile = false;
    cartella.scrivi("tronchi.pdf", "vecchio");
    risposteDomande << Risposta::Si << Risposta::No;
    risposte << cartella.percorso("tronchi");
    QPointer<Form_Stampa> d = apri();
    scegli(d, false, true, false);
    stampa(d);

    ASSERT_EQ(domande.size(), 2);
    EXPECT_EQ(domande[1], "Il file tronchi.pdf esiste già. Sostituirlo?");
    EXPECT_EQ(percorsiIniziali.size(), 2);
    EXPECT_EQ(percorsiIniziali.value(1), cartella.percorso("tronchi.pdf"));
    EXPECT_EQ(test::contenutoFile(cartella.percorso("tronchi.pdf")), "vecchio");
    EXPECT_TRUE(messaggi.isEmpty()) << messaggi.join('\n').toStdString();
    chiuso(d);
}

// A cancelled save dialog saves nothing; a file that cannot be written is told, not passed off as saved. An
// estimate without a file of its own proposes its PDF file among the user's documents.
TEST_F(Stampa, WithoutPrinterACancelSavesNothingAndAFailedPdfIsTold) {
    stampanteDisponibile = false;
    const QString irraggiungibile = cartella.percorso("manca/stampe.pdf");
    for (const QString& risposta : {QString(), irraggiungibile}) {
        risposteDomande << Risposta::Si;
        risposte << risposta;
        QPointer<Form_Stampa> d = apri();
        scegli(d, false, true, true);
        stampa(d);
        chiuso(d);
    }
    const QDir documenti(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    EXPECT_EQ(percorsiIniziali, QStringList(2, documenti.filePath("Senza Nome.pdf")));
    EXPECT_EQ(messaggi, QStringList{"Il file PDF non è stato salvato.\nImpossibile avviare la stampa nel file " +
                                    QDir::toNativeSeparators(irraggiungibile) + "."});
    EXPECT_FALSE(QFile::exists(irraggiungibile));
    EXPECT_TRUE(QDir(cartella.path()).entryList({"*.pdf"}).isEmpty());
    EXPECT_TRUE(lavori.empty());
}

// What a report prints, as one text on its page of a document: a job's pages follow those of the jobs before it.
struct Testo {
    int pagina;
    double x, y;
    std::string font;
    double punti;
    std::string testo;
    bool grassetto = false;
    // Placed by its width, as the quote's amounts are: where it stands depends on the surface's measure of it.
    bool allineatoSullaLarghezza = false;
};

std::ostream& operator<<(std::ostream& os, const Testo& t) {
    return os << "pagina " << t.pagina << " (" << t.x << ", " << t.y << ") " << t.font << ' ' << t.punti
              << (t.grassetto ? " grassetto" : "") << " \"" << t.testo << '"';
}

// Blank texts leave no ink, so a printer may well not be told about them.
bool inchiostro(const std::string& testo) { return testo.find_first_not_of(' ') != std::string::npos; }

std::vector<Testo> testiDeiLavori(const std::deque<Lavoro>& lavori) {
    std::vector<Testo> testi;
    int paginePrima = 0;
    for (const Lavoro& lavoro : lavori) {
        for (const auto& op : lavoro.pagina.texts())
            if (inchiostro(op.text))
                testi.push_back({paginePrima + op.page, op.x, op.y, op.fontName, op.fontSize, op.text, op.bold,
                                 tipo(lavoro.pagina) == "preventivo"});
        paginePrima += lavoro.pagina.pages();
    }
    return testi;
}

std::vector<Testo> testiDisegnati(const StampanteRegistratrice& stampante) {
    std::vector<Testo> testi;
    for (const auto& t : stampante.testi())
        if (inchiostro(t.testo.toStdString()))
            testi.push_back({t.pagina, t.x, t.y, t.font.toStdString(), t.punti, t.testo.toStdString(), t.grassetto});
    return testi;
}

// The preview of 50 sections (two pages of the sections report) and of the reports chosen with them.
class AnteprimaComeStampa : public Stampa, public ::testing::WithParamInterface<Scelta> {
protected:
    void SetUp() override {
        Stampa::SetUp();
        cambia([](Programma& p) {
            Computo& c = p.computo;
            for (int n = 2; n <= 50; ++n)
                c.Tronchi[n] =
                    n % 3 ? rettangolare(200 + 40 * n, 300, 1.5, "F", "S") : circolare(100 + 30 * n, 2, "N", "N");
            c.NumTronchi = 50;
            c.Indice = 2;
            ASSERT_TRUE(Elabora(c, p.costanti).ok());
        });
    }
};

// How far apart a text placed by its width may stand on the two surfaces: by as much as their measures of it differ.
double scartoDiLarghezza(const Testo& t, const QPaintDevice& stampante) {
    QFont font(QString::fromStdString(t.font));
    font.setPointSizeF(t.punti);
    font.setBold(t.grassetto);
    const double larghezza = QFontMetricsF(font, &stampante).horizontalAdvance(QString::fromStdString(t.testo));
    RecordingSurface misura;
    misura.setFontSize(t.punti);
    return std::abs(misura.textWidth(t.testo) - larghezza);
}

// The preview draws, through the printers' own surface, the very pages that OK then sends as its jobs, in the
// same order: the same texts in the same fonts on the same pages, at the places the reports put them. The
// recording surface's line heights differ from the fonts' own by less than 2%, which lines in text flow add up,
// and a text the quote aligns by its width moves by the difference of the two surfaces' measures of it.
TEST_P(AnteprimaComeStampa, ThePreviewShowsThePagesOkPrintsAndGivesTheDialogBack) {
    const Scelta& s = GetParam();
    Form_Stampa* d = apri();
    scegli(d, s.standard, s.tronchi, s.parametri, s.riepilogo, s.preventivo);
    StampanteRegistratrice disegno;
    int pagineMostrate = 0;
    conAnteprima([&](QPrintPreviewDialog& anteprima) {
        EXPECT_TRUE(anteprima.isModal());
        EXPECT_EQ(anteprima.parentWidget(), d);
        EXPECT_TRUE(d->isVisible());
        pagineMostrate = pagineAnteprima(anteprima);
        emit anteprima.paintRequested(&disegno);
    });
    clic(d, "Command_Anteprima");
    lasciaScorrereEventi();
    ASSERT_EQ(anteprimeAperte, 1);
    EXPECT_EQ(dialogo(), d);
    EXPECT_FALSE(finestra->isEnabled());
    EXPECT_TRUE(lavori.empty());

    stampa(d);
    ASSERT_EQ(stampati(), s.stampati);
    int pagine = 0;
    for (const Lavoro& lavoro : lavori)
        pagine += lavoro.pagina.pages();
    EXPECT_EQ(pagineMostrate, pagine);
    EXPECT_EQ(disegno.pagine(), pagine);

    const std::vector<Testo> attesi = testiDeiLavori(lavori);
    const std::vector<Testo> disegnati = testiDisegnati(disegno);
    ASSERT_EQ(disegnati.size(), attesi.size());
    for (std::size_t i = 0; i < attesi.size(); ++i) {
        const Testo& atteso = attesi[i];
        const Testo& disegnato = disegnati[i];
        const double scartoX = 1 + (atteso.allineatoSullaLarghezza ? scartoDiLarghezza(atteso, disegno) : 0);
        EXPECT_TRUE(disegnato.pagina == atteso.pagina && disegnato.testo == atteso.testo &&
                    disegnato.font == atteso.font && disegnato.punti == atteso.punti &&
                    disegnato.grassetto == atteso.grassetto && std::abs(disegnato.x - atteso.x) <= scartoX &&
                    std::abs(disegnato.y - atteso.y) <= 2 + atteso.y / 50)
            << "atteso " << atteso << "\ndisegnato " << disegnato;
    }
    EXPECT_TRUE(messaggi.isEmpty()) << messaggi.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Scelte, AnteprimaComeStampa,
                         ::testing::Values(Scelta{false, true, true, true, false, {"tronchi", "correnti", "riepilogo"}},
                                           Scelta{
                                               false, false, true, true, true, {"correnti", "riepilogo", "preventivo"}},
                                           Scelta{true, true, false, true, true, {"standard"}}));

// Printing from the preview does what OK does, with the preview's printer: the dialog closes.
TEST_F(Stampa, PrintingFromThePreviewClosesTheDialogAsOkDoes) {
    QPointer<Form_Stampa> d = apri();
    conAnteprima([](QPrintPreviewDialog&) {}, QDialog::Accepted);
    clic(d, "Command_Anteprima");
    lasciaScorrereEventi();
    EXPECT_EQ(anteprimeAperte, 1);
    EXPECT_TRUE(lavori.empty());
    chiuso(d);
}

TEST_F(Stampa, ThePreviewOfNothingChosenOpensNothingAndSaysSo) {
    Form_Stampa* d = apri();
    scegli(d, false, false, false, false);
    conAnteprima([](QPrintPreviewDialog&) {});
    clic(d, "Command_Anteprima");
    lasciaScorrereEventi();
    EXPECT_EQ(anteprimeAperte, 0);
    EXPECT_EQ(messaggi, QStringList{"Nessuna stampa scelta: segnare almeno una casella sotto CORRENTI."});
    EXPECT_EQ(dialogo(), d);
}

// A report that cannot be drawn leaves the preview without its pages and is told over the preview, once it is on
// the screen.
TEST_F(Stampa, AFailedPreviewIsToldWhileThePreviewIsOpen) {
    cartella.rimuovi("RIPRISTINA COSTANTI.INI");
    Form_Stampa* d = apri();
    scegli(d, true, true, false);
    int pagineMostrate = -1;
    QStringList messaggiDurante;
    conAnteprima([&](QPrintPreviewDialog& anteprima) {
        pagineMostrate = pagineAnteprima(anteprima);
        QCoreApplication::processEvents();
        messaggiDurante = messaggi;
    });
    clic(d, "Command_Anteprima");
    lasciaScorrereEventi();
    EXPECT_EQ(pagineMostrate, 0);
    ASSERT_EQ(messaggiDurante.size(), 1);
    EXPECT_TRUE(messaggiDurante[0].startsWith("Parametri STANDARD: l'anteprima non è riuscita.\n"
                                              "Impossibile stampare i parametri STANDARD."))
        << messaggiDurante[0].toStdString();
    EXPECT_EQ(messaggi, messaggiDurante);
    EXPECT_EQ(dialogo(), d);
}

} // namespace
} // namespace quintavo
