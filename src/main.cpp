// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/main_window/avvio.h"
#include "forms/widgets/logo.h"
#include "forms/widgets/twips.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quintavo"));
    // Ties the windows to the desktop's menu entry, quintavo.desktop.
    QApplication::setDesktopFileName(QStringLiteral("quintavo"));
    QApplication::setFont(quintavo::carattereFinestre());
    QApplication::setWindowIcon(quintavo::iconaProgramma());

    // The toolkit's own texts (dialog buttons, file dialogs) in Italian, like the program's.
    QTranslator traduzioneQt;
    if (traduzioneQt.load(QLocale(QLocale::Italian), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&traduzioneQt);

    quintavo::avviaProgramma(QCoreApplication::applicationDirPath(), QCoreApplication::arguments().mid(1));
    return app.exec();
}
