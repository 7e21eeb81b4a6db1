// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/contatore_preventivi.h"

#include <gtest/gtest.h>
#include <memory>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <vector>

namespace quintavo {
namespace {

// Four users' programs taking numbers at once from the firm's shared folder never get the same one.
TEST(NumeriCondivisi, FourProgramsTakingFiftyNumbersEachGetTwoHundredDifferentOnes) {
    QTemporaryDir condivisa;
    std::vector<std::unique_ptr<QProcess>> programmi;
    for (int i = 0; i < 4; ++i) {
        programmi.push_back(std::make_unique<QProcess>());
        programmi.back()->start(QStringLiteral(COUNTER_TAKER), {condivisa.path(), QStringLiteral("50")});
    }
    QSet<QByteArray> numeri;
    for (auto& programma : programmi) {
        ASSERT_TRUE(programma->waitForFinished(60000));
        EXPECT_EQ(programma->exitCode(), 0);
        for (const QByteArray& numero : programma->readAllStandardOutput().trimmed().split('\n'))
            numeri.insert(numero.trimmed()); // Windows ends each line with a carriage return as well
    }
    EXPECT_EQ(numeri.size(), 200);
    EXPECT_TRUE(numeri.contains("2026/1") && numeri.contains("2026/200"));
    EXPECT_EQ(std::get<ContatorePreventivi>(leggiContatore(condivisa.path())), (ContatorePreventivi{2026, 200}));
}

// A folder that cannot be reached gives no number, and says why; a typed number moves the counter on only past it.
TEST(NumeriCondivisi, AnUnreachableFolderGivesNoNumber) {
    QTemporaryDir condivisa;
    const QString assente = condivisa.filePath(QStringLiteral("server/preventivi"));
    EXPECT_TRUE(std::holds_alternative<QString>(leggiContatore(assente)));
    const auto esito = registraNumero(assente, "2026/7", true, 2026);
    ASSERT_TRUE(std::holds_alternative<QString>(esito));
    EXPECT_TRUE(std::get<QString>(esito).contains(QStringLiteral("non è raggiungibile")));

    EXPECT_EQ(std::get<std::string>(registraNumero(condivisa.path(), "2026/7", false, 2026)), "2026/7");
    EXPECT_EQ(std::get<std::string>(registraNumero(condivisa.path(), "2026/3", false, 2026)), "2026/3");
    EXPECT_EQ(std::get<std::string>(registraNumero(condivisa.path(), "2026/1", true, 2026)), "2026/8");

    // A damaged counter gives no number rather than starting again from one.
    QFile danneggiato(QDir(condivisa.path()).filePath(QStringLiteral("CONTATORE.INI")));
    ASSERT_TRUE(danneggiato.open(QIODevice::WriteOnly));
    danneggiato.write("[Preventivi]\r\nAnno=2026\r\nUltimo=99999999999\r\n");
    danneggiato.close();
    const auto letto = registraNumero(condivisa.path(), "", true, 2026);
    ASSERT_TRUE(std::holds_alternative<QString>(letto));
    EXPECT_TRUE(std::get<QString>(letto).endsWith(QStringLiteral("non è un contatore valido")));
}

} // namespace
} // namespace quintavo
