// SPDX-License-Identifier: GPL-3.0-or-later
#include "indexed_picture.h"

#include <algorithm>
#include <QList>
#include <QtGlobal>
#include <set>

namespace quintavo::previews {

namespace {

const QRgb maskGreen = qRgb(0, 255, 0);
constexpr std::size_t paletteSize = 256;

} // namespace

// Alpha 128 is the half-cover cut. qUnpremultiply divides the colour channels by the alpha, so a
// kept edge pixel shows its colour at full strength instead of darkened by its partial cover.
QImage onMaskBackground(const QImage& drawing) {
    QImage picture(drawing.size(), QImage::Format_RGB32);
    for (int y = 0; y < drawing.height(); ++y)
        for (int x = 0; x < drawing.width(); ++x) {
            const QRgb pixel = drawing.pixel(x, y);
            picture.setPixel(x, y, qAlpha(pixel) >= 128 ? qUnpremultiply(pixel) : maskGreen);
        }
    return picture;
}

QImage toIndexed(const QImage& picture) {
    // A std::set keeps each colour once and in ascending QRgb order, so the palette follows the
    // colour values rather than where they first appear.
    std::set<QRgb> colours;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            colours.insert(picture.pixel(x, y));
    if (colours.size() > paletteSize)
        qFatal("A picture uses %zu colours, more than a palette holds", colours.size());
    // Unused entries stay black, so that every picture carries a full 256-colour palette.
    QList<QRgb> palette(colours.begin(), colours.end());
    palette.resize(paletteSize, qRgb(0, 0, 0));
    // Every colour the picture uses is in the palette, so each pixel finds an exact entry; the
    // flags keep the conversion from dithering.
    return picture.convertToFormat(QImage::Format_Indexed8, palette, Qt::ThresholdDither | Qt::AvoidDither);
}

} // namespace quintavo::previews
