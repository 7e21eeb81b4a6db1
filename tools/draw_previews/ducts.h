// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

// The duct pictures, drawn on a transparent background at the place their set gives them.
namespace quintavo::previews {

QImage rectangularDuct(bool flange, bool insulated);
QImage circularDuct(bool flange, bool insulated);

} // namespace quintavo::previews
