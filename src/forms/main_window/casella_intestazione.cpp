// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/main_window/casella_intestazione.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>

namespace quintavo {

namespace {

// The text without the line ends a copy leaves after its last line.
QString senzaFineRiga(QString testo) {
    while (testo.endsWith(QLatin1Char('\n')) || testo.endsWith(QLatin1Char('\r')))
        testo.chop(1);
    return testo;
}

bool sonoRighe(const QString& testo) {
    return testo.contains(QLatin1Char('\t')) || testo.contains(QLatin1Char('\n')) || testo.contains(QLatin1Char('\r'));
}

} // namespace

void CasellaIntestazione::incolla() {
    const QString testo = senzaFineRiga(QApplication::clipboard()->text());
    if (sonoRighe(testo))
        emit righeIncollate();
    else if (!isReadOnly())
        insert(testo);
}

void CasellaIntestazione::keyPressEvent(QKeyEvent* event) {
    if (event == QKeySequence::Paste) {
        incolla();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

// The menu's own "Incolla" takes the same way as the key. The toolkit names its items by their texts only.
void CasellaIntestazione::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    const QString incollaTesto = QCoreApplication::translate("QLineEdit", "&Paste");
    for (QAction* voce : menu->actions())
        if (voce->text().section(QLatin1Char('\t'), 0, 0) == incollaTesto) {
            disconnect(voce, &QAction::triggered, this, nullptr);
            connect(voce, &QAction::triggered, this, &CasellaIntestazione::incolla);
        }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

} // namespace quintavo
