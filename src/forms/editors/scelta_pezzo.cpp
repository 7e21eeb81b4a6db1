// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/editors/scelta_pezzo.h"

#include "desktop/testi.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace quintavo {

namespace {

// Buttons fill rows of four: the fifth kind goes to row 1, column 0.
constexpr int Colonne = 4;

// Empty until setSceltaPezzo gives it a function, and it lasts for the whole program.
SceltaPezzo& sceltaDiProva() {
    static SceltaPezzo scelta;
    return scelta;
}

} // namespace

Form_SceltaPezzo::Form_SceltaPezzo(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form_SceltaPezzo"));
    setWindowTitle(QStringLiteral("Pezzo speciale"));
    auto* griglia = new QGridLayout;
    int n = 0;
    // One button per entry of TipiPezzo, in its order. The icon is looked up in the resources by
    // the displayed name, and the object name ends with the kind's code letter.
    for (const DescrizioneTipo& tipo : TipiPezzo) {
        const QString nome = daTesto(std::string(tipo.nome));
        auto* pulsante = new QToolButton(this);
        pulsante->setObjectName(QStringLiteral("Command_Pezzo%1").arg(QLatin1Char(tipo.codice)));
        pulsante->setText(nome);
        pulsante->setIcon(QIcon(QStringLiteral(":/anteprime/pezzi/") + nome));
        pulsante->setIconSize(QSize(223, 135));
        pulsante->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        pulsante->setAutoRaise(true);
        // A click records the kind and closes the dialog as accepted. Annulla leaves scelto_
        // empty, so the caller gets nothing.
        connect(pulsante, &QToolButton::clicked, this, [this, t = tipo.tipo] {
            scelto_ = t;
            accept();
        });
        griglia->addWidget(pulsante, n / Colonne, n % Colonne);
        ++n;
    }
    auto* pulsanti = new QDialogButtonBox(this);
    pulsanti->addButton(QStringLiteral("Annulla"), QDialogButtonBox::RejectRole)
        ->setObjectName(QStringLiteral("Command_Annulla"));
    connect(pulsanti, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(griglia);
    layout->addWidget(pulsanti);
}

std::optional<TipoPezzo> scegliTipoPezzo(QWidget* parent) {
    // While a replacement is set, no dialog is built and its answer is returned unchanged.
    if (sceltaDiProva())
        return sceltaDiProva()(parent);
    Form_SceltaPezzo scelta(parent);
    scelta.exec();
    return scelta.scelto();
}

void setSceltaPezzo(SceltaPezzo scelta) { sceltaDiProva() = std::move(scelta); }

} // namespace quintavo
