// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/dialogs/frm_informazioni.h"

#include "forms/widgets/identita.h"
#include "forms/widgets/logo.h"
#include "forms/widgets/twips.h"

#include <QLabel>
#include <QPushButton>

namespace quintavo {

namespace {

// A label of the about box: its object name, its text, its place in twips, its alignment and
// whether it wraps; only the description and the licence text set aCapo.
struct Etichetta {
    const char* nome;
    QString testo;
    RettangoloTwips posizione;
    Qt::Alignment allineamento;
    bool aCapo = false; // long texts wrap at word boundaries
};

// One of the two lines that together draw an etched separator.
void aggiungiLinea(QWidget* finestra, const char* nome, const QColor& colore, const RettangoloTwips& posizione) {
    // A plain child widget that paints its whole rectangle in colore, because autoFillBackground
    // fills it with the palette's Window role.
    auto* linea = new QWidget(finestra);
    linea->setObjectName(QString::fromUtf8(nome));
    linea->setAutoFillBackground(true);
    QPalette palette = linea->palette();
    palette.setColor(QPalette::Window, colore);
    linea->setPalette(palette);
    posiziona(linea, posizione);
}

} // namespace

frmInformazioni::frmInformazioni(QWidget* parent) : QDialog(parent) {
    finestraFissa(this, "frmInformazioni", "Informazioni su Quintavo", {0, 0, 6336, 3864});

    const Qt::Alignment centro = Qt::AlignHCenter | Qt::AlignTop;
    // Building the labels from a table gives each one its object name, place and alignment in a
    // single loop; only the title gets a font of its own, after the loop.
    const Etichetta etichette[] = {
        {"Label1", titoloProgramma(), {360, 360, 2892, 372}, centro},
        {"lblDescription",
         QStringLiteral("Programma per il computo e la stima del peso e dell'isolamento delle canalizzazioni in "
                        "lamiera d'acciaio e d'altri materiali."),
         {360, 840, 2772, 816},
         centro,
         true},
        {"Label2", QStringLiteral("Prodotto dalla:"), {4200, 360, 1092, 252}, Qt::AlignLeft | Qt::AlignTop},
        {"Label3", QStringLiteral("p.i. ") + nomeDitta(), {3360, 1320, 2772, 255}, centro},
        {"Label4", attivitaDitta(), {3360, 1560, 2772, 255}, centro},
        {"lblVersion", testoVersione(), {240, 2520, 1605, 225}, Qt::AlignLeft | Qt::AlignTop},
        {"lblDisclaimer", testoLicenza(), {240, 3000, 3732, 828}, Qt::AlignLeft | Qt::AlignTop, true},
    };
    for (const Etichetta& e : etichette) {
        auto* etichetta = new QLabel(e.testo, this);
        etichetta->setObjectName(QString::fromUtf8(e.nome));
        etichetta->setAlignment(e.allineamento);
        etichetta->setWordWrap(e.aCapo);
        posiziona(etichetta, e.posizione);
    }
    // The title is found again by the object name that the loop gave it.
    findChild<QLabel*>(QStringLiteral("Label1"))->setFont(carattere(QStringLiteral("Times New Roman"), 18, true, true));

    auto* logo = new LogoDitta(this);
    logo->setObjectName(QStringLiteral("Image1"));
    posiziona(logo, {3936, 720, 1620, 432}); // centred in the right-hand column

    // Both lines share the same top edge and the Mid line is created second, so it covers the
    // upper 15 twips and the white line shows only as the lower half, which gives the etched look.
    aggiungiLinea(this, "Line1(0)", Qt::white, {240, 2887, 5766, 30});
    aggiungiLinea(this, "Line1(1)", palette().color(QPalette::Mid), {240, 2887, 5766, 15});

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    // As the default button, OK is pressed by Enter.
    ok->setDefault(true);
    posiziona(ok, {4680, 3360, 1260, 345});
    // Enter presses the default button; Esc rejects the dialog, which closes it the same way.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

} // namespace quintavo
