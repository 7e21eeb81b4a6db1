// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/widgets/logo.h"

#include "forms/widgets/identita.h"

#include <QPainter>
#include <QPixmap>

namespace quintavo {

namespace {

const QColor Blu(0x1f, 0x4e, 0x9c);

// The open end of a rectangular duct seen at an angle: front face, back face and the four edges between them.
void disegnaCondotto(QPainter& p, const QRectF& r) {
    // d is the depth offset, a quarter of the width. The front face takes the lower-left (width -
    // d) by (height - d) part, and the back face is that rectangle moved d right and d up, so both
    // stay inside r. For example, a 30x30 r gives d 7.5, a 22.5 square front at y + 7.5 and the
    // back at x + 7.5, y.
    const qreal d = r.width() * 0.25;
    const QRectF fronte(r.left(), r.top() + d, r.width() - d, r.height() - d);
    const QRectF fondo = fronte.translated(d, -d);
    // The pen grows with the height but is never thinner than one pixel.
    p.setPen(QPen(Blu, qMax<qreal>(1, r.height() / 14)));
    p.setBrush(Qt::NoBrush);
    // The order matters: back outline, then the filled top and right sides joining the faces, then
    // the white front face last, which covers the lines behind it.
    p.drawRect(fondo);
    p.setBrush(Blu);
    p.drawPolygon(QPolygonF{fronte.topLeft(), fondo.topLeft(), fondo.topRight(), fronte.topRight()});
    p.drawPolygon(QPolygonF{fronte.topRight(), fondo.topRight(), fondo.bottomRight(), fronte.bottomRight()});
    p.setBrush(Qt::white);
    p.drawRect(fronte);
}

// A yellow ruler along the diagonal of a square of side lato, with its graduation on one edge.
void disegnaRighello(QPainter& p, qreal lato, qreal angolo) {
    p.save();
    // Moving the origin to the square's centre makes the rotation turn the ruler about its middle.
    p.translate(lato / 2, lato / 2);
    p.rotate(angolo);
    // The ruler is 1.1 times the side, which is shorter than the diagonal of about 1.41 times the
    // side.
    const qreal lunghezza = lato * 1.1; // both ends stay inside the square
    const qreal larghezza = lato * 0.24;
    const QRectF corpo(-lunghezza / 2, -larghezza / 2, lunghezza, larghezza);
    p.setPen(QPen(QColor(0x5a, 0x46, 0x00), qMax<qreal>(1, lato / 32)));
    p.setBrush(QColor(0xff, 0xd8, 0x1a));
    p.drawRect(corpo);
    // Small icons get fewer ticks so they do not merge: 3 inner ticks below 24 pixels, 7
    // otherwise. Odd ticks reach 0.3 of the width and even ones 0.55.
    const int tacche = lato < 24 ? 4 : 8;
    for (int i = 1; i < tacche; ++i) {
        const qreal x = corpo.left() + corpo.width() * i / tacche;
        const qreal profondita = larghezza * (i % 2 ? 0.3 : 0.55);
        p.drawLine(QPointF(x, corpo.top()), QPointF(x, corpo.top() + profondita));
    }
    // The restore undoes the translate and rotate, so the second ruler in iconaRighelli starts
    // again from the unrotated corner.
    p.restore();
}

} // namespace

LogoDitta::LogoDitta(QWidget* parent) : QWidget(parent) {}

void LogoDitta::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The one-pixel inset keeps the antialiased pen inside the widget. The duct is a square as
    // tall as the widget, and the name starts a quarter of its side further right.
    const QRectF area = QRectF(rect()).adjusted(1, 1, -1, -1);
    const qreal lato = area.height();
    disegnaCondotto(p, QRectF(area.left(), area.top(), lato, lato));

    const QRectF spazioNome(area.left() + lato * 1.25, area.top(), area.width() - lato * 1.25, area.height());
    const QString nome = nomeDitta().toUpper();
    QFont font(QStringLiteral("Arial"));
    font.setBold(true);
    font.setPixelSize(qMax(6, int(lato * 0.8)));
    // Narrow logos squeeze the letters rather than cut them.
    const qreal larghezza = QFontMetricsF(font).horizontalAdvance(nome);
    if (larghezza > spazioNome.width())
        font.setStretch(qMax(1, int(100 * spazioNome.width() / larghezza)));
    p.setFont(font);
    p.setPen(Blu);
    p.drawText(spazioNome, Qt::AlignLeft | Qt::AlignVCenter, nome);
}

QIcon iconaProgramma() {
    QIcon icona;
    for (int lato : DimensioniIconaProgramma) {
        QPixmap pixmap(lato, lato);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        disegnaCondotto(p, QRectF(1, 1, lato - 2, lato - 2));
        p.end();
        icona.addPixmap(pixmap);
    }
    return icona;
}

QIcon iconaRighelli() {
    QIcon icona;
    for (int lato : {16, 32, 48}) {
        QPixmap pixmap(lato, lato);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        // Rulers at +45 and -45 degrees cross at the centre as an X.
        disegnaRighello(p, lato, 45);
        disegnaRighello(p, lato, -45);
        p.end();
        icona.addPixmap(pixmap);
    }
    return icona;
}

} // namespace quintavo
