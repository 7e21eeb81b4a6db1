#include "fixtures.h"
#include "forms/form_stampa.h"
#include "forms/twips.h"
#include "printing/recording_surface.h"

#include <algorithm>
#include <deque>
#include <ostream>
#include <QCheckBox>
#include <QGroupBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleOptionButton>
#include <string>

namespace quintavo {
namespace {

using test::lasciaScorrereEventi;
using test::rettangolare;

// One job sent to the printer that stands in for the default one.
struct Lavoro {
    RecordingSurface pagina;
    bool dialogoAperto = false; // the print dialog was still on the screen
    bool principaleAbilitata = false;
};

// Which report a job printed, told by the lines that only that report prints.
std::string tipo(const RecordingSurface& pagina) {
    for (const auto& op : pagina.texts()) {
        if (op.text == "S t a m p a   P a r a m e t r i   S T A N D A R D :")
            return "standard";
        if (op.text == "S t a m p a   P a r a m e t r i   C o r r e n t i :")
            return "correnti";
        if (op.text.starts_with("Pagina:   "))
            return "tronchi";
    }
    return "?";
}

bool contieneRiga(const RecordingSurface& pagina, const std::string& riga) {
    for (const auto& op : pagina.texts())
        if (op.text == riga)
            return true;
    return false;
}

QByteArray leggi(const QString& percorso) {
    QFile file(percorso);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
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

    // Chooses CORRENTI with the two marks given, or STANDARD after leaving those marks on the check boxes.
    static void scegli(Form_Stampa* d, bool standard, bool tronchi, bool parametri) {
        segna(d, "Check_Tronchi", tronchi);
        segna(d, "Check_ParametriCorrenti", parametri);
        if (standard)
            clic(d, "Option_ParametriSTANDARD");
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
};

struct Scelta {
    bool standard, tronchi, parametri;
    std::vector<std::string> stampati;
};

void PrintTo(const Scelta& s, std::ostream* os) {
    *os << (s.standard ? "STANDARD" : "CORRENTI") << " Tronchi " << s.tronchi << " Parametri " << s.parametri;
}

class CosaSiStampa : public Stampa, public ::testing::WithParamInterface<Scelta> {};

TEST_P(CosaSiStampa, OkPrintsTheChosenReportsInOrderEachAsAJobOfItsOwnThenCloses) {
    const Scelta& s = GetParam();
    QPointer<Form_Stampa> d = apri();
    scegli(d, s.standard, s.tronchi, s.parametri);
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

// The first row is the dialog as it opens: OK at once prints the sections only. With STANDARD, the marks left
// on the check boxes make no difference.
INSTANTIATE_TEST_SUITE_P(
    Scelte, CosaSiStampa,
    ::testing::Values(Scelta{false, true, false, {"tronchi"}}, Scelta{false, true, true, {"tronchi", "correnti"}},
                      Scelta{false, false, true, {"correnti"}}, Scelta{false, false, false, {}},
                      Scelta{true, true, false, {"standard"}}, Scelta{true, true, true, {"standard"}},
                      Scelta{true, false, true, {"standard"}}, Scelta{true, false, false, {"standard"}}));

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
    {"Frame1", "Stampa", {480, 240, 2415, 1455}},
    {"Option_ParametriCorrenti", "CORRENTI", {240, 240, 1575, 195}},
    {"Check_Tronchi", "Tronchi", {600, 480, 1215, 255}},
    {"Check_ParametriCorrenti", "Parametri", {600, 720, 1215, 255}},
    {"Option_ParametriSTANDARD", "Parametri STANDARD", {240, 1080, 1935, 255}},
    {"Command_OK", "OK", {3360, 360, 1095, 375}},
    {"Command_Annulla", "Annulla", {3360, 960, 1095, 375}},
};

TEST_F(Stampa, EveryOpeningShowsTheDesignedDialogWithTheInitialChoices) {
    for (int apertura = 1; apertura <= 2; ++apertura) {
        SCOPED_TRACE(apertura);
        Form_Stampa* d = apri();
        EXPECT_EQ(d->windowTitle(), "Stampa");
        EXPECT_EQ(d->size(), inPixel({0, 0, 4680, 1944}).size());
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
        EXPECT_TRUE(controllo(d, "Check_Tronchi")->isEnabled());
        EXPECT_TRUE(controllo(d, "Check_ParametriCorrenti")->isEnabled());

        // Every choice changed before closing: the next opening forgets them.
        scegli(d, true, false, true);
        clic(d, "Command_Annulla");
        lasciaScorrereEventi();
    }
    EXPECT_TRUE(lavori.empty());
}

TEST_F(Stampa, StandardLocksTheCheckBoxesWithTheirMarksAndCorrentiGivesThemBack) {
    Form_Stampa* d = apri();
    QAbstractButton* tronchi = controllo(d, "Check_Tronchi");
    QAbstractButton* parametri = controllo(d, "Check_ParametriCorrenti");
    scegli(d, true, false, true);
    EXPECT_FALSE(controllo(d, "Option_ParametriCorrenti")->isChecked());
    EXPECT_FALSE(tronchi->isEnabled());
    EXPECT_FALSE(parametri->isEnabled());
    EXPECT_FALSE(tronchi->isChecked());
    EXPECT_TRUE(parametri->isChecked());
    clic(d, "Check_Tronchi"); // a locked box takes no click
    EXPECT_FALSE(tronchi->isChecked());

    clic(d, "Option_ParametriCorrenti");
    EXPECT_FALSE(controllo(d, "Option_ParametriSTANDARD")->isChecked());
    EXPECT_TRUE(tronchi->isEnabled());
    EXPECT_TRUE(parametri->isEnabled());
    EXPECT_FALSE(tronchi->isChecked());
    EXPECT_TRUE(parametri->isChecked());
    stampa(d);
    EXPECT_EQ(stampati(), std::vector<std::string>{"correnti"});
}

// Annulla, Esc and the close button print nothing and give the main window back.
class ChiusuraSenzaStampa : public Stampa, public ::testing::WithParamInterface<int> {};

TEST_P(ChiusuraSenzaStampa, PrintsNothingAndGivesTheMainWindowBack) {
    QPointer<Form_Stampa> d = apri();
    scegli(d, false, true, true);
    switch (GetParam()) {
    case 0:
        clic(d, "Command_Annulla");
        break;
    case 1:
        QTest::keyClick(d, Qt::Key_Escape);
        break;
    case 2:
        d->close();
        break;
    }
    lasciaScorrereEventi();
    EXPECT_TRUE(lavori.empty());
    EXPECT_TRUE(domande.isEmpty());
    chiuso(d);
}

INSTANTIATE_TEST_SUITE_P(AnnullaEscChiusura, ChiusuraSenzaStampa, ::testing::Range(0, 3));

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

// Accepting offers a save dialog per report, beside the estimate's file and named after it; ".pdf" is added
// where the user left it out, and each report becomes a real PDF file.
TEST_F(Stampa, WithoutPrinterEachReportIsSavedAsAPdfFileOfItsOwn) {
    risposte << cartella.percorso("Rossi.qtv");
    esegui("mnuFileSalvaconnome");
    ASSERT_TRUE(messaggi.isEmpty());
    dialoghi.clear(), percorsiIniziali.clear();

    stampanteDisponibile = false;
    risposteSiNo << true;
    risposte << cartella.percorso("tronchi") << cartella.percorso("parametri.PDF");
    QPointer<Form_Stampa> d = apri();
    scegli(d, false, true, true);
    stampa(d);

    EXPECT_EQ(domande, QStringList{"Nessuna stampante disponibile: le stampe non possono essere eseguite.\n"
                                   "Salvarle in file PDF, una per file?"});
    EXPECT_EQ(dialoghi, (std::vector<DialogoFile>{DialogoFile::SalvaPdf, DialogoFile::SalvaPdf}));
    EXPECT_EQ(percorsiIniziali,
              (QStringList{cartella.percorso("Rossi-Tronchi.pdf"), cartella.percorso("Rossi-Parametri.pdf")}));
    for (const char* nome : {"tronchi.pdf", "parametri.PDF"}) {
        const QByteArray pdf = leggi(cartella.percorso(nome));
        EXPECT_TRUE(pdf.startsWith("%PDF-")) << nome;
        EXPECT_TRUE(pdf.trimmed().endsWith("%%EOF")) << nome;
    }
    EXPECT_TRUE(lavori.empty());
    EXPECT_TRUE(messaggi.isEmpty()) << messaggi.join('\n').toStdString();
    chiuso(d);
}

// A cancelled save dialog skips only its own report; a file that cannot be written is told, not passed off as
// saved. An estimate without a file of its own proposes its PDF files among the user's documents.
TEST_F(Stampa, WithoutPrinterACancelSkipsOneReportAndAFailedPdfIsTold) {
    stampanteDisponibile = false;
    risposteSiNo << true;
    const QString irraggiungibile = cartella.percorso("manca/parametri.pdf");
    risposte << QString() << irraggiungibile;
    QPointer<Form_Stampa> d = apri();
    scegli(d, false, true, true);
    stampa(d);

    const QDir documenti(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    EXPECT_EQ(percorsiIniziali, (QStringList{documenti.filePath("Senza Nome-Tronchi.pdf"),
                                             documenti.filePath("Senza Nome-Parametri.pdf")}));
    EXPECT_EQ(messaggi,
              QStringList{"Parametri: il file PDF non è stato salvato.\nImpossibile avviare la stampa nel file " +
                          QDir::toNativeSeparators(irraggiungibile) + "."});
    EXPECT_FALSE(QFile::exists(irraggiungibile));
    EXPECT_TRUE(lavori.empty());
    chiuso(d);
}

} // namespace
} // namespace quintavo
