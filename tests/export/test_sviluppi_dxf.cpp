// SPDX-License-Identifier: GPL-3.0-or-later
#include "computation/elabora.h"
#include "computation/pezzi_speciali.h"
#include "computation/sviluppi.h"
#include "core/fixtures.h"
#include "core/pezzi_esempio.h"
#include "formats/file_computo.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

namespace quintavo {
namespace {

// What an independent reader (ezdxf, with shapely for the geometry) finds in the DXF files, one object each.
QJsonObject lettiDaEzdxf(const QStringList& file) {
    // Runs the reader script once with every path; its JSON object is keyed by the same full
    // paths, which the test later uses to look each file up.
    QProcess lettore;
    lettore.start(QStringLiteral(PYTHON3_PROGRAM), QStringList{QStringLiteral(LEGGI_DXF)} + file);
    // These are EXPECT rather than ASSERT checks because gtest's ASSERT macros only work in
    // functions that return void.
    EXPECT_TRUE(lettore.waitForFinished(120000));
    EXPECT_EQ(lettore.exitCode(), 0) << lettore.readAllStandardError().toStdString();
    // If the output is not a JSON object, this returns an empty object, so every later lookup
    // yields defaults and the checks fail instead of crashing.
    return QJsonDocument::fromJson(lettore.readAllStandardOutput()).object();
}

// Every kind of fitting in one estimate, and a smooth elbow, which is pressed and has nothing to cut. quintavo-export
// writes a file for each row with parts, which ezdxf reads in millimetres with the five layers and no error: each
// part's net outline a closed polyline on TAGLIO that does not cross itself and encloses the part's area, each
// opening on FORO, each allowance on SORMONTO, each fold a line on PIEGA, a text for each part on TESTI.
TEST(SviluppiDxf, EveryKindIsReadBackByAnIndependentReader) {
    QTemporaryDir cartella;
    ASSERT_TRUE(cartella.isValid());
    auto computo = std::make_unique<Computo>();
    Costanti costanti = test::costantiEsempio();
    std::vector<Pezzo> pezzi(pezzi_esempio::UnoPerTipo.begin(), pezzi_esempio::UnoPerTipo.end());
    pezzi.push_back(pezzi_esempio::curvaC);
    // Rows are numbered from 1, so part i goes into row i+1.
    for (std::size_t i = 0; i < pezzi.size(); ++i)
        impostaPezzo(computo->Tronchi[int(i) + 1], pezzi[i]);
    computo->NumTronchi = int(pezzi.size());
    computo->Indice = 1;
    ASSERT_TRUE(Elabora(*computo, costanti).ok());
    QFile file(cartella.filePath(QStringLiteral("pezzi.qtv")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const std::string bytes = scriviFileComputo(*computo, costanti, Prezzi{});
    file.write(bytes.data(), qint64(bytes.size()));
    file.close();

    // The test never creates this nested folder, so the exporter has to make it; otherwise the
    // listing below is empty.
    const QString uscita = cartella.filePath(QStringLiteral("officina/dxf"));
    QProcess esporta;
    esporta.start(QStringLiteral(QUINTAVO_EXPORT_PROGRAM), {file.fileName(), QStringLiteral("--dxf"), uscita});
    ASSERT_TRUE(esporta.waitForFinished(60000));
    ASSERT_EQ(esporta.exitCode(), 0) << esporta.readAllStandardError().toStdString();

    const QStringList scritti = QDir(uscita).entryList(QDir::Files, QDir::Name);
    // The smooth elbow, pushed last, is the one row with nothing to cut, so it gets no file.
    EXPECT_EQ(scritti.size(), int(pezzi.size()) - 1) << scritti.join(' ').toStdString();
    EXPECT_FALSE(scritti.contains(QStringLiteral("riga-13-curva-circolare.dxf")));
    QStringList percorsi;
    for (const QString& nome : scritti)
        percorsi << QDir(uscita).filePath(nome);
    const QJsonObject letti = lettiDaEzdxf(percorsi);

    // The bound i + 1 < size leaves out the last part, the elbow.
    for (std::size_t i = 0; i + 1 < pezzi.size(); ++i) {
        const int riga = int(i) + 1;
        const Sviluppo sviluppo = quintavo::sviluppo(pezzi[i]);
        const std::string nomeTipo(descrizione(pezzi[i].tipo).nome);
        SCOPED_TRACE(nomeTipo);
        // Builds the name from the row and the lowercased type name, with spaces becoming hyphens:
        // row 13 with type "Curva circolare" gives riga-13-curva-circolare.dxf.
        QString nome = QStringLiteral("riga-%1-%2.dxf").arg(riga).arg(QString::fromStdString(nomeTipo).toLower());
        nome.replace(QLatin1Char(' '), QLatin1Char('-'));
        ASSERT_TRUE(scritti.contains(nome)) << nome.toStdString();
        const QJsonObject dxf = letti.value(QDir(uscita).filePath(nome)).toObject();

        EXPECT_EQ(dxf.value("unita").toInt(), 4); // mm
        EXPECT_EQ(dxf.value("errori").toInt(), 0);
        for (const char* livello : {"TAGLIO", "FORO", "PIEGA", "SORMONTO", "TESTI"})
            EXPECT_TRUE(dxf.value("livelli").toArray().contains(QString::fromLatin1(livello))) << livello;

        std::vector<double> aree;
        std::size_t fori = 0, sormonti = 0, pieghe = 0;
        for (const Parte& parte : sviluppo.parti) {
            // Only the absolute area is kept, because the sign of area() depends on which way the
            // outline turns.
            aree.push_back(std::fabs(area(parte.contorno)));
            fori += parte.fori.size(), sormonti += parte.sormonti.size(), pieghe += parte.pieghe.size();
        }
        std::vector<double> taglio;
        std::size_t foriLetti = 0, sormontiLetti = 0;
        for (const QJsonValue& valore : dxf.value("polilinee").toArray()) {
            const QJsonObject polilinea = valore.toObject();
            // Every polyline must be closed and simple, whatever its layer, and not just the cut
            // outlines.
            EXPECT_TRUE(polilinea.value("chiusa").toBool());
            EXPECT_TRUE(polilinea.value("semplice").toBool()) << polilinea.value("livello").toString().toStdString();
            const QString livello = polilinea.value("livello").toString();
            if (livello == QLatin1String("TAGLIO"))
                taglio.push_back(polilinea.value("area").toDouble());
            // Adding a comparison counts it as 0 or 1, so each polyline on FORO or SORMONTO adds
            // one.
            foriLetti += livello == QLatin1String("FORO");
            sormontiLetti += livello == QLatin1String("SORMONTO");
        }
        // Cut outlines are matched to parts by position, so the file must write them in the same
        // order as sviluppo.parti.
        ASSERT_EQ(taglio.size(), aree.size());
        for (std::size_t p = 0; p < aree.size(); ++p)
            EXPECT_NEAR(taglio[p], aree[p], 1e-6 * aree[p] + 1) << sviluppo.parti[p].nome;
        EXPECT_EQ(foriLetti, fori);
        EXPECT_EQ(sormontiLetti, sormonti);
        // Every LINE entity the reader returns counts as a fold, so a line on any other layer
        // would break this equality.
        EXPECT_EQ(std::size_t(dxf.value("linee").toArray().size()), pieghe);

        const QJsonArray testi = dxf.value("testi").toArray();
        ASSERT_EQ(std::size_t(testi.size()), sviluppo.parti.size());
        for (std::size_t p = 0; p < sviluppo.parti.size(); ++p) {
            const QJsonObject testo = testi[int(p)].toObject();
            EXPECT_EQ(testo.value("livello").toString(), QLatin1String("TESTI"));
            // The label is "Riga", the row, the part name, the section's thickness and the piece
            // count, which is the part's number times the row quantity; for example, a part number
            // of 2 and a quantity of 3 give "6 pz".
            EXPECT_EQ(testo.value("testo").toString().toStdString(),
                      "Riga " + std::to_string(riga) + " - " + sviluppo.parti[p].nome + " - " +
                          *computo->Tronchi[riga].Spessore + " - " +
                          std::to_string(sviluppo.parti[p].numero * pezzi[i].quantita) + " pz");
        }
    }
}

} // namespace
} // namespace quintavo
