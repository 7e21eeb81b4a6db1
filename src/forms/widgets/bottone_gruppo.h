// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRadioButton>

namespace quintavo {

// One of the two option buttons of a group. Tab stops only at the selected button of the
// group, and any arrow key moves the focus and the selection to the other one.
class BottoneGruppo : public QRadioButton {
public:
    BottoneGruppo(const QString& testo, QWidget* parent);

    // Makes the two buttons one group.
    void accoppia(BottoneGruppo* altro);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void fermaTab();

    BottoneGruppo* altro_ = nullptr;
};

} // namespace quintavo
