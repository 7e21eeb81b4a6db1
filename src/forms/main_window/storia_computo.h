// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <QObject>
#include <QString>

class QUndoStack;

namespace quintavo {

struct Programma;

// The history of the estimate's changes, for "Annulla" and "Ripeti". A window changes the estimate through the
// operations and then records the change, named after the user's action: a step holds the difference from the
// estimate as it was recorded last, so undoing and doing it again gives back exactly what was there.
class StoriaComputo : public QObject {
    Q_OBJECT

public:
    explicit StoriaComputo(QObject* parent);
    ~StoriaComputo() override;

    QUndoStack* pila() const { return pila_; }

    // Records whatever changed since the last record as one step named nome; nothing when nothing changed.
    // Returns whether there was a step to record.
    bool registra(const QString& nome);
    // Forgets every step, for a new estimate or an opened one.
    void ricomincia();

signals:
    // A step was undone or done again: the rows from riga on, quante of them, are the ones it put back.
    void ripristinato(int riga, int quante);

private:
    class Passo;

    QUndoStack* pila_;
    std::unique_ptr<Programma> registrato_; // the estimate as it was when last recorded
};

} // namespace quintavo
