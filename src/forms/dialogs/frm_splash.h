// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QTimer;

namespace quintavo {

// The window shown while the program starts: it closes by itself after two seconds, or earlier when the user
// closes it, and announces its closing once.
class frmSplash : public QWidget {
    Q_OBJECT

public:
    static constexpr int DurataMs = 2000;

    explicit frmSplash(QWidget* parent = nullptr);

signals:
    // The splash has closed: the main window is due.
    void chiuso();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QTimer* timer_;
    bool chiuso_ = false;
};

} // namespace quintavo
