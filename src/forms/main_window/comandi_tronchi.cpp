// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/main_window/comandi_tronchi.h"

#include "common/files.h"
#include "desktop/file_su_disco.h"
#include "desktop/testi.h"
#include "document/genere.h"
#include "formats/tabella_tronchi.h"
#include "forms/dialogs/form_righe_lette.h"
#include "forms/documento/documento_computo.h"
#include "forms/editors/editor_pezzo.h"
#include "forms/editors/scelta_pezzo.h"
#include "forms/editors/tronco_circolare.h"
#include "forms/editors/tronco_rettangolare.h"
#include "forms/widgets/file_dialogs.h"
#include "forms/widgets/grid.h"
#include "forms/widgets/messages.h"
#include "forms/widgets/secondary_window.h"
#include "operations/operazioni.h"

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>

namespace quintavo {

// Worked through the code: {5} gives "tronco 5"; {4,5,6} gives "tronchi 4–6", since 6 − 4 + 1 = 3
// equals the three rows; {2,5,9} gives "3 tronchi", since 9 − 2 + 1 = 8 does not. The span test
// stands for "no gap" only when the rows come ascending and each once. An empty list is not
// contiguous and reads "0 tronchi".
QString nomeRighe(const std::vector<int>& righe) {
    if (righe.size() == 1)
        return QStringLiteral("tronco %1").arg(righe.front());
    const bool contigue = !righe.empty() && righe.back() - righe.front() + 1 == static_cast<int>(righe.size());
    return contigue ? QStringLiteral("tronchi %1\u2013%2").arg(righe.front()).arg(righe.back())
                    : QStringLiteral("%1 tronchi").arg(righe.size());
}

// The window is the QObject parent, so Qt deletes the commands with it. The document is held by
// reference and must outlive them.
ComandiTronchi::ComandiTronchi(QWidget* finestra, DocumentoComputo& documento, Grid* griglia)
    : QObject(finestra), finestra_(finestra), documento_(documento), griglia_(griglia) {}

void ComandiTronchi::aggiungi(std::string_view tipo) {
    // The name uses the count before the addition, plus one: with 7 sections the step is "Aggiungi
    // tronco 8".
    const QString nome = QStringLiteral("Aggiungi tronco %1").arg(documento_.computo().NumTronchi + 1);
    // A refused start is taken as a full estimate. Nothing is opened, and the message gives the
    // limit.
    if (!documento_.iniziaRiga(nome, [tipo](Computo& c) { return iniziaAggiunta(c, tipo); })) {
        avvisa(finestra_, QStringLiteral("Il computo contiene già %1 tronchi, il numero massimo: non se ne possono "
                                         "aggiungere altri.")
                              .arg(MassimoTronchi));
        return;
    }
    apriEditor();
}

void ComandiTronchi::aggiungiPezzo() {
    // No kind chosen means nothing happens. The fitting's kind travels as a one-character string
    // holding its code letter.
    if (const auto tipo = scegliTipoPezzo(finestra_))
        aggiungi(std::string(1, descrizione(*tipo).codice));
}

void ComandiTronchi::inserisci(std::string_view tipo) {
    // Rows count from 1. A current row of 0 is taken as none, and the section goes at the end
    // instead.
    const int riga = griglia_->rigaCorrente();
    if (riga == 0)
        return aggiungi(tipo);
    if (!documento_.iniziaRiga(QStringLiteral("Inserisci tronco %1").arg(riga),
                               [riga, tipo](Computo& c) { return iniziaInserimento(c, riga, tipo); })) {
        // A refused start is reported through entrano(1), which warns only when not even one more
        // row fits.
        entrano(1);
        return;
    }
    apriEditor();
}

void ComandiTronchi::inserisciPezzo() {
    if (const auto tipo = scegliTipoPezzo(finestra_))
        inserisci(std::string(1, descrizione(*tipo).codice));
}

// The "Inserisci" button inserts a section, or a fitting, of the chosen row's kind.
void ComandiTronchi::inserisciComeRiga() {
    const int riga = griglia_->rigaCorrente();
    const Tronco& t = documento_.computo().Tronchi[riga];
    // A circular section, or a fitting whose shape is known, gives its own Tipo. With no current
    // row, a rectangular section, or a fitting without a shape, a rectangular section is inserted.
    inserisci(riga > 0 && (eCircolare(t) || pezzoDi(t)) ? testo(t.Tipo) : codiceTronco(Genere::Rettangolare));
}

// A fitting whose shape the file did not hold keeps its results but cannot be changed.
void ComandiTronchi::modifica() {
    const int riga = griglia_->rigaCorrente();
    const Tronco& t = documento_.computo().Tronchi[riga];
    // A fitting kind with no shape from pezzoDi is a fitting whose sizes the file lacked. Only
    // rows above 0 are checked.
    if (riga > 0 && ePezzo(t) && !pezzoDi(t)) {
        avvisa(finestra_, QStringLiteral("Il file non contiene le misure del pezzo speciale n. %1: il pezzo non si può "
                                         "modificare, solo eliminare e rifare.")
                              .arg(riga));
        return;
    }
    // If the start is refused, no editor opens and nothing is shown.
    if (documento_.iniziaRiga(QStringLiteral("Modifica tronco %1").arg(riga),
                              [riga](Computo& c) { return iniziaModifica(c, riga); }))
        apriEditor();
}

// Opens the editor that fits the kind of slot Indice; the editor's closing steps conclude the edit.
void ComandiTronchi::apriEditor() {
    const Computo& c = documento_.computo();
    const Tronco& t = c.Tronchi[c.Indice];
    QWidget* editor = nullptr;
    // The fitting kind is tested first. A section that is neither a fitting nor rectangular gets
    // the circular editor.
    if (const DescrizioneTipo* pezzo = tipoPezzo(t))
        editor = new EditorPezzo(pezzo->tipo, documento_, finestra_);
    else if (eRettangolare(t))
        editor = new TroncoRettangolare(documento_, finestra_);
    else
        editor = new TroncoCircolare(documento_, finestra_);
    // The grid goes along with the editor, so the list is where the keyboard returns when the
    // editor closes.
    apriFinestraSecondaria(finestra_, editor, AllaChiusura::AbilitaEPortaDavanti, griglia_);
}

// Called after each command that acts at once, so the next key acts on the list.
void ComandiTronchi::fatto() { griglia_->setFocus(Qt::OtherFocusReason); }

// The row that takes the first deleted one's place becomes the current one.
void ComandiTronchi::elimina() {
    const std::vector<int> righe = griglia_->righeScelte();
    if (righe.empty())
        return;
    std::optional<std::string> problema;
    // problema is filled inside the step and read only after esegui returns. The rows returned are
    // the ones the window then chooses.
    documento_.esegui(QStringLiteral("Elimina ") + nomeRighe(righe), [&](Programma& p) {
        problema = eliminaTronchi(p.computo, righe);
        return std::vector<int>{righe.front()};
    });
    if (problema)
        avvisa(finestra_, daTesto(RisultatoCalcolo{{{0, *problema}}}.messaggio()));
    fatto();
}

// Tells the user, when quante rows do not fit, how many do.
bool ComandiTronchi::entrano(int quante) {
    // With 3 places free, asking for 5 shows "c'è posto ancora per 3, non per 5" and returns
    // false. Asking for 0 always fits.
    const int posti = postiLiberi(documento_.computo());
    if (quante <= posti)
        return true;
    avvisa(finestra_, QStringLiteral("Il computo può contenere al più %1 tronchi: c'è posto ancora per %2, non per %3. "
                                     "Non è stato aggiunto nulla.")
                          .arg(MassimoTronchi)
                          .arg(posti)
                          .arg(quante));
    return false;
}

void ComandiTronchi::duplica() {
    const std::vector<int> righe = griglia_->righeScelte();
    // Room for every chosen row is checked first, so a duplicate is never partial.
    if (righe.empty() || !entrano(static_cast<int>(righe.size())))
        return;
    documento_.esegui(QStringLiteral("Duplica ") + nomeRighe(righe),
                      [&righe](Programma& p) { return duplicaTronchi(p.computo, righe); });
    fatto();
}

void ComandiTronchi::sposta(int verso) {
    const std::vector<int> righe = griglia_->righeScelte();
    if (righe.empty())
        return;
    // A negative verso moves up. Any other value, 0 included, is named and passed on as a move
    // down.
    documento_.esegui((verso < 0 ? QStringLiteral("Sposta su ") : QStringLiteral("Sposta giù ")) + nomeRighe(righe),
                      [&righe, verso](Programma& p) { return spostaTronchi(p.computo, righe, verso); });
    fatto();
}

// As a spreadsheet takes it: a header line, then a line per row, tab-separated.
void ComandiTronchi::copia() {
    const std::vector<int> righe = griglia_->righeScelte();
    // With no rows chosen, the clipboard is left as it was.
    if (!righe.empty())
        QApplication::clipboard()->setText(daTesto(copiaTronchi(documento_.computo(), righe)));
}

void ComandiTronchi::incolla() {
    // The clipboard is read as plain text, whatever put it there. It then takes the same path as
    // an import.
    const TabellaTronchi tabella = leggiTabellaTronchi(QApplication::clipboard()->text().toStdString());
    aggiungiRighe(tabella, QStringLiteral("Incolla tronchi"), QStringLiteral("Incolla"));
}

void ComandiTronchi::importa(const QString& cartella) {
    const QString percorso = scegliFileDaImportare(finestra_, cartella);
    if (percorso.isEmpty())
        return;
    std::string bytes;
    // A file that cannot be read is reported, and nothing is added.
    if (const auto errore = leggiFile(percorsoFile(percorso), bytes)) {
        avvisa(finestra_, daTesto(errore->messaggio));
        return;
    }
    // Only the file's name, not its folder, goes into the step's name: "Importa tronchi da
    // lista.csv".
    aggiungiRighe(leggiFileTronchi(bytes), QStringLiteral("Importa tronchi da %1").arg(QFileInfo(percorso).fileName()),
                  QStringLiteral("Importa"));
}

// Every row read is shown, accepted or refused with its reason, before anything is added; the accepted ones go after
// the chosen row, or after the last one, as one step of the history.
void ComandiTronchi::aggiungiRighe(const TabellaTronchi& tabella, const QString& titolo, const QString& nome) {
    // A fault in the table as a whole stops everything before any row is counted.
    if (tabella.errore) {
        avvisa(finestra_, daTesto(*tabella.errore));
        return;
    }
    int accettate = 0;
    // Only rows holding a section count toward the room needed: 5 rows read with 2 refused ask
    // entrano for 3.
    for (const RigaTabella& riga : tabella.righe)
        accettate += riga.tronco.has_value();
    if (!entrano(accettate))
        return;
    const std::vector<int> scelte = griglia_->righeScelte();
    // With rows {3,7} chosen, the new rows go after 7. With none chosen, they go after the last
    // row.
    const int dopo = scelte.empty() ? documento_.computo().NumTronchi : scelte.back();
    // One accepted row gives "Incolla 1 tronco"; four give "Importa 4 tronchi".
    const QString passo = QStringLiteral("%1 %2").arg(
        nome, accettate == 1 ? QStringLiteral("1 tronco") : QStringLiteral("%1 tronchi").arg(accettate));
    // Nothing changes here: the window of rows read makes the step when it has its OK.
    apriFinestraSecondaria(finestra_, new Form_RigheLette(documento_, passo, titolo, tabella, dopo, finestra_),
                           AllaChiusura::AbilitaEPortaDavanti, griglia_);
}

} // namespace quintavo
