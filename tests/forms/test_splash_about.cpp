// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/dialogs/frm_informazioni.h"
#include "forms/dialogs/frm_splash.h"

#include <gtest/gtest.h>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

namespace quintavo {
namespace {

// Returns the label's text, or a "<manca name>" marker when no QLabel child has that object name,
// so a missing label fails the comparison with a readable value instead of dereferencing null.
QString testoDi(const QWidget& finestra, const char* etichetta) {
    const auto* label = finestra.findChild<QLabel*>(QString::fromUtf8(etichetta));
    return label ? label->text() : QStringLiteral("<manca %1>").arg(QString::fromUtf8(etichetta));
}

// The maker's labels give a name and a line of business, never a made-up address or contact.
void senzaRecapitiInventati(const QWidget& finestra) {
    // findChildren searches at every depth by default, so nested labels are checked too; each
    // failing marker is reported with the label's object name so the offending label can be found.
    for (const QLabel* label : finestra.findChildren<QLabel*>())
        for (const char* recapito : {"@", "Tel", "Fax", "Via ", "www"})
            EXPECT_FALSE(label->text().contains(QString::fromUtf8(recapito))) << label->objectName().toStdString();
}

// Texts are compared exactly against the labels found by object name, so renaming a label in the
// form breaks the test through the "<manca" marker rather than silently.
TEST(Splash, ShowsTitleVersionAndMaker) {
    frmSplash splash;
    EXPECT_EQ(testoDi(splash, "lblVersion"), "Versione 2003.0.1");
    EXPECT_EQ(testoDi(splash, "lblProductName"), "Quintavo");
    EXPECT_EQ(testoDi(splash, "lblCompanyProduct"), "Arvenno");
    EXPECT_EQ(testoDi(splash, "Label1"), "Attendere, caricamento in corso");
    EXPECT_EQ(testoDi(splash, "lblPlatform"), "Windows 9x o maggiore");
    EXPECT_TRUE(splash.windowFlags().testFlag(Qt::FramelessWindowHint));
    senzaRecapitiInventati(splash);
}

TEST(Splash, ClosesOnceWhenItsTimerFires) {
    frmSplash splash;
    QSignalSpy chiuso(&splash, &frmSplash::chiuso);
    splash.show();
    auto* timer = splash.findChild<QTimer*>("Timer1");
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isActive());
    EXPECT_TRUE(timer->isSingleShot());
    EXPECT_EQ(timer->interval(), 2000);
    EXPECT_EQ(chiuso.count(), 0);

    // Invoking the "timeout" signal by name fires it at once on this thread, so the splash reacts
    // without the test waiting the 2000 ms interval.
    QMetaObject::invokeMethod(timer, "timeout");
    EXPECT_EQ(chiuso.count(), 1);
    EXPECT_FALSE(splash.isVisible());
    // A close after the timer has already closed the splash must not announce again: the count
    // stays at one.
    splash.close();
    EXPECT_EQ(chiuso.count(), 1);
}

TEST(Splash, ClosedEarlyAnnouncesItAtOnceAndOnlyOnce) {
    frmSplash splash;
    QSignalSpy chiuso(&splash, &frmSplash::chiuso);
    bool visibileAllAnnuncio = true;
    // The handler reads visibility at the moment chiuso is emitted; false proves the signal comes
    // after the splash is hidden, not before.
    QObject::connect(&splash, &frmSplash::chiuso, [&] { visibileAllAnnuncio = splash.isVisible(); });
    splash.show();
    splash.close();
    EXPECT_EQ(chiuso.count(), 1);
    EXPECT_FALSE(visibileAllAnnuncio);
    auto* timer = splash.findChild<QTimer*>("Timer1");
    // An early close stops the timer, and the forced timeout after it checks that a late tick
    // cannot announce a second time.
    EXPECT_FALSE(timer->isActive());
    QMetaObject::invokeMethod(timer, "timeout");
    EXPECT_EQ(chiuso.count(), 1);
}

TEST(Informazioni, ShowsVersionPurposeAndMaker) {
    frmInformazioni box;
    EXPECT_EQ(box.windowTitle(), "Informazioni su Quintavo");
    EXPECT_EQ(testoDi(box, "lblVersion"), "Versione 2003.0.1");
    EXPECT_EQ(testoDi(box, "Label1"), "Quintavo");
    EXPECT_EQ(testoDi(box, "Label2"), "Prodotto dalla:");
    EXPECT_TRUE(testoDi(box, "lblDescription").startsWith("Programma per il computo e la stima del peso"));
    EXPECT_TRUE(testoDi(box, "Label3").contains("Arvenno"));
    EXPECT_TRUE(testoDi(box, "lblDisclaimer").contains("GNU General Public License, versione 3 o successiva"));
    const auto* ok = box.findChild<QPushButton*>("cmdOK");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->text(), "OK");
    // A default button is the one Return presses in a dialog, which the window tests rely on for
    // closing with Return.
    EXPECT_TRUE(ok->isDefault());
    EXPECT_FALSE(box.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(box.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    senzaRecapitiInventati(box);
}

} // namespace
} // namespace quintavo
