#pragma once

#include "forms/twips.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <QApplication>
#include <QFile>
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
    QApplication::setFont(carattereFinestre());
    QApplication::setQuitOnLastWindowClosed(false);
    // The user's configuration (recent estimates, a copy of COSTANTI.INI) goes to a folder of the run's own.
    QTemporaryDir configurazione;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configurazione.path()));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

} // namespace quintavo::test
