// SPDX-License-Identifier: GPL-3.0-or-later
#include "fittings.h"

#include "dimension_mark.h"
#include "fitting_drawings.h"
#include "fitting_parts.h"
#include "mark_parts.h"

#include <array>
#include <QtGlobal>

namespace quintavo::previews {

namespace {

using Drawing = void (*)(QPainter& sheet, QPainter& marks);

// In the order of TipoPezzo.
constexpr std::array<Drawing, TipiPezzo.size()> drawings = {
    rectangularElbow,  roundElbow,  rectangularReducer, roundReducer, squareToRound,  offset,
    rectangularBranch, roundBranch, rectangularTee,     roundTee,     rectangularCap, roundCap,
};

// Nothing drawn comes nearer the picture's edge than this.
constexpr int margin = 3;

// A soft mark edge crossing the shaded sheet would blend into a new colour at almost every pixel: few steps of
// cover keep the picture within a palette.
constexpr int coverSteps = 8;

QRect drawnArea(const QImage& sheet, const QImage& marks) {
    QRect area;
    for (int y = 0; y < sheet.height(); ++y)
        for (int x = 0; x < sheet.width(); ++x)
            if (sheet.pixel(x, y) != qRgb(255, 255, 255) || qAlpha(marks.pixel(x, y)) != 0)
                area |= QRect(x, y, 1, 1);
    return area;
}

QColor withMark(const QColor& under, double cover) {
    const QColor& blue = markColour;
    return QColor::fromRgbF(under.redF() + (blue.redF() - under.redF()) * cover,
                            under.greenF() + (blue.greenF() - under.greenF()) * cover,
                            under.blueF() + (blue.blueF() - under.blueF()) * cover);
}

} // namespace

// Drawn on a sheet twice the picture's size with the model's origin in its middle, then cut out centred on what
// was drawn, so that no drawing has to place itself.
QImage fittingPicture(TipoPezzo tipo) {
    QImage sheet(2 * pictureWidth, 2 * pictureHeight, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QImage marks(sheet.size(), QImage::Format_ARGB32_Premultiplied);
    marks.fill(Qt::transparent);
    {
        QPainter sheetPainter(&sheet);
        QPainter marksPainter(&marks);
        drawings[static_cast<std::size_t>(tipo)](sheetPainter, marksPainter);
    }

    const QRect area = drawnArea(sheet, marks);
    if (area.width() > pictureWidth - 2 * margin || area.height() > pictureHeight - 2 * margin)
        qFatal("The picture of %s is %d x %d pixels, too large", descrizione(tipo).nome.data(), area.width(),
               area.height());
    const QPoint corner =
        area.topLeft() - QPoint((pictureWidth - area.width()) / 2, (pictureHeight - area.height()) / 2);

    QImage picture = blankCanvas();
    for (int y = 0; y < pictureHeight; ++y)
        for (int x = 0; x < pictureWidth; ++x) {
            const QPoint from = corner + QPoint(x, y);
            const QColor under = sheet.pixelColor(from);
            const double cover = qRound(qAlpha(marks.pixel(from)) / 255.0 * coverSteps) / double(coverSteps);
            picture.setPixelColor(x, y, cover == 0 ? under : withMark(under, cover));
        }
    return picture;
}

QString fittingFile(TipoPezzo tipo) {
    const std::string_view nome = descrizione(tipo).nome;
    return QString::fromUtf8(nome.data(), qsizetype(nome.size()))
               .toLower()
               .replace(QLatin1Char(' '), QLatin1Char('_'))
               .replace(QLatin1Char('-'), QLatin1Char('_')) +
           QStringLiteral(".png");
}

} // namespace quintavo::previews
