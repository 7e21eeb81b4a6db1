// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/fixtures.h"
#include "formats/file_computo.h"

#include <gtest/gtest.h>
#include <memory>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>

namespace quintavo {
namespace {

// A save killed at any moment leaves the previous file or the new one, each whole: never a cut file.
TEST(SalvataggioInterrotto, KilledAtRandomMomentsLeavesAWholeFile) {
    // The folder lives through all 50 rounds, so from the second round on each child writes over
    // the file the previous child left, and a whole file may be either that earlier one or the new
    // one.
    QTemporaryDir cartella;
    const QString percorso = cartella.filePath("computo.qtv");
    // A fixed seed gives the same kill delays on every run, so a failing round comes back the same
    // way.
    QRandomGenerator caso(20261213);
    auto letto = std::make_unique<Computo>();
    for (int prova = 0; prova < 50; ++prova) {
        QProcess figlio;
        figlio.start(QStringLiteral(SAVE_LOOP), {percorso});
        // The child prints its line only after its first write returns without error, so once
        // output is readable a whole file already exists before any kill.
        ASSERT_TRUE(figlio.waitForReadyRead(10000)) << "the saving process did not start";
        // A delay of 0 to 19999 microseconds, so the kill falls at varied points of later saves.
        QThread::usleep(caso.bounded(20000));
        figlio.kill();
        figlio.waitForFinished();

        QFile file(percorso);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        Costanti costanti;
        const auto errore = test::leggiSoloComputo(bytes.toStdString(), *letto, costanti);
        ASSERT_FALSE(errore) << "round " << prova << ": " << errore->messaggio;
        // Every save writes all MassimoTronchi sections and a client starting with "giro ", so any
        // whole file shows both.
        EXPECT_EQ(letto->NumTronchi, MassimoTronchi);
        EXPECT_TRUE(letto->Cliente.starts_with("giro ")) << letto->Cliente;
    }
}

} // namespace
} // namespace quintavo
