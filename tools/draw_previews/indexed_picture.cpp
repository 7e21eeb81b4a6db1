#include "indexed_picture.h"

#include <QList>
#include <QtGlobal>

namespace quintavo::previews {

namespace {

const QRgb maskGreen = qRgb(0, 255, 0);

// The 216 colours of the 6 x 6 x 6 cube (black, white, pure green and pure blue among them), every grey in
// steps of 8, the second lining blue, and pale blues for the soft edges of the blue marks.
QList<QRgb> sharedPalette() {
    QList<QRgb> palette;
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 6; ++g)
            for (int b = 0; b < 6; ++b)
                palette << qRgb(r * 51, g * 51, b * 51);
    for (int grey = 8; grey < 256; grey += 8)
        palette << qRgb(grey, grey, grey);
    palette << qRgb(0, 128, 255);
    for (int pale = 26; pale < 256; pale += 51)
        palette << qRgb(pale, pale, 255);
    return palette;
}

} // namespace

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
    const QImage indexed =
        picture.convertToFormat(QImage::Format_Indexed8, sharedPalette(), Qt::ThresholdDither | Qt::AvoidDither);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if ((picture.pixel(x, y) == maskGreen) != (indexed.pixel(x, y) == maskGreen))
                qFatal("The palette changes the mask colour at %d, %d", x, y);
    return indexed;
}

} // namespace quintavo::previews
