// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/dialogs/form_righe_lette.h"

#include "document/genere.h"
#include "document/pezzo.h"
#include "forms/documento/documento_computo.h"
#include "forms/widgets/messages.h"
#include "forms/widgets/number_texts.h"
#include "operations/operazioni.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace quintavo {

QString descriviTronco(const Tronco& t, const std::optional<double>& lunghezzaLetta) {
    const bool rettangolare = eRettangolare(t);
    const Pezzo* pezzo = pezzoDi(t);
    // A section with a piece shows the piece type's name and measures, with the locale's decimal
    // point; without one, eRettangolare chooses between width × height and the diameter.
    const QString misure =
        pezzo ? QStringLiteral("%1: %2").arg(daTesto(descrizione(pezzo->tipo).nome),
                                             daTesto(testoMisure(*pezzo, QLocale().decimalPoint().toStdString())))
        : rettangolare
            ? QStringLiteral("Rettangolare %1 × %2 mm").arg(testoRegionale(t.Larghezza), testoRegionale(t.Altezza))
            : QStringLiteral("Circolare Ø %1 mm").arg(testoRegionale(t.Diametro));
    const std::optional<std::string> codice = montaggioDi(t);
    // Only "F" and "B" name a mounting; any other code, and an empty result from montaggioDi,
    // reads as "Niples".
    const QString montaggio = codice == "F"   ? QStringLiteral("Flangia")
                              : codice == "B" ? QStringLiteral("Baionetta")
                                              : QStringLiteral("Niples");
    QString lunghezza = testoRegionale(t.Lunghezza) + QStringLiteral(" m");
    // The length as read goes left of the arrow and the length the section keeps goes right of it.
    if (lunghezzaLetta)
        lunghezza = testoRegionale(*lunghezzaLetta) + QStringLiteral(" m \u2192 ") + lunghezza;
    QString testo = QStringLiteral("%1, %2, %3, %4")
                        .arg(misure, lunghezza, montaggio,
                             isolamentoDi(t) == "S" ? QStringLiteral("isolato") : QStringLiteral("non isolato"));
    // The dash and the description are added only when the description's text is not empty.
    if (!quintavo::testo(t.Descrizione).empty())
        testo += QStringLiteral(" \u2013 ") + daTesto(*t.Descrizione);
    return testo;
}

// The table is taken by value and moved in, because ok() reads its rows again after the
// constructor has shown them.
Form_RigheLette::Form_RigheLette(DocumentoComputo& documento, const QString& nome, const QString& titolo,
                                 TabellaTronchi tabella, int dopo, QWidget* principale)
    : documento_(documento), nome_(nome), tabella_(std::move(tabella)), dopo_(dopo), principale_(principale) {
    setObjectName(QStringLiteral("Form_RigheLette"));
    setWindowTitle(titolo);
    resize(640, 420);

    auto* elenco = new QListWidget(this);
    elenco->setObjectName(QStringLiteral("List_Righe"));
    int accettate = 0;
    // Each item keeps the row number it was read from; an accepted row may still carry a motivo,
    // which is shown in brackets, while a refused row shows only its motivo, in red.
    for (const RigaTabella& riga : tabella_.righe) {
        QString testo = QStringLiteral("riga %1: ").arg(riga.riga);
        if (riga.tronco) {
            ++accettate;
            testo += descriviTronco(*riga.tronco, riga.lunghezzaLetta);
            if (!riga.motivo.empty())
                testo += QStringLiteral(" (") + daTesto(riga.motivo) + QLatin1Char(')');
        } else {
            testo += QStringLiteral("rifiutata: ") + daTesto(riga.motivo);
        }
        auto* voce = new QListWidgetItem(testo, elenco);
        if (!riga.tronco)
            voce->setForeground(QColor(176, 0, 0));
    }

    // Refused rows are the rest of the table: for example, 5 rows with 3 accepted and dopo 4 give
    // "3 righe da aggiungere dopo il tronco 4, 2 rifiutate."
    const int rifiutate = static_cast<int>(tabella_.righe.size()) - accettate;
    QString riepilogo = (accettate == 1 ? QStringLiteral("1 riga da aggiungere")
                                        : QStringLiteral("%1 righe da aggiungere").arg(accettate)) +
                        (dopo_ == 0 ? QStringLiteral(" in cima") : QStringLiteral(" dopo il tronco %1").arg(dopo_)) +
                        (rifiutate == 0   ? QStringLiteral(".")
                         : rifiutate == 1 ? QStringLiteral(", 1 rifiutata.")
                                          : QStringLiteral(", %1 rifiutate.").arg(rifiutate));
    // Ignored columns go on a second line of the summary, each one in guillemets and separated by
    // commas.
    if (!tabella_.colonneIgnorate.empty()) {
        QStringList colonne;
        for (const std::string& colonna : tabella_.colonneIgnorate)
            colonne << QStringLiteral("«%1»").arg(daTesto(colonna));
        riepilogo += QStringLiteral("\nColonne ignorate: ") + colonne.join(QStringLiteral(", ")) + QLatin1Char('.');
    }
    auto* etichetta = new QLabel(riepilogo, this);
    etichetta->setObjectName(QStringLiteral("Label_Riepilogo"));

    auto* pulsanti = new QDialogButtonBox(this);
    QPushButton* okButton = pulsanti->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    okButton->setObjectName(QStringLiteral("Command_OK"));
    // With no accepted row OK stays disabled, so ok() never runs with an empty list, and only
    // Annulla can close the dialog.
    okButton->setEnabled(accettate > 0);
    pulsanti->addButton(QStringLiteral("Annulla"), QDialogButtonBox::RejectRole)
        ->setObjectName(QStringLiteral("Command_Annulla"));
    connect(pulsanti, &QDialogButtonBox::accepted, this, &Form_RigheLette::ok);
    connect(pulsanti, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(elenco);
    layout->addWidget(etichetta);
    layout->addWidget(pulsanti);
}

void Form_RigheLette::ok() {
    std::vector<Tronco> accettati;
    for (const RigaTabella& riga : tabella_.righe)
        if (riga.tronco)
            accettati.push_back(*riga.tronco);
    std::optional<RisultatoCalcolo> risultato;
    documento_.esegui(nome_, [&](Programma& p) {
        risultato = inserisciTronchi(p.computo, p.costanti, dopo_, accettati);
        std::vector<int> aggiunte;
        // No rows are listed unless risultato holds a value.
        for (int riga = dopo_ + 1; risultato && riga <= dopo_ + static_cast<int>(accettati.size()); ++riga)
            aggiunte.push_back(riga);
        return aggiunte;
    });
    // The dialog closes before any warning, and the warning goes over principale_, so it does not
    // stay behind a closed dialog.
    accept();
    if (risultato && !risultato->ok())
        avvisa(principale_, daTesto(risultato->messaggio()));
}

} // namespace quintavo
