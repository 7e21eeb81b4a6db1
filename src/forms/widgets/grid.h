// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <QTableView>
#include <vector>

// A read-only grid of text rows under one fixed header row, set up from a format text: the column captions
// separated by bars, each column as wide as its caption including its trailing blanks. Rows are numbered from
// 1 below the header; row 0 is the header itself.
namespace quintavo {

class GridModel : public QAbstractTableModel {
public:
    explicit GridModel(const QString& formato, QObject* parent = nullptr);

    const QStringList& didascalie() const { return didascalie_; }

    // Replaces every row below the header; each text holds the row's fields separated by tabs.
    void impostaRighe(const QStringList& testi);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QStringList didascalie_;
    std::vector<QStringList> righe_;
};

class Grid : public QTableView {
    Q_OBJECT

public:
    explicit Grid(const QString& formato, QWidget* parent = nullptr);

    void impostaRighe(const QStringList& testi) { model_->impostaRighe(testi); }
    int righe() const { return model_->rowCount(); }
    // The text of a cell; row 0 gives the captions.
    QString testo(int riga, int colonna) const;

    // The current row: 0 when it is the header.
    int rigaCorrente() const;
    void impostaRigaCorrente(int riga);

    // The rows chosen with the mouse and the keyboard (Shift, Ctrl, Ctrl+A), in order; the current row when none is.
    std::vector<int> righeScelte() const;
    // Chooses the given rows, the first of them current and in sight.
    void scegliRighe(const std::vector<int>& righe);

    // The columns' widths, which the user can change by dragging the header's edges; widths for another number of
    // columns are left aside.
    QList<int> larghezzeColonne() const;
    void impostaLarghezzeColonne(const QList<int>& larghezze);

    // Whether the last column takes the width the others leave, when the grid is wider than its columns.
    void riempiLarghezza(bool riempi);
    // The height of the header and of the given number of whole rows, frame included.
    int altezzaPerRighe(int righe) const;
    int altezzaRiga() const;

signals:
    // The user opened a row (a section) by a double click or Enter.
    void rigaAperta(int riga);

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void updateGeometries() override;

private:
    void dimensionaColonne();

    GridModel* model_;
    int ultimaColonna_ = 0; // the last column's width while it takes the room left
};

} // namespace quintavo
