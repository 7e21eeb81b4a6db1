// SPDX-License-Identifier: GPL-3.0-or-later
#include "fixtures.h"
#include "formats/file_computo.h"
#include "mounts.h"

namespace quintavo {
namespace {

using test::circolare;
using test::rettangolare;

class DiscoGuasto : public test::FinestraPrincipale {
protected:
    void TearDown() override {
        for (const QString& punto : montati_)
            test::smonta(punto.toStdString());
        test::FinestraPrincipale::TearDown();
    }

    // A folder on a memory file system of its own; the case is skipped where this process may not mount.
    QString discoPiccolo(const char* nome, const char* opzioni) {
        const QString punto = inCartella(nome);
        QDir().mkpath(punto);
        if (!test::montaTmpfs(punto.toStdString(), opzioni))
            return {};
        montati_ << punto;
        return punto;
    }

    // A failed save tells the user why, names the file and changes neither the title nor the file's name.
    void salvataggioFallito(const QString& percorso, const char* motivo) {
        const QString titolo = finestra->windowTitle();
        const std::string nomeFile = programma().computo.NomeFile;
        messaggi.clear();
        salvaConNome(percorso);
        ASSERT_EQ(messaggi.size(), 1);
        EXPECT_TRUE(messaggi[0].contains(percorso)) << messaggi[0].toStdString();
        EXPECT_TRUE(messaggi[0].contains(QString::fromUtf8(motivo))) << messaggi[0].toStdString();
        EXPECT_EQ(finestra->windowTitle(), titolo);
        EXPECT_EQ(programma().computo.NomeFile, nomeFile);
    }

    QStringList montati_;
};

TEST_F(DiscoGuasto, AFolderThatDoesNotExist) {
    aggiungiTronco(rettangolare(500, 300, 1.5, "F", "S"));
    salvataggioFallito(inCartella("manca/computo.qtv"), "non esiste");
    EXPECT_FALSE(QDir(inCartella("manca")).exists());
}

TEST_F(DiscoGuasto, AReadOnlyFolder) {
    const QString sola = discoPiccolo("sola lettura", "size=64k");
    if (sola.isEmpty())
        GTEST_SKIP() << "non è possibile montare un file system di prova qui";
    test::rendiSolaLettura(sola.toStdString());
    aggiungiTronco(rettangolare(500, 300, 1.5, "F", "S"));
    salvataggioFallito(sola + "/computo.qtv", "non è permesso creare file");
    EXPECT_TRUE(QDir(sola).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

// The old file stays byte for byte when the disk fills up while the new one is written.
TEST_F(DiscoGuasto, AFullDiskKeepsThePreviousFileWhole) {
    const QString disco = discoPiccolo("pieno", "size=32k");
    if (disco.isEmpty())
        GTEST_SKIP() << "non è possibile montare un file system di prova qui";
    aggiungiTronco(rettangolare(500, 300, 1.5, "F", "S"));
    const QString percorso = disco + "/computo.qtv";
    salvaConNome(percorso);
    ASSERT_TRUE(messaggi.isEmpty()) << messaggi.join('\n').toStdString();
    const QByteArray vecchio = test::contenutoFile(percorso);

    // Fill what is left, then make the estimate larger than the room it had.
    QFile riempitivo(disco + "/riempitivo");
    ASSERT_TRUE(riempitivo.open(QIODevice::WriteOnly));
    while (riempitivo.write(QByteArray(512, 'x')) == 512 && riempitivo.flush()) {
    }
    riempitivo.close();
    for (int i = 0; i < 40; ++i)
        aggiungiTronco(circolare(250 + i, 2.5, "N", "S"));
    risposteDomande << Risposta::Si; // replace the file
    salvataggioFallito(percorso, "disco potrebbe essere pieno");
    EXPECT_EQ(test::contenutoFile(percorso), vecchio);
}

} // namespace
} // namespace quintavo
