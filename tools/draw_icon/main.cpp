// Draws the program's icon, the one its windows carry, as PNG files for the desktop's menus. The files are
// committed, so run it by hand after changing the drawing, from the top of the sources:
//
//     ninja -C build draw_icon && build/bin/draw_icon src/resources/icons
//
// It writes quintavo-<size>.png for every size the icon is drawn at.

#include "forms/logo.h"

#include <cstdio>
#include <QApplication>
#include <QDir>

int main(int argc, char* argv[]) {
    // The icon needs no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: draw_icon <folder of the icon files>\n");
        return 2;
    }
    const QDir target(QString::fromLocal8Bit(argv[1]));
    const QIcon icon = quintavo::iconaProgramma();
    for (const int size : quintavo::DimensioniIconaProgramma) {
        const QString path = target.filePath(QStringLiteral("quintavo-%1.png").arg(size));
        if (!icon.pixmap(QSize(size, size)).toImage().save(path, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
