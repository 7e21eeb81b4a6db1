// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

namespace quintavo {

// The about box: the program's name, version and purpose, and its maker. OK, Enter and Esc close it.
class frmInformazioni : public QDialog {
    Q_OBJECT

public:
    explicit frmInformazioni(QWidget* parent = nullptr);
};

} // namespace quintavo
