// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/editors/disegno_sviluppo.h"

#include "computation/parti_affiancate.h"
#include "desktop/testi.h"

#include <algorithm>
#include <cmath>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace quintavo {

namespace {

constexpr double Distacco = 50; // mm between two parts, as on the cutting table's drawing
constexpr int Margine = 8;      // pixels

// Each point of the polyline is mapped from mm to widget pixels through trasforma.
QPolygonF poligono(const Polilinea& linea, const QTransform& trasforma) {
    QPolygonF punti;
    punti.reserve(static_cast<qsizetype>(linea.size()));
    for (const Punto& p : linea)
        punti << trasforma.map(QPointF(p.x, p.y));
    return punti;
}

// The name is followed by ×count only when a fitting takes more than one of the part. The net size
// is rounded to whole mm: 650.4 by 649.6 gives 650 × 650 mm.
QString didascalia(const ParteAffiancata& affiancata) {
    const Parte& parte = *affiancata.parte;
    QString testo = daTesto(parte.nome);
    if (parte.numero > 1)
        testo += QStringLiteral(" \u00D7%1").arg(parte.numero);
    return testo + QStringLiteral(", %1 \u00D7 %2 mm")
                       .arg(std::lround(affiancata.larghezzaNetta))
                       .arg(std::lround(affiancata.altezzaNetta));
}

} // namespace

// The white background is filled by the widget itself, through its palette.
DisegnoSviluppo::DisegnoSviluppo(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Picture_Sviluppo"));
    setAutoFillBackground(true);
    QPalette bianco = palette();
    bianco.setColor(QPalette::Window, Qt::white);
    setPalette(bianco);
}

void DisegnoSviluppo::mostra(const Pezzo& pezzo) {
    sviluppo_ = quintavo::sviluppo(pezzo);
    // A reason is kept only when the pattern has no parts; a shown pattern clears any earlier
    // reason.
    motivo_ = sviluppo_.parti.empty() ? daTesto(sviluppo_.nonSviluppato) : QString();
    update();
}

void DisegnoSviluppo::mostraMotivo(const QString& motivo) {
    sviluppo_ = {};
    motivo_ = motivo;
    update();
}

QStringList DisegnoSviluppo::didascalie() const {
    QStringList testi;
    // The same Distacco as in painting keeps captions in the order and numbering of the drawn
    // parts.
    for (const ParteAffiancata& affiancata : affianca(sviluppo_, Distacco))
        testi << didascalia(affiancata);
    return testi;
}

void DisegnoSviluppo::paintEvent(QPaintEvent*) {
    QPainter pittore(this);
    pittore.setRenderHint(QPainter::Antialiasing);
    const QRectF area = QRectF(rect()).adjusted(Margine, Margine, -Margine, -Margine);
    // With a reason, or with nothing to draw, only the centred text is painted.
    if (!motivo_.isEmpty() || sviluppo_.parti.empty()) {
        pittore.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, motivo_);
        return;
    }
    const std::vector<ParteAffiancata> parti = affianca(sviluppo_, Distacco);
    double larghezza = 0, altezza = 0;
    // The drawing spans up to the rightmost part's right edge and the tallest part's height, in
    // mm.
    for (const ParteAffiancata& p : parti) {
        larghezza = std::max(larghezza, p.sinistra + p.larghezza);
        altezza = std::max(altezza, p.altezza);
    }
    // Each part's caption takes a line of small print under the drawing, the parts are drawn above them, numbered,
    // y growing upwards.
    QFont piccolo = font();
    piccolo.setPointSizeF(7);
    pittore.setFont(piccolo);
    // One line of the small font is reserved per part for its caption, under the drawing.
    const double righe = pittore.fontMetrics().height() * static_cast<double>(parti.size());
    // The drawing height is kept at least 1 when the captions fill the area.
    const double alto = std::max(1.0, area.height() - righe - Margine);
    // One scale for both axes keeps the shapes true: 400 px over 1350 mm gives 0.296, 200 px over
    // 650 mm gives 0.308, and the smaller one is used.
    const double scala = std::min(area.width() / larghezza, alto / altezza);
    QTransform trasforma;
    trasforma.translate(area.left(), area.top() + altezza * scala);
    // Flipping y puts y = 0 at area.top() + altezza × scala and y = altezza at the top of the
    // area.
    trasforma.scale(scala, -scala);

    for (const ParteAffiancata& p : parti) {
        // The part's offset is applied in mm, before the shared scaling and flip.
        const QTransform qui = QTransform::fromTranslate(p.spostamento.x, p.spostamento.y) * trasforma;
        // Pens of width 0 are cosmetic, one pixel whatever the scale. Overlaps go first so that
        // the outline, the white holes and the dashed folds paint over them.
        pittore.setPen(QPen(QColor(0, 128, 0), 0));
        pittore.setBrush(QColor(220, 240, 220));
        for (const Polilinea& striscia : p.parte->sormonti)
            pittore.drawPolygon(poligono(striscia, qui));
        pittore.setPen(QPen(Qt::black, 0));
        pittore.setBrush(QColor(235, 235, 235));
        pittore.drawPolygon(poligono(p.parte->contorno, qui));
        pittore.setPen(QPen(Qt::red, 0));
        pittore.setBrush(Qt::white);
        for (const Polilinea& foro : p.parte->fori)
            pittore.drawPolygon(poligono(foro, qui));
        pittore.setPen(QPen(Qt::blue, 0, Qt::DashLine));
        for (const Segmento& piega : p.parte->pieghe)
            pittore.drawLine(qui.map(QPointF(piega.da.x, piega.da.y)), qui.map(QPointF(piega.a.x, piega.a.y)));
        pittore.setPen(Qt::black);
        // The part's number sits at the top of the drawing over its left edge, lowered by the
        // ascent so its baseline falls inside the area.
        pittore.drawText(trasforma.map(QPointF(p.sinistra, p.altezza)) + QPointF(0, pittore.fontMetrics().ascent()),
                         QString::number(&p - parti.data() + 1));
    }
    // Captions begin below the drawing's reserved height plus a margin.
    QPointF riga(area.left(), area.top() + alto + Margine + pittore.fontMetrics().ascent());
    for (const ParteAffiancata& p : parti) {
        // Each caption carries the number painted on its part, its index plus one.
        pittore.drawText(riga, QStringLiteral("%1. %2").arg(&p - parti.data() + 1).arg(didascalia(p)));
        riga.ry() += pittore.fontMetrics().height();
    }
}

} // namespace quintavo
