// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/main_window/riga_tronco.h"

#include "desktop/testi.h"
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

} // namespace

QString formatoGrigliaTronchi() {
    QStringList colonne;
    for (const IntestazioneColonna& colonna : ColonneElenco)
        colonne.push_back(daTesto(colonna.didascalia).leftJustified(colonna.caratteri));
    return colonne.join(QLatin1Char('|'));
}

QString testoCellaTronco(int n, const Tronco& tronco, ColonnaElenco colonna) {
    const Pezzo* pezzo = pezzoDi(tronco);
    if (pezzo && colonna == ColonnaElenco::Larghezza)
        return colonneMisurePezzo(tronco, *pezzo).first;
    if (pezzo && colonna == ColonnaElenco::Altezza)
        return colonneMisurePezzo(tronco, *pezzo).second;
    const CellaElenco cella = cellaElenco(n, tronco, colonna);
    if (cella.numerica)
        return testoRegionale(cella.numero);
    // On one line, whatever blanks it holds.
    return daTesto(cella.testo).simplified();
}

} // namespace quintavo
