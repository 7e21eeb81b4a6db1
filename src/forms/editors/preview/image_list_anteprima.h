// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QHash>
#include <QImage>
#include <QString>
#include <QStringList>

// The section editors' preview pictures: one keyed list per duct shape, and the composition of a preview from a
// canvas picture (white, with a dimension mark) and a duct picture (the duct on mask green).
namespace quintavo {

enum class FormaCondotto { Rettangolare, Circolare };

// Equal-size pictures looked up by text key. A composed preview is the canvas with the duct picture drawn over
// it, leaving out every duct pixel of the mask colour so that the canvas shows through.
class ImageListAnteprima {
public:
    explicit ImageListAnteprima(FormaCondotto forma);

    // The keys in the order the pictures are stored.
    const QStringList& keys() const { return chiavi_; }

    // Until a mask colour is set, overlay leaves out nothing of the duct picture.
    void setMaskColor(const QColor& color) { maskColor_ = color; }

    // The picture stored under key, or a null image when there is none.
    QImage image(const QString& key) const;

    // A new picture: canvasKey's picture with ductKey's picture over it, without the duct picture's mask-colour
    // pixels. A null image when either key is unknown.
    QImage overlay(const QString& canvasKey, const QString& ductKey) const;

private:
    QStringList chiavi_;
    QHash<QString, QImage> immagini_;
    QColor maskColor_;
};

// The key of the duct picture for a shape, a joint (flange or the shape's other joint: bayonet or nipple) and
// the insulation.
QString chiaveCondotto(FormaCondotto forma, bool flangia, bool isolato);

// A colour given as one number with red in the low byte, then green, then blue: 65280 is pure green.
QColor colorFromNumber(quint32 number);

} // namespace quintavo
