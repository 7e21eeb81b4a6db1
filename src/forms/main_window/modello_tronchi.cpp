// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/main_window/modello_tronchi.h"

#include "desktop/testi.h"
#include "document/genere.h"
#include "forms/documento/documento_computo.h"
#include "forms/main_window/riga_tronco.h"

#include <algorithm>

namespace quintavo {

// The row count starts from the document's. From then on it changes only through the two signals.
ModelloTronchi::ModelloTronchi(const DocumentoComputo& documento, QObject* parent)
    : QAbstractTableModel(parent), documento_(documento), righe_(documento.computo().NumTronchi) {
    connect(&documento, &DocumentoComputo::righeSostituite, this, &ModelloTronchi::sostituisci);
    connect(&documento, &DocumentoComputo::computoSostituito, this, &ModelloTronchi::ricomincia);
}

// The rows both sides share change in place; the others come or go after them.
void ModelloTronchi::sostituisci(int riga, int tolte, int messe) {
    // riga counts from 1 and the model's rows from 0. With riga 4, tolte 2, messe 5: comuni is 2,
    // model rows 5–7 are inserted, and rows 3–4 change.
    const int prima = riga - 1;
    const int comuni = std::min(tolte, messe);
    if (messe > tolte) {
        beginInsertRows({}, prima + comuni, prima + messe - 1);
        // The count changes between begin and end, as Qt's model protocol requires.
        righe_ += messe - tolte;
        endInsertRows();
    } else if (tolte > messe) {
        // With riga 4, tolte 3, messe 1: model rows 4–5 go, and row 3 changes.
        beginRemoveRows({}, prima + comuni, prima + tolte - 1);
        righe_ -= tolte - messe;
        endRemoveRows();
    }
    if (comuni > 0)
        emit dataChanged(index(prima, 0), index(prima + comuni - 1, columnCount() - 1));
}

void ModelloTronchi::ricomincia() {
    beginResetModel();
    // A whole new estimate resets the model rather than moving rows.
    righe_ = documento_.computo().NumTronchi;
    endResetModel();
}

// A flat table: no row has children.
int ModelloTronchi::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : righe_; }

int ModelloTronchi::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(ColonneElenco.size());
}

QVariant ModelloTronchi::data(const QModelIndex& index, int role) const {
    const Computo& c = documento_.computo();
    const int n = index.row() + 1;
    // A row past either count, the model's or the document's, gives an empty value.
    if (!index.isValid() || n > std::min(righe_, c.NumTronchi))
        return {};
    // Only the display, tooltip and alignment roles are answered.
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole && role != Qt::TextAlignmentRole)
        return {};
    const auto colonna = static_cast<ColonnaElenco>(index.column());
    const QString campo = testoCellaTronco(n, c.Tronchi[n], colonna);
    if (role == Qt::DisplayRole)
        return campo;
    // A text wider than its narrow column shows whole under the pointer, as a fitting's sizes.
    if (role == Qt::ToolTipRole)
        return campo.isEmpty() ? QVariant() : campo;
    // Numbers stand to the right of their cells, words to the left, and so do a fitting's kind and mouth.
    const bool misuraPezzo =
        pezzoDi(c.Tronchi[n]) && (colonna == ColonnaElenco::Larghezza || colonna == ColonnaElenco::Altezza);
    const bool numero = !misuraPezzo && cellaElenco(n, c.Tronchi[n], colonna).numerica;
    return QVariant::fromValue(Qt::AlignVCenter | (numero ? Qt::AlignRight : Qt::AlignLeft));
}

QVariant ModelloTronchi::headerData(int section, Qt::Orientation orientation, int role) const {
    // Only horizontal captions are given. A section outside the columns gets none.
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return section >= 0 && section < static_cast<int>(ColonneElenco.size())
                   ? daTesto(ColonneElenco[static_cast<std::size_t>(section)].didascalia)
                   : QVariant();
    return {};
}

} // namespace quintavo
