// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/widgets/cornice.h"

#include <QGroupBox>

namespace quintavo {

void impostaCornice(QGroupBox* cornice, const QString& altreRegole) {
    // The fixed rules come first, so any rule in altreRegole is added after them and can override
    // them; placing the caption in the margin, with a half-line top margin, makes the border run
    // through its middle.
    cornice->setStyleSheet(
        QStringLiteral("QGroupBox { border: 1px solid palette(mid); border-radius: 2px;"
                       " margin-top: 0.5em; }"
                       "QGroupBox::title { subcontrol-origin: margin; left: 6px; padding: 0 2px; }") +
        altreRegole);
}

} // namespace quintavo
