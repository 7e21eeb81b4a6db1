// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/pezzo.h"

#include <functional>
#include <optional>
#include <QDialog>

namespace quintavo {

// The chooser of the kind of fitting to add: a picture and a name for each kind; a click chooses.
class Form_SceltaPezzo : public QDialog {
    Q_OBJECT

public:
    explicit Form_SceltaPezzo(QWidget* parent);

    std::optional<TipoPezzo> scelto() const { return scelto_; }

private:
    std::optional<TipoPezzo> scelto_;
};

// Shows the chooser and gives the kind chosen, or nothing when it was cancelled.
std::optional<TipoPezzo> scegliTipoPezzo(QWidget* parent);

using SceltaPezzo = std::function<std::optional<TipoPezzo>(QWidget* parent)>;

// Answers the chooser instead of the user; an empty one puts the real chooser back.
void setSceltaPezzo(SceltaPezzo scelta);

} // namespace quintavo
