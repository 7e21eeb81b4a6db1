// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>
#include <QTableView>
#include <vector>

// A read-only grid of rows under one fixed header row: its model gives the rows and the captions, a format text
// the columns' designed widths, each column as wide as its caption there including its trailing blanks (captions
// separated by bars). Rows are numbered from 1 below the header; row 0 is the header itself.
namespace quintavo {

class Grid : public QTableView {
    Q_OBJECT

public:
    Grid(const QString& formato, QAbstractItemModel* modello, QWidget* parent = nullptr);

    int righe() const { return model() ? model()->rowCount() : 0; }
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

    QStringList formato_;
    int ultimaColonna_ = 0; // the last column's width while it takes the room left
};

} // namespace quintavo
