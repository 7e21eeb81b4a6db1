// SPDX-License-Identifier: GPL-3.0-or-later
#include "fixtures.h"
#include "formats/file_computo.h"

#include <QDateTime>
#include <QDirIterator>
#include <QRandomGenerator>

namespace quintavo {
namespace {

using test::circolare;
using test::rettangolare;

// Every file in a folder with its size and time, to tell that nothing was written.
// Every file but the locks, which go with the estimate open.
QStringList contenutoCartella(const QString& cartella) {
    // QDir::Files with QDir::Hidden lists the plain and hidden files of this folder only, not of
    // subfolders. Each entry joins name, size and modification time, the time with milliseconds,
    // so a rewrite within the same second still changes the entry.
    QStringList voci;
    for (QDirIterator it(cartella, QDir::Files | QDir::Hidden); it.hasNext();) {
        const QFileInfo info(it.next());
        if (info.fileName().startsWith(QLatin1String(".~lock.")))
            continue;
        voci << info.fileName() + ' ' + QString::number(info.size()) + ' ' +
                    info.lastModified().toString(Qt::ISODateWithMs);
    }
    // Sorted, so that two snapshots of an unchanged folder compare equal whatever order the
    // iterator returns the files in.
    voci.sort();
    return voci;
}

// A good estimate file of three sections, one record a line.
QList<QByteArray> righeBuone() {
    // Builds the estimate in memory and computes it with Elabora under these constants, then
    // renders it through test::fileSenzaPrezzi; the hostile cases are edits of this text.
    auto c = std::make_unique<Computo>();
    Costanti costanti;
    costanti.Peso8 = 6.28, costanti.Parametro6 = 2500, costanti.ParametroLunghezza = 1.5;
    costanti.ParametroLunghezzaC = 3;
    c->Data = "13/12/2026", c->Cliente = "Ditta Bianchi", c->Cantiere = "Scuola", c->Societa = "Arvenno";
    c->Percentuale = 1;
    c->Tronchi[1] = rettangolare(500, 300, 3, "F", "S");
    c->Tronchi[2] = circolare(250, 2.5, "N", "S");
    c->Tronchi[3] = rettangolare(300, 1200, 2, "B", "N");
    c->NumTronchi = 3;
    c->Indice = 1;
    Elabora(*c, costanti);
    // Splitting at LF leaves each record with its CR, and the text after the final LF becomes one
    // empty last element; the next two steps drop both.
    QList<QByteArray> righe = QByteArray::fromStdString(test::fileSenzaPrezzi(*c, costanti)).split('\n');
    righe.removeLast(); // after the last CR LF
    for (QByteArray& riga : righe)
        riga.chop(1); // the CR
    return righe;
}

// The terminator also follows the last record: {"a", "b"} with "\r\n" gives "a\r\nb\r\n".
QByteArray unite(const QList<QByteArray>& righe, const QByteArray& fine = "\r\n") { return righe.join(fine) + fine; }

// The good file with field campo (from 0) of record (from 1) replaced.
QByteArray conCampo(int record, int campo, const QByteArray& valore) {
    QList<QByteArray> righe = righeBuone();
    // Records count from 1, hence record - 1. The split is at every comma, quoted or not, so campo
    // counts those pieces.
    QList<QByteArray> campi = righe[record - 1].split(',');
    campi[campo] = valore;
    righe[record - 1] = campi.join(',');
    return unite(righe);
}

// Gives the good file cut in the middle of the given record.
QByteArray troncatoNelRecord(int record) {
    const QList<QByteArray> righe = righeBuone();
    const QByteArray tutto = unite(righe);
    qsizetype inizio = 0;
    // Each earlier record adds its own length plus 2 for its CR LF. With records of 10, 20 and 8
    // bytes, record 3 starts at 12 + 22 = 34, and the cut keeps 34 + 4 = 38 bytes.
    for (int r = 1; r < record; ++r)
        inizio += righe[r - 1].size() + 2;
    return tutto.left(inizio + righe[record - 1].size() / 2);
}

QByteArray spazzatura() {
    // A fixed seed yields the same 4096 bytes on every run, so a failing case repeats exactly.
    QRandomGenerator generatore(1234);
    QByteArray bytes(4096, '\0');
    for (char& b : bytes)
        b = char(generatore.bounded(256));
    return bytes;
}

// One hostile input. The name is both the file name and the trace label, and valido says whether
// opening must replace the estimate.
struct CasoFile {
    QString nome;
    QByteArray bytes;
    bool valido;
    QString cliente; // what a valid file's client reads as
};

std::vector<CasoFile> casi() {
    std::vector<CasoFile> lista = {
        {"vuoto", "", false, {}},
        {"spazzatura binaria", spazzatura(), false, {}},
        {"meno tronchi dei dichiarati", conCampo(6, 3, "4"), false, {}},
        {"667 tronchi dichiarati", conCampo(6, 3, "667"), false, {}},
        {"numero di tronchi negativo", conCampo(6, 3, "-1"), false, {}},
        {"numero di tronchi frazionario", conCampo(6, 3, "2.5"), false, {}},
        {"testo al posto di un numero", conCampo(8, 1, "cinquecento"), false, {}},
        {"1e400", conCampo(8, 8, "1e400"), false, {}},
        {"NaN", conCampo(8, 8, "NaN"), false, {}},
        {"Infinity", conCampo(1, 0, "Infinity"), false, {}},
        {"riga di 10 MB", conCampo(6, 1, "\"" + QByteArray(10 * 1024 * 1024, 'x') + "\""), false, {}},
        {"virgolette mai chiuse", conCampo(7, 0, "\"Arvenno"), false, {}},
        {"-0", conCampo(8, 8, "-0"), true, "Ditta Bianchi"},
        {"solo LF", unite(righeBuone(), "\n"), true, "Ditta Bianchi"},
        {"solo CR", unite(righeBuone(), "\r"), true, "Ditta Bianchi"},
        {"UTF-8 con BOM", "\xEF\xBB\xBF" + conCampo(6, 1, "\"Societ\xC3\xA0\""), true, "Società"},
        // Without the mark the bytes are windows-1252, as the program writes them.
        {"UTF-8 senza BOM", conCampo(6, 1, "\"Societ\xC3\xA0\""), true, "SocietÃ\u00A0"},
    };
    // Adds one file cut halfway through each of records 1 to 10, all of which must be refused.
    for (int record = 1; record <= 10; ++record)
        lista.push_back({"troncato nel record " + QString::number(record), troncatoNelRecord(record), false, {}});
    return lista;
}

class FileOstili : public test::FinestraPrincipale {};

TEST_F(FileOstili, OnlyAValidFileReplacesTheEstimateAndNothingIsWritten) {
    // A saved estimate of one section is the in-use estimate that a refused file must leave
    // untouched.
    aggiungiTronco(rettangolare(700, 400, 2, "B", "S"));
    salvaConNome(inCartella("in uso.qtv"));
    ASSERT_TRUE(messaggi.isEmpty());

    for (const CasoFile& caso : casi()) {
        SCOPED_TRACE(caso.nome.toStdString());
        const QString percorso = cartella.path() + "/" + caso.nome + ".qtv";
        // The file is written before the snapshot below, so the folder comparison catches only
        // what opening it writes.
        cartella.scrivi(qPrintable(caso.nome + ".qtv"), caso.bytes);
        // Reopening the in-use estimate on every pass keeps a valid file opened on the previous
        // pass from becoming the baseline.
        apri(inCartella("in uso.qtv"));
        const QString titolo = finestra->windowTitle();
        const auto prima = std::make_unique<Computo>(programma().computo);
        const Costanti costantiPrima = programma().costanti;
        const QStringList cartellaPrima = contenutoCartella(cartella.path());
        // Cleared here so that the checks count only the messages of the open below.
        messaggi.clear();

        apri(percorso);

        // Holds for valid and refused files alike: opening writes, renames and deletes nothing.
        EXPECT_EQ(contenutoCartella(cartella.path()), cartellaPrima);
        const Computo& c = programma().computo;
        if (caso.valido) {
            EXPECT_TRUE(messaggi.isEmpty()) << messaggi.join('\n').toStdString();
            EXPECT_EQ(c.NumTronchi, 3);
            EXPECT_EQ(QString::fromStdString(c.Cliente), caso.cliente);
            continue;
        }
        // A refused file gives exactly one message, which names it by its native path.
        ASSERT_EQ(messaggi.size(), 1);
        EXPECT_TRUE(messaggi[0].contains(QDir::toNativeSeparators(percorso))) << messaggi[0].toStdString();
        EXPECT_TRUE(messaggi[0].contains("non è un computo valido") || messaggi[0].contains("troppo grande"))
            << messaggi[0].toStdString();
        // Title, file name, sections, totals and constants must all equal those captured before
        // the attempt.
        EXPECT_EQ(finestra->windowTitle(), titolo);
        EXPECT_EQ(c.NomeFile, "in uso.qtv");
        EXPECT_EQ(c.NumTronchi, prima->NumTronchi);
        EXPECT_EQ(c.Cliente, prima->Cliente);
        EXPECT_EQ(c.Totale, prima->Totale);
        EXPECT_EQ(c.Tronchi, prima->Tronchi);
        EXPECT_EQ(programma().costanti, costantiPrima);
    }
}

} // namespace
} // namespace quintavo
