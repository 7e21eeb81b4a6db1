// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// The rule for every window that the main window opens: the main window is disabled before the window shows,
// the window does not block the code that opened it, and the main window is enabled again when the window
// closes, however it closes.
namespace quintavo {

enum class AllaChiusura {
    Abilita,             // the main window is only enabled again
    AbilitaEPortaDavanti // it is also brought to the front
};

// Takes ownership of finestra (a window without parent), which is deleted once it has closed. When it has closed,
// the keyboard focus goes to fuoco, a control of the main window, or without one back to where it was when the
// window opened: disabling the main window takes the focus away, and the toolkit would give it back to the first
// control in Tab order instead.
void apriFinestraSecondaria(QWidget* principale, QWidget* finestra, AllaChiusura allaChiusura,
                            QWidget* fuoco = nullptr);

} // namespace quintavo
