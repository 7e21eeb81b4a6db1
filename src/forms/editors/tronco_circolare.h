// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "forms/editors/editor_tronco.h"

namespace quintavo {

// The editor of a circular section: diameter and length, nipple or flange joint, insulation.
class TroncoCircolare : public EditorTronco {
    Q_OBJECT

public:
    TroncoCircolare(DocumentoComputo& documento, QWidget* principale);
};

} // namespace quintavo
