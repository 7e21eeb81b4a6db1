// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/main_window/riga_tronco.h"

#include "forms/widgets/number_texts.h"

#include <QStringList>

namespace quintavo {

QString testoRigaTronco(int n, const Tronco& t) {
    const bool rettangolare = t.Tipo == "R";
    const auto codice = [](const std::optional<std::string>& campo) { return QString::fromStdString(testo(campo)); };
    return QStringList{
        QString::number(n),
        rettangolare ? testoRegionale(t.Larghezza) : QStringLiteral("Diametro"),
        testoRegionale(rettangolare ? t.Altezza : t.Diametro),
        testoRegionale(t.Lunghezza),
        codice(t.Montaggio),
        codice(t.Isolamento),
        codice(t.Spessore),
        testoRegionale(t.Peso),
        testoRegionale(t.IsoInt),
        // On one line, whatever blanks it holds: a tab would end its field.
        codice(t.Descrizione).simplified(),
    }
        .join(QLatin1Char('\t'));
}

} // namespace quintavo
