// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/widgets/secondary_window.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace quintavo {

namespace {

// Lives inside the secondary window and gives the main window back the first time the window is hidden by
// the program (closed, accepted, rejected) or destroyed. A hide by the system, such as minimising, is no close.
class Restituzione : public QObject {
public:
    Restituzione(QWidget* principale, QWidget* finestra, AllaChiusura allaChiusura, QWidget* fuoco)
        : QObject(finestra), principale_(principale), fuoco_(fuoco ? fuoco : principale->focusWidget()),
          allaChiusura_(allaChiusura) {
        finestra->installEventFilter(this);
    }

    ~Restituzione() override { restituisci(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Hide && !event->spontaneous()) {
            restituisci();
            watched->deleteLater();
        }
        return false;
    }

private:
    void restituisci() {
        if (restituita_ || !principale_)
            return;
        restituita_ = true;
        principale_->setEnabled(true);
        if (fuoco_ && fuoco_->isEnabled() && fuoco_->isVisible())
            fuoco_->setFocus(Qt::OtherFocusReason);
        if (allaChiusura_ == AllaChiusura::AbilitaEPortaDavanti) {
            principale_->raise();
            principale_->activateWindow();
        }
    }

    QPointer<QWidget> principale_;
    QPointer<QWidget> fuoco_;
    AllaChiusura allaChiusura_;
    bool restituita_ = false;
};

} // namespace

void apriFinestraSecondaria(QWidget* principale, QWidget* finestra, AllaChiusura allaChiusura, QWidget* fuoco) {
    // A window whose parent is disabled is disabled too: the secondary window stands on its own and is only
    // kept above the main window.
    finestra->setParent(nullptr, finestra->windowFlags() | Qt::Window);
    finestra->setAttribute(Qt::WA_DeleteOnClose);
    finestra->winId();
    finestra->windowHandle()->setTransientParent(principale->window()->windowHandle());
    new Restituzione(principale, finestra, allaChiusura, fuoco);
    principale->setEnabled(false);
    finestra->show();
}

} // namespace quintavo
