// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the program's icon, the one its windows carry, as PNG files for the desktop's menus and as one .ico file
// for Windows (the program's file and its estimates). The files are committed, so run it by hand after changing
// the drawing, from the top of the sources:
//
//     ninja -C build draw_icon && build/bin/draw_icon src/resources/icons
//
// It writes quintavo-<size>.png for every size the icon is drawn at, and quintavo.ico with all of them.

#include "forms/widgets/logo.h"

#include <cstdio>
#include <QApplication>
#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QFile>

namespace {

int cannotWrite(const QString& path) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return 1;
}

// An .ico file: a directory of the images, then each image as PNG data, which Windows takes since Vista.
bool writeIco(const QString& path, const QList<std::pair<int, QByteArray>>& pngs) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QDataStream out(&file);
    out.setByteOrder(QDataStream::LittleEndian);
    constexpr quint32 headerSize = 6, entrySize = 16;
    out << quint16(0) << quint16(1) << quint16(pngs.size());
    quint32 offset = headerSize + entrySize * quint32(pngs.size());
    for (const auto& [size, png] : pngs) {
        const auto side = quint8(size >= 256 ? 0 : size); // 0 stands for 256
        out << side << side << quint8(0) << quint8(0) << quint16(1) << quint16(32) << quint32(png.size()) << offset;
        offset += quint32(png.size());
    }
    for (const auto& entry : pngs)
        out.writeRawData(entry.second.constData(), int(entry.second.size()));
    return out.status() == QDataStream::Ok;
}

} // namespace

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
    QList<std::pair<int, QByteArray>> pngs;
    for (const int size : quintavo::DimensioniIconaProgramma) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        icon.pixmap(QSize(size, size)).toImage().save(&buffer, "PNG");
        const QString path = target.filePath(QStringLiteral("quintavo-%1.png").arg(size));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(png) != png.size())
            return cannotWrite(path);
        pngs.append({size, png});
    }
    const QString ico = target.filePath(QStringLiteral("quintavo.ico"));
    return writeIco(ico, pngs) ? 0 : cannotWrite(ico);
}
