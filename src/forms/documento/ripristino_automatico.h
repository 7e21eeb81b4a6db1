// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "desktop/copia_ripristino.h"

#include <chrono>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

namespace quintavo {

class DocumentoComputo;

// Keeps the document's recovery copy: written a little after each change while the estimate has unsaved changes, at
// most one write every few seconds, never on the user's own file; gone when the estimate is saved or replaced, and
// when the program ends normally, which it does only once the user has said what to do with unsaved changes.
class RipristinoAutomatico : public QObject {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds AttesaPredefinita{2000};
    static constexpr std::chrono::milliseconds IntervalloPredefinito{5000};

    // attesa after a change, and at least intervallo between two writes.
    RipristinoAutomatico(DocumentoComputo& documento, QObject* parent,
                         std::chrono::milliseconds attesa = AttesaPredefinita,
                         std::chrono::milliseconds intervallo = IntervalloPredefinito);
    ~RipristinoAutomatico() override;

    // Writes the copy at once when the estimate has unsaved changes, as after a copy has been restored.
    void scriviOra();
    const PostoRipristino& posto() const { return posto_; }
    // The user's file as the program last opened or saved it, which the copy's notes keep.
    void impostaImpronta(std::optional<ImprontaFile> impronta) { impronta_ = std::move(impronta); }

signals:
    // A copy has been written whole.
    void copiaScritta();
    // A copy could not be written: why.
    void scritturaFallita(const QString& motivo);

private:
    void statoCambiato();

    DocumentoComputo& documento_;
    PostoRipristino posto_;
    std::optional<ImprontaFile> impronta_;
    QTimer timer_;
    QElapsedTimer ultimaScrittura_;
    std::chrono::milliseconds attesa_, intervallo_;
};

} // namespace quintavo
