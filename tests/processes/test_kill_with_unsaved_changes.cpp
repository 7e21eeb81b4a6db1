// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/cartelle.h"
#include "desktop/copia_ripristino.h"
#include "forms/documento/documento_computo.h"

#include <gtest/gtest.h>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>

namespace quintavo {
namespace {

// The estimate of recovery_loop after its given round.
std::string dopoIlGiro(long giro) {
    DocumentoComputo documento;
    documento.nuovo(FileParametri{}, Prezzi{}, "14/12/2026");
    documento.esegui(QStringLiteral("Cliente"),
                     [giro](Programma& p) { p.computo.Cliente = "giro " + std::to_string(giro); });
    return documento.daSalvare().bytes;
}

// A program killed at any moment leaves a recovery copy that the next start finds and restores as the estimate was
// at the last copy it wrote, or at the one it was writing when it was killed: never a cut one.
TEST(RipristinoDopoUnaChiusuraAnomala, KilledAtRandomMomentsTheNextStartRestoresTheLastCopy) {
    QTemporaryDir configurazione;
    const QString cartellaPrima = cartellaConfigurazioneUtente();
    setUserConfigFolder(configurazione.path());
    QRandomGenerator caso(20261214);
    for (int prova = 0; prova < 20; ++prova) {
        SCOPED_TRACE(prova);
        QProcess programma;
        programma.start(QStringLiteral(RECOVERY_LOOP), {configurazione.path()});
        ASSERT_TRUE(programma.waitForReadyRead(10000)) << "the program did not start";
        QThread::usleep(caso.bounded(30000));
        programma.kill();
        programma.waitForFinished();
        const QList<QByteArray> righe = programma.readAllStandardOutput().trimmed().split('\n');
        // Windows ends each line with a carriage return as well.
        const long ultimo = righe.back().trimmed().toLong();

        std::vector<CopiaAbbandonata> copie = copieAbbandonate();
        ASSERT_EQ(copie.size(), 1u);
        DocumentoComputo documento;
        const auto esito = documento.riprendi(copie.front().percorso(), QString(), [] { return Prezzi{}; });
        ASSERT_TRUE(std::holds_alternative<RisultatoCalcolo>(esito));
        EXPECT_TRUE(documento.modificato());
        const std::string ripreso = documento.daSalvare().bytes;
        EXPECT_TRUE(ripreso == dopoIlGiro(ultimo) || ripreso == dopoIlGiro(ultimo + 1))
            << "last copy told: " << ultimo << ", client restored: " << documento.computo().Cliente;
        copie.front().elimina();
    }
    setUserConfigFolder(cartellaPrima);
}

} // namespace
} // namespace quintavo
