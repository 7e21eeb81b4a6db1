#include "forms/twips.h"
#include "mounts.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <QApplication>
#include <QLocale>

int main(int argc, char* argv[]) {
    // Before any thread exists: the mounts the tests make stay private to this process.
    quintavo::test::entraInSpazioDiMontaggioPrivato();
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& message) {
        if (!message.startsWith(QLatin1String("This plugin does not support")))
            fprintf(stderr, "%s\n", qPrintable(message));
    });
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    QApplication app(argc, argv);
    QApplication::setFont(quintavo::carattereFinestre());
    QApplication::setQuitOnLastWindowClosed(false);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
