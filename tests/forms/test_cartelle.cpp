// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/cartelle.h"
#include "fixtures.h"
#include "forms/dialogs/form_parametri.h"

#include <QPushButton>
#include <QRadioButton>
#include <string>

namespace quintavo {
namespace {

using test::lasciaScorrereEventi;

// The delivered defaults with another company text, so that a started estimate tells which file it came from.
QByteArray costantiDi(const char* societa) {
    // The delivered file is read from the test resources folder; a failed open is only recorded as
    // a test failure, and the function goes on with whatever was read.
    QFile consegnato(QDir(QStringLiteral(QUINTAVO_TEST_RESOURCES)).filePath(QStringLiteral("COSTANTI.INI")));
    EXPECT_TRUE(consegnato.open(QIODevice::ReadOnly));
    FileParametri parametri;
    // The parsed values are written back with only Societa changed, so the company text of an
    // empty estimate tells which of the three files it was started from.
    EXPECT_FALSE(leggiFileParametri(consegnato.readAll().toStdString(), parametri));
    parametri.Societa = societa;
    return QByteArray::fromStdString(scriviFileParametri(parametri));
}

// The three company texts: the file beside the program, the user's copy, and the factory file
// "RIPRISTINA COSTANTI.INI".
constexpr const char* DelProgramma = "Cartella del programma";
constexpr const char* DellUtente = "Copia dell'utente";
constexpr const char* DiFabbrica = "Fabbrica";

// A file that cannot be opened reads as the marker "<manca>", so a missing file fails a comparison
// visibly instead of matching an empty array.
QByteArray contenuto(const QString& percorso) {
    QFile file(percorso);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<manca>");
}

// The main window over a program's folder that the cases declare writable or not, and a configuration folder of
// the user's own in a temporary folder.
class CartellaCostanti : public test::FinestraPrincipale {
protected:
    // Runs before the window starts. The user folder is only named here, not created. The
    // writability check is replaced by one that answers the case's flag and fails if it is asked
    // about any folder but the program's. The program's defaults and factory values are written,
    // and then a case may add its own files.
    void preparaCartella() override {
        ASSERT_TRUE(configurazione.isValid());
        setUserConfigFolder(QDir(configurazione.path()).filePath(QStringLiteral("Quintavo")));
        setWritableFolderCheck([this](const QString& cartellaChiesta) {
            EXPECT_EQ(cartellaChiesta, cartella.path());
            return scrivibile;
        });
        cartella.scrivi("COSTANTI.INI", costantiDi(DelProgramma));
        cartella.scrivi("RIPRISTINA COSTANTI.INI", costantiDi(DiFabbrica));
        preparaCase();
    }

    // Parameter dialogs still open are deleted before the base teardown. The seam is cleared
    // afterwards, so later tests go back to the real check.
    void TearDown() override {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<Form_Parametri*>(w))
                delete w;
        test::FinestraPrincipale::TearDown();
        setWritableFolderCheck({});
    }

    // Cases that start with other folders or files arrange them here, before the window starts.
    virtual void preparaCase() {}

    // The user's copy of COSTANTI.INI; its folder may not exist yet.
    QString copiaUtente() const {
        return QDir(cartellaConfigurazioneUtente()).filePath(QStringLiteral("COSTANTI.INI"));
    }

    // The folder is made first because preparaCartella only names it; Truncate replaces any
    // earlier copy.
    void scriviCopiaUtente(const QByteArray& bytes) const {
        ASSERT_TRUE(QDir().mkpath(cartellaConfigurazioneUtente()));
        QFile file(copiaUtente());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

    // The visible parameters dialog, or null once it has closed.
    static Form_Parametri* dialogo() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<Form_Parametri*>(w); d && d->isVisible())
                return d;
        return nullptr;
    }

    // dialogo() must not be null when this is called. A control missing under that object name is
    // a failure that names it.
    template <class T> static T* nelDialogo(const char* nome) {
        T* controllo = dialogo()->findChild<T*>(QString::fromUtf8(nome));
        EXPECT_NE(controllo, nullptr) << nome;
        return controllo;
    }

