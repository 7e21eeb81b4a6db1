// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/main_window/storia_computo.h"

#include "document/programma.h"
#include "operations/storia.h"

#include <QUndoStack>

namespace quintavo {

// A step of the history. It is pushed after its change has been made: its first "redo", which the stack makes at
// once, finds the estimate already changed.
class StoriaComputo::Passo : public QUndoCommand {
public:
    Passo(StoriaComputo& storia, const QString& nome, Modifica modifica)
        : QUndoCommand(nome), storia_(storia), modifica_(std::move(modifica)) {}

    void redo() override {
        if (std::exchange(primo_, false))
            return;
        ripetiModifica(programma(), modifica_);
        ripristinato(modifica_.righeDopo.size());
    }

    void undo() override {
        annullaModifica(programma(), modifica_);
        ripristinato(modifica_.righePrima.size());
    }

private:
    void ripristinato(std::size_t quante) {
        *storia_.registrato_ = programma();
        emit storia_.ripristinato(modifica_.riga, static_cast<int>(quante));
    }

    StoriaComputo& storia_;
    Modifica modifica_;
    bool primo_ = true;
};

StoriaComputo::StoriaComputo(QObject* parent)
    : QObject(parent), pila_(new QUndoStack(this)), registrato_(std::make_unique<Programma>(programma())) {}

StoriaComputo::~StoriaComputo() = default;

bool StoriaComputo::registra(const QString& nome) {
    Modifica modifica = differenza(*registrato_, programma());
    if (modifica.vuota())
        return false;
    *registrato_ = programma();
    pila_->push(new Passo(*this, nome, std::move(modifica)));
    return true;
}

void StoriaComputo::ricomincia() {
    pila_->clear();
    *registrato_ = programma();
}

} // namespace quintavo
