// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "computation/sviluppi.h"

#include <QString>
#include <QWidget>

namespace quintavo {

// A fitting's flat pattern scaled to fit the widget: each part once, side by side, under it its name, how many of it
// one fitting takes and its size in mm; or, for values that make no pattern, why.
class DisegnoSviluppo : public QWidget {
    Q_OBJECT

public:
    explicit DisegnoSviluppo(QWidget* parent);

    void mostra(const Pezzo& pezzo);
    void mostraMotivo(const QString& motivo);

    const Sviluppo& sviluppo() const { return sviluppo_; }
    // What the drawing says instead of a pattern; empty when it shows one.
    const QString& motivo() const { return motivo_; }
    // The line under each part: "Guancia ×2", "650 × 650 mm".
    QStringList didascalie() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Sviluppo sviluppo_;
    QString motivo_;
};

} // namespace quintavo