    // "Parametri", Peso8 changed, "Salva come predefinite", OK: what the user does to store new defaults.
    void salvaComePredefinite(const char* peso8) {
        // "mnuParamentri" is the action's object name as it stands.
        esegui("mnuParamentri");
        lasciaScorrereEventi();
        ASSERT_NE(dialogo(), nullptr);
        nelDialogo<QLineEdit>("Text_Peso8")->setText(QString::fromUtf8(peso8));
        nelDialogo<QRadioButton>("Option_Predefinite")->click();
        nelDialogo<QPushButton>("Command_OK")->click();
        lasciaScorrereEventi();
        // OK must have closed the dialog before the caller checks the files.
        ASSERT_EQ(dialogo(), nullptr);
    }

    // A fresh document as well as a fresh window, so nothing held in memory survives and the
    // defaults are read again from the files.
    void riavvia() {
        finestra.reset();
        documento_ = std::make_unique<DocumentoComputo>();
        apriFinestra();
    }

    // Answer of the writability check: false unless a case sets it, so the program folder is
    // read-only by default.
    bool scrivibile = false;
    QTemporaryDir configurazione;
};

struct CasoCartella {
    const char* nome;
    bool scrivibile;
    bool copiaUtente;
    const char* societa; // of the file the empty estimate starts from
};

class LetturaCostanti : public CartellaCostanti, public ::testing::WithParamInterface<CasoCartella> {
protected:
    // Called from preparaCartella, so the flag and the copy are in place before the window reads
    // its defaults.
    void preparaCase() override {
        scrivibile = GetParam().scrivibile;
        if (GetParam().copiaUtente)
            scriviCopiaUtente(costantiDi(DellUtente));
    }
};

// The company text in memory is changed before "Nuovo", so the second check passes only if "Nuovo"
// takes the values again from the file chosen by the case.
TEST_P(LetturaCostanti, StartAndNewReadTheUsersCopyOnlyBesideAReadOnlyProgram) {
    EXPECT_EQ(programma().computo.Societa, GetParam().societa);
    cambia([&](Programma& p) { p.computo.Societa = "cambiata in memoria"; });
    // "munFileNuovo" is the action's object name as it stands.
    esegui("munFileNuovo");
    EXPECT_EQ(programma().computo.Societa, GetParam().societa);
    EXPECT_TRUE(messaggi.isEmpty()) << messaggi.join('\n').toStdString();
}

