// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/main_window/riga_tronco.h"

#include "document/genere.h"
#include "forms/widgets/number_texts.h"

#include <array>
#include <QStringList>
#include <utility>

namespace quintavo {

namespace {

// Indexed by TipoPezzo: short enough for the grid's width column.
constexpr std::array<const char*, 12> NomiBrevi = {"Curva",        "Curva", "Riduzione", "Riduzione",
                                                   "Quadro-tondo", "Salto", "Stacco",    "Stacco",
                                                   "Braga",        "Braga", "Tappo",     "Tappo"};

// A fitting shows its kind, an elbow's angle and the count of a row of many where a section shows its width, and
// its largest mouth where a section shows its height or diameter: "Curva 90° ×8", "500×300", "Ø400".
std::pair<QString, QString> misurePezzo(const Tronco& t) {
    const Pezzo& p = *t.PezzoSpeciale;
    QString nome = QString::fromUtf8(NomiBrevi[static_cast<std::size_t>(p.tipo)]);
    if (p.tipo == TipoPezzo::CurvaRettangolare || p.tipo == TipoPezzo::CurvaCircolare)
        nome += QStringLiteral(" %1°").arg(testoRegionale(p.angolo));
    if (p.quantita > 1)
        nome += QStringLiteral(" ×%1").arg(p.quantita);
    const QString bocca = t.Diametro
                              ? QStringLiteral("Ø%1").arg(testoRegionale(t.Diametro))
                              : QStringLiteral("%1×%2").arg(testoRegionale(t.Larghezza), testoRegionale(t.Altezza));
    return {nome, bocca};
}

} // namespace

QString testoRigaTronco(int n, const Tronco& t) {
    const bool rettangolare = t.Tipo == "R";
    const auto codice = [](const std::optional<std::string>& campo) { return QString::fromStdString(testo(campo)); };
    const auto [larghezza, altezza] =
        t.PezzoSpeciale && tipoDaCodice(testo(t.Tipo))
            ? misurePezzo(t)
            : std::pair{rettangolare ? testoRegionale(t.Larghezza) : QStringLiteral("Diametro"),
                        testoRegionale(rettangolare ? t.Altezza : t.Diametro)};
    return QStringList{
        QString::number(n),
        larghezza,
        altezza,
        testoRegionale(t.Lunghezza),
        codice(montaggioDi(t)),
        codice(isolamentoDi(t)),
        codice(t.Spessore),
        testoRegionale(t.Peso),
        testoRegionale(t.IsoInt),
        // On one line, whatever blanks it holds: a tab would end its field.
        codice(t.Descrizione).simplified(),
    }
        .join(QLatin1Char('\t'));
}

} // namespace quintavo
