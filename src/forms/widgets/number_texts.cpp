// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/widgets/number_texts.h"

#include "common/numbers.h"

#include <QDate>
#include <QLocale>

namespace quintavo {

QString testoRegionale(double valore) {
    QString testo = QString::fromStdString(numberText(valore));
    testo.replace(QLatin1Char('.'), QLocale().decimalPoint());
    return testo;
}

QString testoRegionale(const std::optional<double>& valore) { return valore ? testoRegionale(*valore) : QString(); }

QString testoVirgola(double valore) {
    return QString::fromStdString(numberText(valore)).replace(QLatin1Char('.'), QLatin1Char(','));
}

namespace {

QString formatoData() {
    QString formato = QLocale().dateFormat(QLocale::ShortFormat);
    if (!formato.contains(QLatin1String("yyyy")))
        formato.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return formato;
}

} // namespace

QString dataOdierna() { return QLocale().toString(QDate::currentDate(), formatoData()); }

bool eData(const QString& testo) { return QLocale().toDate(testo.trimmed(), formatoData()).isValid(); }

} // namespace quintavo