// Only the fourth case reads the user's copy: a read-only program folder with a copy beside it. In
// a writable folder the copy is ignored even when it exists.
INSTANTIATE_TEST_SUITE_P(Casi, LetturaCostanti,
                         ::testing::Values(CasoCartella{"ScrivibileSenzaCopia", true, false, DelProgramma},
                                           CasoCartella{"ScrivibileConCopia", true, true, DelProgramma},
                                           CasoCartella{"SolaLetturaSenzaCopia", false, false, DelProgramma},
                                           CasoCartella{"SolaLetturaConCopia", false, true, DellUtente}),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(CartellaCostanti, AWritableProgramFolderKeepsTheDefaultsAndTheUserFolderStaysUntouched) {
    scrivibile = true;
    salvaComePredefinite("6.5");
    EXPECT_EQ(contenuto(cartella.percorso("COSTANTI.INI")).toStdString(), scriviFileParametri(parametriInUso()));
    // The user's configuration folder is not even created.
    EXPECT_FALSE(QFileInfo::exists(cartellaConfigurazioneUtente()));
    EXPECT_TRUE(messaggi.isEmpty()) << messaggi.join('\n').toStdString();
}

TEST_F(CartellaCostanti, AReadOnlyProgramFolderSendsTheDefaultsToTheUserOnceToldAndTheyLast) {
    // scrivibile stays false, so the defaults go to the user's copy. The program's file keeps its
    // bytes, and one message names both the copy and the program folder.
    salvaComePredefinite("6.5");
    EXPECT_EQ(contenuto(cartella.percorso("COSTANTI.INI")), costantiDi(DelProgramma));
    EXPECT_EQ(contenuto(copiaUtente()).toStdString(), scriviFileParametri(parametriInUso()));
    ASSERT_EQ(messaggi.size(), 1);
    EXPECT_TRUE(messaggi[0].contains(QDir::toNativeSeparators(copiaUtente()))) << messaggi[0].toStdString();
    EXPECT_TRUE(messaggi[0].contains(QDir::toNativeSeparators(cartella.path()))) << messaggi[0].toStdString();

    // Told once: later saves go to the same copy without a word.
    salvaComePredefinite("7");
    // Still one message: the second save writes without telling.
    EXPECT_EQ(messaggi.size(), 1);
    EXPECT_EQ(contenuto(copiaUtente()).toStdString(), scriviFileParametri(parametriInUso()));

    riavvia();
    // After the restart, Peso8 is 7 from the user's copy. The company is still DelProgramma,
    // because the copy was written from the parameters in use, whose company came from the
    // program's file.
    EXPECT_EQ(programma().costanti.Peso8, 7);
    EXPECT_EQ(programma().computo.Societa, DelProgramma);

    // The factory values still come from beside the program.
    esegui("mnuParamentri");
    lasciaScorrereEventi();
    ASSERT_NE(dialogo(), nullptr);
    // Ripristina reads the factory file beside the program, whose company is DiFabbrica, and it
    // adds no message.
    nelDialogo<QPushButton>("Command_Ripristina")->click();
    EXPECT_EQ(programma().computo.Societa, DiFabbrica);
    EXPECT_EQ(messaggi.size(), 1);
}

TEST_F(CartellaCostanti, AUserFolderThatCannotBeMadeIsReportedAndTheValuesStillApply) {
    QTemporaryDir altrove;
    // A regular file is used as the parent of the user folder, so the folder cannot be made under
    // it.
    const QString unFile = altrove.filePath(QStringLiteral("un file"));
    QFile(unFile).open(QIODevice::WriteOnly);
    setUserConfigFolder(unFile + QStringLiteral("/config"));

    salvaComePredefinite("6.5");
    // The failed save does not undo the change: the new Peso8 is in use in memory.
    EXPECT_EQ(programma().costanti.Peso8, 6.5);
    EXPECT_EQ(contenuto(cartella.percorso("COSTANTI.INI")), costantiDi(DelProgramma));
    ASSERT_EQ(messaggi.size(), 1);
    // The message starts with the path of the copy that could not be written and mentions the
    // estimate in use.
    EXPECT_TRUE(messaggi[0].startsWith("Impossibile salvare i parametri predefiniti nel file " +
                                       QDir::toNativeSeparators(copiaUtente())))
        << messaggi[0].toStdString();
    EXPECT_TRUE(messaggi[0].contains("computo in uso")) << messaggi[0].toStdString();
}

// The real check, without the seam: it creates a file and leaves nothing behind.
TEST(CartellaScrivibile, TriesToCreateAFile) {
    // A temporary folder holding one regular file, which serves both as existing content and as a
    // path that is not a folder.
    QTemporaryDir cartella;
    const QString unFile = cartella.filePath(QStringLiteral("un file"));
    QFile(unFile).open(QIODevice::WriteOnly);

    EXPECT_TRUE(cartellaScrivibile(cartella.path()));
    // The probe file the check creates is gone afterwards, so the only entry is still "un file",
    // hidden entries included.
    EXPECT_EQ(QDir(cartella.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"un file"});
    // A missing folder and a path that names a regular file both answer false.
    EXPECT_FALSE(cartellaScrivibile(cartella.filePath(QStringLiteral("mancante"))));
    EXPECT_FALSE(cartellaScrivibile(unFile));
}

} // namespace
} // namespace quintavo
