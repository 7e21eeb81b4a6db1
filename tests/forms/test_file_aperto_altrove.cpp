// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/blocco_computo.h"
#include "fixtures.h"

#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QSysInfo>

#ifndef Q_OS_WIN
#include <pwd.h>
#include <unistd.h>
#endif

namespace quintavo::test {
namespace {

QByteArray contenuto(const QString& percorso) {
    QFile file(percorso);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Another program, holding an estimate's lock until it is killed.
class AltroProgramma {
public:
    explicit AltroProgramma(const QString& file) {
        processo_.start(QStringLiteral(LOCK_HOLDER), {file});
        EXPECT_TRUE(processo_.waitForReadyRead(10000)) << "the other program did not start";
    }
    ~AltroProgramma() { chiudiMale(); }
    void chiudiMale() {
        processo_.kill();
        processo_.waitForFinished();
    }

private:
    QProcess processo_;
};

class FileApertoAltrove : public FinestraPrincipale {
protected:
    void SetUp() override {
        FinestraPrincipale::SetUp();
        setChoiceSink([this](QWidget*, const QString& domanda, const QStringList& risposte) {
            offerte.push_back(domanda);
            return risposte.indexOf(scelta);
        });
        aggiungiTronco(rettangolare(500, 300, 2, "B", "N"));
        salvaConNome(file);
        salvato = contenuto(file);
        // Another estimate in the window: this program holds the file no longer.
        esegui("munFileNuovo");
    }
    void TearDown() override {
        setChoiceSink({});
        FinestraPrincipale::TearDown();
    }
    void cambiaCliente(const char* cliente) {
        cambia([cliente](Programma& p) { p.computo.Cliente = cliente; });
    }

    const QString file = inCartella("Uffici Roma.qtv");
    QByteArray salvato;
    QString scelta;
    QStringList offerte;
};

// The user this test runs as, who is the other program's user too, and this computer as a lock names it: Windows
// by its computer name, in capitals.
QString utente() {
#ifdef Q_OS_WIN
    return qEnvironmentVariable("USERNAME");
#else
    return QString::fromLocal8Bit(getpwuid(geteuid())->pw_name);
#endif
}
QString computer() {
#ifdef Q_OS_WIN
    return qEnvironmentVariable("COMPUTERNAME");
#else
    return QSysInfo::machineHostName();
#endif
}

// The second program is told who has the file; read-only, "Salva" asks for another name and the file cannot be
// saved over; "Apri comunque" saves over it, as the user chose.
TEST_F(FileApertoAltrove, TheSecondProgramIsToldAndReadOnlyCannotSaveOverIt) {
    AltroProgramma altro(file);
    scelta = QStringLiteral("Apri in &sola lettura");
    apri(file);
    ASSERT_EQ(offerte.size(), 1);
    EXPECT_EQ(offerte.front().toStdString(),
              QStringLiteral("«Uffici Roma.qtv» è aperto da %1 su %2 dalle %3.")
                  .arg(utente(), computer(),
                       QFileInfo(BloccoComputo::fileBlocco(file)).lastModified().toString(QStringLiteral("HH:mm")))
                  .toStdString());
    EXPECT_EQ(programma().computo.NomeFile, "Uffici Roma.qtv");
    cambiaCliente("Rossi");
    risposte << file;
    risposteDomande << Risposta::Si; // to the question of a file already there
    esegui("mnuFileSalva");
    EXPECT_EQ(dialoghi.back(), DialogoFile::Salva);
    ASSERT_EQ(messaggi.size(), 1);
    EXPECT_TRUE(messaggi.front().startsWith(QStringLiteral("«Uffici Roma.qtv» è aperto da ")));
    EXPECT_EQ(contenuto(file), salvato);
    EXPECT_TRUE(documento().modificato());

    scelta = QStringLiteral("Apri &comunque");
    risposteDomande << Risposta::No;
    apri(file);
    cambiaCliente("Bianchi");
    esegui("mnuFileSalva");
    EXPECT_NE(contenuto(file), salvato);
    EXPECT_FALSE(documento().modificato());
}

// A lock left by a program killed on this computer is taken over without asking; one of another computer older than
// a day is offered as stale, and taken when the user says so.
TEST_F(FileApertoAltrove, StaleLocksAreTakenOver) {
    {
        AltroProgramma altro(file);
        altro.chiudiMale();
    }
    apri(file);
    EXPECT_TRUE(offerte.isEmpty());
    EXPECT_EQ(programma().computo.NomeFile, "Uffici Roma.qtv");
    qint64 processo = 0;
    QString computer, nome;
    ASSERT_TRUE(QLockFile(BloccoComputo::fileBlocco(file)).getLockInfo(&processo, &computer, &nome));
    EXPECT_EQ(processo, QCoreApplication::applicationPid());

    esegui("munFileNuovo");
    {
        QFile blocco(BloccoComputo::fileBlocco(file));
        ASSERT_TRUE(blocco.open(QIODevice::WriteOnly));
        blocco.write("4242\nquintavo\nUFFICIO-2\n");
        blocco.flush();
        blocco.setFileTime(QDateTime::currentDateTime().addDays(-2), QFileDevice::FileModificationTime);
    }
    scelta = QStringLiteral("&Apri");
    apri(file);
    ASSERT_EQ(offerte.size(), 1);
    EXPECT_TRUE(offerte.front().contains(QStringLiteral(" su UFFICIO-2 dal "))) << offerte.front().toStdString();
    EXPECT_TRUE(offerte.front().contains(QStringLiteral("più di un giorno fa")));
    ASSERT_TRUE(QLockFile(BloccoComputo::fileBlocco(file)).getLockInfo(&processo, &computer, &nome));
    EXPECT_EQ(processo, QCoreApplication::applicationPid());

    // A lock of this computer, named in capitals as Windows names it, is never stale for its age.
    esegui("munFileNuovo");
    {
        QFile blocco(BloccoComputo::fileBlocco(file));
        ASSERT_TRUE(blocco.open(QIODevice::WriteOnly));
        // As Qt writes it for this program: a lock naming another program than the one of its process is stale.
        blocco.write(QByteArray::number(QCoreApplication::applicationPid()) + "\n" +
                     QCoreApplication::applicationName().toUtf8() + "\n" +
                     QSysInfo::machineHostName().toUpper().toUtf8() + "\n");
        blocco.flush();
        blocco.setFileTime(QDateTime::currentDateTime().addDays(-2), QFileDevice::FileModificationTime);
    }
    offerte.clear();
    scelta = QStringLiteral("&Annulla");
    apri(file);
    ASSERT_EQ(offerte.size(), 1);
    EXPECT_FALSE(offerte.front().contains(QStringLiteral("più di un giorno fa"))) << offerte.front().toStdString();
}

// A file changed on disk since it was opened is asked about before a save replaces it.
TEST_F(FileApertoAltrove, AFileChangedOnDiskIsAskedAboutBeforeASaveReplacesIt) {
    apri(file);
    EXPECT_TRUE(offerte.isEmpty());
    cambiaCliente("Rossi");
    esegui("mnuFileSalva");
    EXPECT_TRUE(domande.isEmpty()) << "unchanged on disk";
    const QByteArray altrui = salvato + "\r\n";
    cartella.scrivi("Uffici Roma.qtv", altrui);
    QFile(file).setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime);

    cambiaCliente("Bianchi");
    risposteDomande << Risposta::No;
    esegui("mnuFileSalva");
    ASSERT_EQ(domande.size(), 1);
    EXPECT_EQ(domande.front(), QStringLiteral("Il file «Uffici Roma.qtv» è stato modificato da un altro programma dopo "
                                              "che è stato aperto. Sostituirlo con questo computo?"));
    EXPECT_EQ(contenuto(file), altrui);
    risposteDomande << Risposta::Si;
    esegui("mnuFileSalva");
    EXPECT_EQ(contenuto(file), QByteArray::fromStdString(documento().daSalvare().bytes));
}

} // namespace
} // namespace quintavo::test
