// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

// The pictures are stored with a 256-colour palette.
namespace quintavo::previews {

// A duct drawing on pure green: every pixel the drawing covers at least half becomes opaque, every other pixel
// pure green, so no pixel blends with the green.
QImage onMaskBackground(const QImage& drawing);

// The picture with a palette holding exactly the colours it uses, so that the mask green, white and the blues
// stay exact. Stops the program if it uses more than 256 colours.
QImage toIndexed(const QImage& picture);

} // namespace quintavo::previews
