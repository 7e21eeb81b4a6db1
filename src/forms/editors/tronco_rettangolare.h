// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "forms/editors/editor_tronco.h"

namespace quintavo {

// The editor of a rectangular section: width, height and length, bayonet or flange joint, insulation.
class TroncoRettangolare : public EditorTronco {
    Q_OBJECT

public:
    TroncoRettangolare(DocumentoComputo& documento, QWidget* principale);
};

} // namespace quintavo
