// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/dialogs/frm_splash.h"

#include "forms/widgets/identita.h"
#include "forms/widgets/logo.h"
#include "forms/widgets/twips.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QScreen>
#include <QTimer>

namespace quintavo {

namespace {

// Unlike the about box's labels, each splash label carries its own font, because every line has
// its own typeface and size.
struct Etichetta {
    const char* nome;
    QString testo;
    RettangoloTwips posizione;
    QFont font;
    Qt::Alignment allineamento;
};

} // namespace

// A frameless splash window of fixed size; the timer has the window as its parent, so it is
// destroyed together with it.
frmSplash::frmSplash(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint), timer_(new QTimer(this)) {
    setObjectName(QStringLiteral("frmSplash"));
    setFixedSize(inPixel({0, 0, 7320, 4140}).size());

    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    // The sunken box starts 120 twips in from the left; every label and the logo are its children,
    // so their places are measured inside it.
    posiziona(frame, {120, 0, 7080, 4050});

    const QString arial = QStringLiteral("Arial");
    const QString times = QStringLiteral("Times New Roman");
    const Qt::Alignment sinistra = Qt::AlignLeft | Qt::AlignTop;
    const Qt::Alignment centro = Qt::AlignHCenter | Qt::AlignTop;
    const Etichetta etichette[] = {
        {"Label1",
         QStringLiteral("Attendere, caricamento in corso"),
         {1800, 240, 3636, 288},
         carattere(arial, 12, true),
         sinistra},
        {"lblCompanyProduct", nomeDitta(), {2640, 1080, 1980, 348}, carattere(times, 15.6, false, true), centro},
        {"lblProductName", titoloProgramma(), {1560, 1440, 4035, 615}, carattere(times, 26.4, true, true), centro},
        {"Label2",
         QStringLiteral("Canalizzazioni"),
         {2304, 2880, 2892, 372},
         carattere(QStringLiteral("Arial Narrow"), 16.2, false, true),
         centro},
        {"lblPlatform",
         QStringLiteral("Windows 9x o maggiore"),
         {4200, 3360, 2712, 288},
         carattere(arial, 12, true),
         sinistra},
        {"Label3", QStringLiteral("p.i. ") + nomeDitta(), {240, 3600, 1575, 255}, carattere(arial, 8.4), sinistra},
        {"lblVersion", testoVersione(), {4200, 3600, 1824, 228}, carattere(arial, 9.6, true), sinistra},
    };
    for (const Etichetta& e : etichette) {
        auto* etichetta = new QLabel(e.testo, frame);
        etichetta->setObjectName(QString::fromUtf8(e.nome));
        etichetta->setFont(e.font);
        etichetta->setAlignment(e.allineamento);
        posiziona(etichetta, e.posizione);
    }
    // At its designed width the platform line would lose the last two pixels of its text to Arial's advances:
    // slightly tighter letters keep it whole.
    QLabel* piattaforma = frame->findChild<QLabel*>(QStringLiteral("lblPlatform"));
    QFont stretto = piattaforma->font();
    stretto.setLetterSpacing(QFont::PercentageSpacing, 98);
    piattaforma->setFont(stretto);
    // The waiting notice is as wide as its text.
    frame->findChild<QLabel*>(QStringLiteral("Label1"))->adjustSize();

    auto* logo = new LogoDitta(frame);
    logo->setObjectName(QStringLiteral("Image1"));
    posiziona(logo, {2880, 2280, 1572, 432});

    // This centres the window on its screen's available area; it runs after setFixedSize, so
    // rect() already has the final size.
    move(screen()->availableGeometry().center() - rect().center());

    timer_->setObjectName(QStringLiteral("Timer1"));
    // When the single shot fires after DurataMs, it calls close(), the same path a close by the
    // user takes, so closeEvent handles both cases.
    timer_->setSingleShot(true);
    timer_->setInterval(DurataMs);
    connect(timer_, &QTimer::timeout, this, &QWidget::close);
    timer_->start();
}

// Every close is accepted and the timer is stopped, so a close by the user is not followed by a
// second one from the timeout.
void frmSplash::closeEvent(QCloseEvent* event) {
    event->accept();
    timer_->stop();
    // chiuso_ lets only the first close hide the window and emit chiuso, so a later close() does
    // nothing more.
    if (!chiuso_) {
        chiuso_ = true;
        // Gone from the screen before the main window loads, so that no message of the loading hides behind it.
        hide();
        // The signal comes after hide(), so its receivers find the splash already off the screen.
        emit chiuso();
    }
}

} // namespace quintavo
