// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QWidget>

// The maker's logo and the program's icon, drawn rather than stored so that they are sharp at any size.
namespace quintavo {

// The logo stretched over the whole widget: the end of a duct followed by the firm name.
class LogoDitta : public QWidget {
public:
    explicit LogoDitta(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The program's icon, the logo's duct end, drawn at each of these sizes: the window's own and those the desktop's
// menus and launchers ask for.
inline constexpr int DimensioniIconaProgramma[] = {16, 24, 32, 48, 64, 128, 256};

QIcon iconaProgramma();

// The section editors' icon: two yellow rulers crossed.
QIcon iconaRighelli();

} // namespace quintavo
