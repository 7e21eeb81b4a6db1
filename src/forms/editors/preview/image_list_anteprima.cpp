// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/editors/preview/image_list_anteprima.h"

#include <array>

// The pictures are compiled into this static library; nothing refers to them by symbol, so register them here.
static void registerPictures() { Q_INIT_RESOURCE(anteprime); }

namespace quintavo {

namespace {

// A resource folder and the keys of its pictures; each picture is loaded from folder/key.
struct PictureSet {
    const char* folder;
    QStringList keys;
};

// Built once, on the first call. Rettangolare picks the first set; any other shape picks the
// circular one.
const PictureSet& pictureSet(FormaCondotto forma) {
    static const std::array<PictureSet, 2> sets{{
        {":/anteprime/rettangolare",
         {"Altezza", "Lunghezza", "Larghezza", "Rettangolare Baionetta", "Rettangolare Baionetta Isolamento",
          "Rettangolare Flangia", "Rettangolare Flangia Isolamento", "Bianco"}},
        {":/anteprime/circolare",
         {"Diametro", "Bianco", "Lunghezza", "Circolare Flangia", "Circolare Flangia Isolamento", "Circolare Niples",
          "Circolare Niples Isolamento"}},
    }};
    return sets[forma == FormaCondotto::Rettangolare ? 0 : 1];
}

} // namespace

// Resources are registered before any picture is loaded. A key whose file cannot be read is still
// stored, with a null image.
ImageListAnteprima::ImageListAnteprima(FormaCondotto forma) {
    registerPictures();
    const PictureSet& set = pictureSet(forma);
    chiavi_ = set.keys;
    for (const QString& key : chiavi_)
        immagini_.insert(key, QImage(QStringLiteral("%1/%2").arg(QLatin1String(set.folder), key)));
}

// QHash::value gives a default-constructed, null image for an unknown key.
QImage ImageListAnteprima::image(const QString& key) const { return immagini_.value(key); }

QImage ImageListAnteprima::overlay(const QString& canvasKey, const QString& ductKey) const {
    const QImage canvas = image(canvasKey);
    const QImage duct = image(ductKey);
    if (canvas.isNull() || duct.isNull())
        return {};

    // Both pictures are converted to RGB32, so each scan line is an array of QRgb with opaque
    // alpha. That matches the alpha in maskColor_.rgb(), so equal colours compare equal.
    QImage composed = canvas.convertToFormat(QImage::Format_RGB32);
    const QImage top = duct.convertToFormat(QImage::Format_RGB32);
    const bool masked = maskColor_.isValid();
    const QRgb mask = maskColor_.rgb();
    // Only the area the two pictures share is drawn. The result keeps the canvas's size, and any
    // part of the duct beyond it is dropped.
    const int width = qMin(composed.width(), top.width());
    for (int y = 0; y < qMin(composed.height(), top.height()); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(top.constScanLine(y));
        auto* to = reinterpret_cast<QRgb*>(composed.scanLine(y));
        for (int x = 0; x < width; ++x)
            if (!masked || from[x] != mask)
                to[x] = from[x];
    }
    return composed;
}

// (Circolare, false, true) gives "Circolare Niples Isolamento"; (Rettangolare, true, false) gives
// "Rettangolare Flangia". Both are keys in their shape's set.
QString chiaveCondotto(FormaCondotto forma, bool flangia, bool isolato) {
    QString key = forma == FormaCondotto::Rettangolare ? QStringLiteral("Rettangolare ") : QStringLiteral("Circolare ");
    if (flangia)
        key += QStringLiteral("Flangia");
    else
        key += forma == FormaCondotto::Rettangolare ? QStringLiteral("Baionetta") : QStringLiteral("Niples");
    if (isolato)
        key += QStringLiteral(" Isolamento");
    return key;
}

// The top byte is ignored: 16711680 gives pure blue, 255 gives pure red.
QColor colorFromNumber(quint32 number) { return QColor(number & 0xff, (number >> 8) & 0xff, (number >> 16) & 0xff); }

} // namespace quintavo
