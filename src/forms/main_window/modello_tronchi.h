// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractTableModel>
#include <QStringList>

namespace quintavo {

class DocumentoComputo;

// The estimate's sections as the grid shows them, a row each, under the captions of FormatoGrigliaTronchi: each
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
    QStringList didascalie_;
    int righe_ = 0;
};

} // namespace quintavo
