// SPDX-License-Identifier: GPL-3.0-or-later
#include "fixtures.h"
#include "formats/file_computo.h"
#include "forms/dialogs/frm_splash.h"
#include "forms/editors/editor_tronco.h"
#include "forms/main_window/avvio.h"
#include "forms/main_window/file_recenti.h"

#include <QDropEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QUrl>

namespace quintavo {
namespace {

using test::circolare;
using test::lasciaScorrereEventi;
using test::rettangolare;

// The ways of opening an estimate beside "Apri": the command line, a drop, the recent estimates.
class Apertura : public test::FinestraPrincipale {
protected:
    // An estimate file of n sections, written straight into the folder.
    QString scriviComputo(const char* nome, int sezioni) {
        auto c = std::make_unique<Computo>();
        c->Data = "01/02/2026";
        c->Cliente = nome;
        c->NumTronchi = sezioni;
        for (int n = 1; n <= sezioni; ++n)
            c->Tronchi[n] = rettangolare(400 + n, 200, 1, "B", "N");
        cartella.scrivi(nome, QByteArray::fromStdString(test::fileSenzaPrezzi(*c, programma().costanti)));
        return inCartella(nome);
    }

    // The main window, and the document it shows, as "Apri" leaves them on the given file.
    void apertoComeApri(const Quintavo& quale, const DocumentoComputo& documento, const QString& percorso,
                        int sezioni) const {
        EXPECT_EQ(quale.windowTitle(), "Quintavo - [ Arvenno ] - ( " + QDir::toNativeSeparators(percorso) + " )");
        EXPECT_EQ(documento.computo().NomeFile, QFileInfo(percorso).fileName().toStdString());
        EXPECT_EQ(documento.computo().NumTronchi, sezioni);
        EXPECT_EQ(quale.findChild<Grid*>("Fg_Tronchi")->righe(), sezioni);
    }

    // The recent estimates' items, one a line: text | status tip.
    std::string vociRecenti() const {
        QStringList voci;
        for (const QAction* a : trova<QMenu>("mnuFile")->actions())
            if (a->objectName().startsWith("mnuFileRecente"))
                voci << a->text() + " | " + a->statusTip();
        return voci.join('\n').toStdString();
    }

    static QString voceRecente(int n, const QString& percorso) {
        return QStringLiteral("&%1 %2 | %3")
            .arg(n)
            .arg(QFileInfo(percorso).fileName().replace('&', "&&"), QDir::toNativeSeparators(percorso));
    }

    // A double click as the window system delivers it: press, release, double click, release.
    static void doppioClic(Grid* griglia, QPoint dove) {
        QTest::mouseClick(griglia->viewport(), Qt::LeftButton, Qt::NoModifier, dove);
        QTest::mouseDClick(griglia->viewport(), Qt::LeftButton, Qt::NoModifier, dove);
        QTest::mouseRelease(griglia->viewport(), Qt::LeftButton, Qt::NoModifier, dove);
    }

    bool trascina(const QList<QUrl>& urls) {
        QMimeData dati;
        dati.setUrls(urls);
        QDragEnterEvent entra(QPoint(10, 10), Qt::CopyAction, &dati, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(finestra.get(), &entra);
        if (!entra.isAccepted())
            return false;
        QDropEvent lascia(QPointF(10, 10), Qt::CopyAction, &dati, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(finestra.get(), &lascia);
        lasciaScorrereEventi();
        return lascia.isAccepted();
    }
};

// The program started with files on its command line opens the first, after the splash, exactly as "Apri"
// would; one that cannot be read is told as a failed open, and the new empty estimate stays.
TEST_F(Apertura, StartedWithFilesOpensTheFirstAfterTheSplash) {
    finestra.reset();
    const QString buono = scriviComputo("buono.qtv", 3);
    const QString altro = scriviComputo("altro.qtv", 2);
    cartella.scrivi("rotto.qtv", "non è un computo");
    const struct {
        QStringList argomenti;
        QString aperto; // empty: the new estimate
    } casi[] = {{{buono}, buono}, {{buono, altro}, buono}, {{inCartella("rotto.qtv")}, {}}, {{}, {}}};

    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.argomenti.join(' ').toStdString());
        messaggi.clear();
        avviaProgramma(cartella.path(), caso.argomenti);
        frmSplash* splash = nullptr;
        bool principaleGiaAperta = false;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* s = qobject_cast<frmSplash*>(w); s && s->isVisible())
                splash = s;
            principaleGiaAperta |= qobject_cast<Quintavo*>(w) != nullptr;
        }
        ASSERT_NE(splash, nullptr);
        EXPECT_FALSE(principaleGiaAperta) << "nothing opens before the splash has gone";
        splash->close();
        lasciaScorrereEventi();

