// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "desktop/cartelle.h"
#include "forms/widgets/twips.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <QApplication>
#include <QLocale>
#include <QTemporaryDir>

namespace quintavo::test {

// Runs the tests of a suite with windows: an application without a screen, under Italian regional settings,
// whose decimal comma the main window shows.
inline int eseguiProveConFinestre(int argc, char* argv[]) {
    // The screenless platform says at every window that it cannot raise it; that is no news to a test.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& message) {
        if (!message.startsWith(QLatin1String("This plugin does not support")))
            fprintf(stderr, "%s\n", qPrintable(message));
    });
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    QApplication app(argc, argv);
    // The Windows fonts the windows name go to their metric twins, as fontconfig does on Linux; the screenless
    // platform of Windows knows only the font files in QT_QPA_FONTDIR, under their own names.
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
    QApplication::setFont(carattereFinestre());
    QApplication::setQuitOnLastWindowClosed(false);
    // The user's configuration (recent estimates, copies of COSTANTI.INI and PREZZI.INI) goes to a folder of the
    // run's own; the window tests give each case one of its own.
    QTemporaryDir configurazione;
    setUserConfigFolder(configurazione.path());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

} // namespace quintavo::test
