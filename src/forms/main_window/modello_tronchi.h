// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractTableModel>

namespace quintavo {

class DocumentoComputo;

// The estimate's sections as the grid shows them, a row each, under the captions of the list's columns: each
// cell's text is worked out when the grid asks for it, and the model follows the document's changes row by row.
class ModelloTronchi : public QAbstractTableModel {
    Q_OBJECT

public:
    ModelloTronchi(const DocumentoComputo& documento, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    void sostituisci(int riga, int tolte, int messe);
    void ricomincia();

    const DocumentoComputo& documento_;
    int righe_ = 0;
};

} // namespace quintavo
