// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/widgets/bottone_gruppo.h"

#include <QKeyEvent>

namespace quintavo {

BottoneGruppo::BottoneGruppo(const QString& testo, QWidget* parent) : QRadioButton(testo, parent) {
    connect(this, &QRadioButton::toggled, this, &BottoneGruppo::fermaTab);
}

void BottoneGruppo::accoppia(BottoneGruppo* altro) {
    altro_ = altro;
    altro->altro_ = this;
}

// Qt hands the Tab stop to the focused button, selected or not: it goes back to the selected one.
void BottoneGruppo::focusInEvent(QFocusEvent* event) {
    QRadioButton::focusInEvent(event);
    fermaTab();
}

void BottoneGruppo::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
        window()->setAttribute(Qt::WA_KeyboardFocusChange);
        altro_->setFocus(Qt::OtherFocusReason);
        altro_->setChecked(true);
        break;
    default:
        QRadioButton::keyPressEvent(event);
    }
}

void BottoneGruppo::fermaTab() {
    for (QRadioButton* bottone : {static_cast<QRadioButton*>(this), static_cast<QRadioButton*>(altro_)})
        if (bottone)
            bottone->setFocusPolicy(bottone->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}

} // namespace quintavo
