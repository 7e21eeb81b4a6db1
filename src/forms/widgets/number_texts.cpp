// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/widgets/number_texts.h"

#include "common/numbers.h"

#include <QLocale>

namespace quintavo {

QString testoRegionale(double valore) {
    QString testo = QString::fromStdString(numberText(valore));
    testo.replace(QLatin1Char('.'), QLocale().decimalPoint());
    return testo;
}

QString testoRegionale(const std::optional<double>& valore) { return valore ? testoRegionale(*valore) : QString(); }

} // namespace quintavo
