// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>

namespace quintavo {

// The client or site box. Rows copied from a spreadsheet are meant for the list, not for a one-line name: a paste
// of a text with tabs or with more than one line is handed on instead of typed in. A single line copied with its
// line end, as a spreadsheet's cell is, goes into the box without it.
class CasellaIntestazione : public QLineEdit {
    Q_OBJECT

public:
    using QLineEdit::QLineEdit;

signals:
    // A paste of rows: the clipboard holds them.
    void righeIncollate();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void incolla();
};

} // namespace quintavo
