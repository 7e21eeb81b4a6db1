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

// Without an exponent, which typedNumber does not read, and with as many decimals as the value needs to read back.
QString testoVirgola(double valore) {
    if (valore == 0)
        return QStringLiteral("0"); // also for -0
    return QString::number(valore, 'f', QLocale::FloatingPointShortest).replace(QLatin1Char('.'), QLatin1Char(','));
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
