// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QGroupBox;

namespace quintavo {

// Every frame of the program looks the same: a thin line whose top runs through the middle of the caption,
// which stands at the left, interrupting it.
void impostaCornice(QGroupBox* cornice, const QString& altreRegole = {});

} // namespace quintavo