        Quintavo* principale = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* q = qobject_cast<Quintavo*>(w); q && q->isVisible())
                principale = q;
        ASSERT_NE(principale, nullptr);
        EXPECT_TRUE(principale->isMaximized());
        // The program's document goes with its main window.
        const auto* suo = principale->findChild<DocumentoComputo*>();
        ASSERT_NE(suo, nullptr);
        if (caso.aperto.isEmpty()) {
            EXPECT_EQ(suo->computo().NumTronchi, 0);
            EXPECT_EQ(suo->computo().NomeFile, "Senza Nome.qtv");
        } else {
            apertoComeApri(*principale, *suo, caso.aperto, 3);
        }
        const bool rotto = caso.argomenti.value(0).endsWith("rotto.qtv");
        ASSERT_EQ(messaggi.size(), rotto ? 1 : 0);
        if (rotto) {
            EXPECT_TRUE(messaggi[0].contains(QDir::toNativeSeparators(inCartella("rotto.qtv"))));
            EXPECT_TRUE(messaggi[0].endsWith("Il computo in uso non è stato modificato."));
        }
        delete principale;
    }
}

// A dropped .qtv opens as "Apri" would, asking first about unsaved work; any other drop is refused.
TEST_F(Apertura, ADroppedEstimateOpensAndOtherFilesAreRefused) {
    const QString buono = scriviComputo("Trascinato.QTV", 2);
    cartella.scrivi("note.txt", "testo");
    EXPECT_FALSE(trascina({QUrl::fromLocalFile(inCartella("note.txt"))}));
    EXPECT_FALSE(trascina({QUrl(QStringLiteral("https://example.org/computo.qtv"))}));
    EXPECT_FALSE(trascina({}));
    EXPECT_EQ(programma().computo.NumTronchi, 0);

    aggiungiTronco(circolare(250, 2.5, "N", "S"));
    risposteDomande << Risposta::Annulla;
    EXPECT_TRUE(trascina({QUrl::fromLocalFile(buono), QUrl::fromLocalFile(inCartella("note.txt"))}));
    EXPECT_EQ(domande, QStringList{"Il computo è stato modificato. Salvare le modifiche?"});
    EXPECT_EQ(programma().computo.NumTronchi, 1) << "Annulla keeps the estimate";

    risposteDomande << Risposta::No;
    EXPECT_TRUE(trascina({QUrl::fromLocalFile(buono)}));
    apertoComeApri(*finestra, documento(), buono, 2);
    EXPECT_TRUE(messaggi.isEmpty()) << messaggi.join('\n').toStdString();
}

