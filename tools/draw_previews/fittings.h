// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "computation/pezzi_speciali.h"

#include <QImage>
#include <QString>

// The fitting editors' pictures: one for each kind, named as the kind is.
namespace quintavo::previews {

QImage fittingPicture(TipoPezzo tipo);

// The kind's name in lower case with words joined by underscores: "curva_rettangolare.png".
QString fittingFile(TipoPezzo tipo);

} // namespace quintavo::previews
