// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/main_window/riga_tronco.h"

#include "document/genere.h"
#include "forms/widgets/number_texts.h"

#include <array>
#include <utility>

namespace quintavo {

namespace {

// Indexed by TipoPezzo: short enough for the grid's width column.
constexpr std::array<const char*, 12> NomiBrevi = {"Curva",        "Curva", "Riduzione", "Riduzione",
                                                   "Quadro-tondo", "Salto", "Stacco",    "Stacco",
                                                   "Braga",        "Braga", "Tappo",     "Tappo"};

// A fitting shows its kind, an elbow's angle and the count of a row of many where a section shows its width, and
// its largest mouth where a section shows its height or diameter: "Curva 90° ×8", "500×300", "Ø400".
std::pair<QString, QString> colonneMisurePezzo(const Tronco& t, const Pezzo& p) {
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

// The width and height columns.
std::pair<QString, QString> misure(const Tronco& t) {
    if (const Pezzo* pezzo = pezzoDi(t))
        return colonneMisurePezzo(t, *pezzo);
    const bool rettangolare = eRettangolare(t);
    return {rettangolare ? testoRegionale(t.Larghezza) : QStringLiteral("Diametro"),
            testoRegionale(rettangolare ? t.Altezza : t.Diametro)};
}

QString codice(const std::optional<std::string>& campo) { return QString::fromStdString(testo(campo)); }

using TestoCella = QString (*)(int n, const Tronco& t);

constexpr TestoCella Celle[] = {
    [](int n, const Tronco&) { return QString::number(n); },
    [](int, const Tronco& t) { return misure(t).first; },
    [](int, const Tronco& t) { return misure(t).second; },
    [](int, const Tronco& t) { return testoRegionale(t.Lunghezza); },
    [](int, const Tronco& t) { return codice(montaggioDi(t)); },
    [](int, const Tronco& t) { return codice(isolamentoDi(t)); },
    [](int, const Tronco& t) { return codice(t.Spessore); },
    [](int, const Tronco& t) { return testoRegionale(t.Peso); },
    [](int, const Tronco& t) { return testoRegionale(t.IsoInt); },
    // On one line, whatever blanks it holds.
    [](int, const Tronco& t) { return codice(t.Descrizione).simplified(); },
};

} // namespace

QString testoCellaTronco(int n, const Tronco& tronco, int colonna) {
    return colonna >= 0 && colonna < static_cast<int>(std::size(Celle)) ? Celle[colonna](n, tronco) : QString();
}

} // namespace quintavo