// The last four estimates opened or saved, most recent first, above "Esci"; kept across a restart. Choosing one
// opens it; one that no longer opens is told and leaves the list.
TEST_F(Apertura, RecentEstimatesInTheFileMenu) {
    EXPECT_EQ(vociRecenti(), "");
    EXPECT_EQ(trova<QMenu>("mnuFile")->actions().at(14)->objectName(), "mnuFileEsci");

    QStringList file;
    for (const char* nome : {"a.qtv", "b & c.qtv", "d.qtv", "e.qtv"})
        file << scriviComputo(nome, 1);
    for (const QString& percorso : file)
        apri(percorso);
    aggiungiTronco(rettangolare(500, 300, 1.5, "B", "N"));
    salvaConNome(inCartella("salvato"));
    apri(file[1]);
    const QString salvato = inCartella("salvato.qtv");
    const std::string attese =
        QStringList{voceRecente(1, file[1]), voceRecente(2, salvato), voceRecente(3, file[3]), voceRecente(4, file[2])}
            .join('\n')
            .toStdString();
    EXPECT_EQ(vociRecenti(), attese);
    EXPECT_EQ(trova<QAction>("mnuFileRecente2")->text(), "&2 salvato.qtv");
    EXPECT_EQ(trova<QAction>("mnuFileRecente1")->text(), "&1 b && c.qtv");
    const QList<QAction*> voci = trova<QMenu>("mnuFile")->actions();
    ASSERT_EQ(voci.size(), 20);
    EXPECT_TRUE(voci[13]->isSeparator());
    EXPECT_EQ(voci[14]->objectName(), "mnuFileRecente1");
    EXPECT_TRUE(voci[18]->isSeparator());
    EXPECT_EQ(voci[19]->objectName(), "mnuFileEsci");

    // A new start shows the same list.
    finestra.reset();
    apriFinestra();
    EXPECT_EQ(vociRecenti(), attese);

    esegui("mnuFileRecente2");
    apertoComeApri(*finestra, documento(), salvato, 2);
    EXPECT_TRUE(vociRecenti().starts_with(voceRecente(1, salvato).toStdString()));

    QFile::remove(file[3]);
    esegui("mnuFileRecente3");
    ASSERT_EQ(messaggi.size(), 1);
    EXPECT_TRUE(messaggi[0].contains(QDir::toNativeSeparators(file[3])));
    EXPECT_EQ(programma().computo.NomeFile, "salvato.qtv");
    EXPECT_EQ(vociRecenti(), QStringList({voceRecente(1, salvato), voceRecente(2, file[1]), voceRecente(3, file[2])})
                                 .join('\n')
                                 .toStdString());
    EXPECT_EQ(fileRecenti().size(), 3);
}

// Enter or a double click on a section's row is "Modifica" for that row.
TEST_F(Apertura, EnterOrADoubleClickOnARowModifiesThatSection) {
    for (int n = 1; n <= 3; ++n)
        aggiungiTronco(rettangolare(400 + n, 300, 1.5, "B", "N"));
    const auto editorAperto = [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* e = qobject_cast<EditorTronco*>(w); e && e->isVisible())
                return e;
        return static_cast<EditorTronco*>(nullptr);
    };
    Grid* g = griglia();

    g->impostaRigaCorrente(2);
    g->setFocus();
    QTest::keyClick(g, Qt::Key_Return);
    lasciaScorrereEventi();

    ASSERT_NE(editorAperto(), nullptr);
    EXPECT_EQ(programma().computo.Modalita, "Modifica");
    EXPECT_EQ(programma().computo.Indice, 2);
    EXPECT_TRUE(editorAperto()->windowTitle().endsWith("2"));
    editorAperto()->close();
    lasciaScorrereEventi();

    const QRect riga1 = g->visualRect(g->model()->index(0, 3));
    doppioClic(g, riga1.center());
    lasciaScorrereEventi();
    ASSERT_NE(editorAperto(), nullptr);
    EXPECT_EQ(programma().computo.Indice, 1);
    editorAperto()->close();
    lasciaScorrereEventi();

    // Below the last row there is no section to open.
    doppioClic(g, QPoint(10, g->viewport()->height() - 3));
    lasciaScorrereEventi();
    EXPECT_EQ(editorAperto(), nullptr);
}

} // namespace
} // namespace quintavo
