// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/widgets/grid.h"

#include <algorithm>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>

namespace quintavo {

namespace {
// Room for the cell's margins around a caption, so that the widest caption text still shows whole.
constexpr int MargineCella = 5;
} // namespace

Grid::Grid(const QString& formato, QAbstractItemModel* modello, QWidget* parent)
    : QTableView(parent), formato_(formato.split(QLatin1Char('|'))) {
    setModel(modello);
    setSelectionBehavior(SelectRows);
    setSelectionMode(ExtendedSelection);
    setEditTriggers(NoEditTriggers);
    setWordWrap(false);
    verticalHeader()->hide();
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setHighlightSections(false);
    // The grid scrolls by whole rows and never shows one cut under the header: by pixels, but only ever to the top
    // of a row (the toolkit's own scrolling by rows lines the last row up with the bottom instead).
    setVerticalScrollMode(ScrollPerPixel);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int valore) {
        const int riga = altezzaRiga();
        if (valore % riga != 0)
            verticalScrollBar()->setValue((valore + riga - 1) / riga * riga);
    });
    dimensionaColonne();
    connect(this, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& indice) { emit rigaAperta(indice.row() + 1); });
}

QString Grid::testo(int riga, int colonna) const {
    if (riga == 0)
        return model()->headerData(colonna, Qt::Horizontal, Qt::DisplayRole).toString();
    return model()->data(model()->index(riga - 1, colonna), Qt::DisplayRole).toString();
}

int Grid::rigaCorrente() const { return currentIndex().isValid() ? currentIndex().row() + 1 : 0; }

void Grid::impostaRigaCorrente(int riga) {
    if (riga < 1 || riga > righe()) {
        setCurrentIndex({});
        clearSelection();
        return;
    }
    // The row alone, whatever keys the system reports as held: a program's choice is no Shift+click.
    const QModelIndex indice = model()->index(riga - 1, 0);
    selectionModel()->setCurrentIndex(indice, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(indice);
}

std::vector<int> Grid::righeScelte() const {
    std::vector<int> righe;
    for (const QModelIndex& indice : selectionModel()->selectedRows())
        righe.push_back(indice.row() + 1);
    std::sort(righe.begin(), righe.end());
    if (righe.empty() && rigaCorrente() > 0)
        righe.push_back(rigaCorrente());
    return righe;
}

void Grid::scegliRighe(const std::vector<int>& righe) {
    if (righe.empty())
        return;
    impostaRigaCorrente(righe.front());
    QItemSelection scelta;
    for (int riga : righe)
        if (riga >= 1 && riga <= this->righe())
            scelta.select(model()->index(riga - 1, 0), model()->index(riga - 1, model()->columnCount() - 1));
    selectionModel()->select(scelta, QItemSelectionModel::ClearAndSelect);
}

QList<int> Grid::larghezzeColonne() const {
    QList<int> larghezze;
    for (int colonna = 0; colonna < model()->columnCount(); ++colonna)
        larghezze.append(colonna == model()->columnCount() - 1 && horizontalHeader()->stretchLastSection()
                             ? ultimaColonna_
                             : columnWidth(colonna));
    return larghezze;
}

void Grid::impostaLarghezzeColonne(const QList<int>& larghezze) {
    if (larghezze.size() != model()->columnCount())
        return;
    for (int colonna = 0; colonna < larghezze.size(); ++colonna)
        if (larghezze[colonna] > 0)
            setColumnWidth(colonna, larghezze[colonna]);
    ultimaColonna_ = columnWidth(model()->columnCount() - 1);
}

// Stretched, the last column forgets its own width: it gets it back when it stops taking the room.
void Grid::riempiLarghezza(bool riempi) {
    if (riempi == horizontalHeader()->stretchLastSection())
        return;
    const int ultima = model()->columnCount() - 1;
    if (riempi)
        ultimaColonna_ = columnWidth(ultima);
    horizontalHeader()->setStretchLastSection(riempi);
    if (!riempi)
        setColumnWidth(ultima, ultimaColonna_);
}

int Grid::altezzaRiga() const { return verticalHeader()->defaultSectionSize(); }

int Grid::altezzaPerRighe(int righe) const {
    return horizontalHeader()->height() + righe * altezzaRiga() + 2 * frameWidth();
}

// The last position shows the last rows whole from the top, with room to spare at the bottom.
void Grid::updateGeometries() {
    QTableView::updateGeometries();
    const int riga = altezzaRiga();
    const int intere = std::max(1, viewport()->height() / riga);
    verticalScrollBar()->setRange(0, std::max(0, righe() - intere) * riga);
    verticalScrollBar()->setSingleStep(riga);
    verticalScrollBar()->setPageStep(intere * riga);
}

void Grid::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && rigaCorrente() > 0) {
        emit rigaAperta(rigaCorrente());
        return;
    }
    QTableView::keyPressEvent(event);
}

void Grid::changeEvent(QEvent* event) {
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        dimensionaColonne();
}

void Grid::dimensionaColonne() {
    const QFontMetrics misure(font());
    const int altezzaRiga = misure.height() + 4;
    verticalHeader()->setMinimumSectionSize(altezzaRiga);
    verticalHeader()->setDefaultSectionSize(altezzaRiga);
    horizontalHeader()->setFixedHeight(altezzaRiga + 2);
    for (int colonna = 0; colonna < formato_.size(); ++colonna)
        setColumnWidth(colonna, misure.horizontalAdvance(formato_[colonna]) + MargineCella);
}

} // namespace quintavo
