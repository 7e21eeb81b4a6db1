// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/documento/ripristino_automatico.h"

#include "forms/documento/documento_computo.h"

#include <algorithm>
#include <QUndoStack>

namespace quintavo {

RipristinoAutomatico::RipristinoAutomatico(DocumentoComputo& documento, QObject* parent,
                                           std::chrono::milliseconds attesa, std::chrono::milliseconds intervallo)
    : QObject(parent), documento_(documento), attesa_(attesa), intervallo_(intervallo) {
    // Single-shot: each write is scheduled on its own by statoCambiato.
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &RipristinoAutomatico::scriviOra);
    // Every change, undo and redo moves the history; a save or a new estimate makes it clean.
    connect(documento_.storia(), &QUndoStack::indexChanged, this, &RipristinoAutomatico::statoCambiato);
    connect(&documento_, &DocumentoComputo::salvatoCambiato, this, &RipristinoAutomatico::statoCambiato);
    connect(&documento_, &DocumentoComputo::computoSostituito, this, &RipristinoAutomatico::statoCambiato);
}

// The copy goes when this object is destroyed, which is the program's normal end.
RipristinoAutomatico::~RipristinoAutomatico() { posto_.rimuovi(); }

void RipristinoAutomatico::statoCambiato() {
    // Saved or new: any pending write is dropped and the copy is removed.
    if (!documento_.modificato()) {
        timer_.stop();
        posto_.rimuovi();
        return;
    }
    // A pending write is not pushed back by further changes, so steady typing still gets written.
    if (timer_.isActive())
        return;
    const auto trascorso = std::chrono::milliseconds(ultimaScrittura_.isValid() ? ultimaScrittura_.elapsed() : 0);
    // The first write waits attesa. After that the wait is at least attesa and fills out
    // intervallo since the last write: with 2000/5000 and a write 1000 ms ago it waits 4000; 6000
    // ms ago it waits 2000.
    const auto resto = ultimaScrittura_.isValid() ? intervallo_ - trascorso : attesa_;
    timer_.start(std::max(attesa_, resto));
}

void RipristinoAutomatico::scriviOra() {
    // Called directly, it cancels a scheduled write so the same state is not written twice.
    timer_.stop();
    if (!documento_.modificato())
        return;
    // The interval counts from the attempt, failed or not, so failures are not retried faster.
    ultimaScrittura_.start();
    if (auto motivo = posto_.scrivi(documento_.daSalvare().bytes, documento_.file(), impronta_))
        emit scritturaFallita(*motivo);
    else
        emit copiaScritta();
}

} // namespace quintavo
