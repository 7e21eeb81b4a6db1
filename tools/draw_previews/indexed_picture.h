#pragma once

#include <QImage>

// The pictures are stored with a 256-colour palette that holds the mask green, white and the lining blues exactly.
namespace quintavo::previews {

// A duct drawing on pure green: every pixel the drawing covers at least half becomes opaque, every other pixel
// pure green, so no pixel blends with the green.
QImage onMaskBackground(const QImage& drawing);

// The picture with the shared palette, each pixel the nearest palette colour. Stops the program if the
// conversion would make a pixel mask green that was not, or the other way round.
QImage toIndexed(const QImage& picture);

} // namespace quintavo::previews
