// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/documento/documento_computo.h"

#include "desktop/file_su_disco.h"
#include "operations/operazioni.h"
#include "operations/storia.h"

#include <QFileInfo>
#include <QUndoStack>
#include <utility>

namespace quintavo {

// A step of the history, pushed when its change has just been made: its first "redo", which the stack makes at
// once, finds the estimate already changed. Steps of one serie merge; merged back to nothing, the step goes.
class DocumentoComputo::Passo : public QUndoCommand {
public:
    // serie is the step's merge id; with the default -1, QUndoStack never merges the step.
    Passo(DocumentoComputo& documento, const QString& nome, Modifica modifica, int serie)
        : QUndoCommand(nome), documento_(documento), modifica_(std::move(modifica)), serie_(serie) {}

    int id() const override { return serie_; }

    // The stack calls this only for a later step of the same id. The two changes become one by way
    // of unisci. Typing a digit and deleting it gives an empty change, and the obsolete step is
    // dropped.
    bool mergeWith(const QUndoCommand* altro) override {
        modifica_ = documento_.unisci(modifica_, static_cast<const Passo*>(altro)->modifica_);
        setObsolete(modifica_.vuota());
        return true;
    }

    // push calls redo at once, but registra has already made the change, so only the first call is
    // skipped; std::exchange clears primo_ for every later redo.
    void redo() override {
        if (!std::exchange(primo_, false))
            documento_.ripristina(modifica_, true);
    }

    // Undo goes through ripristina, so both copies of the estimate move back together and the
    // windows are told.
    void undo() override { documento_.ripristina(modifica_, false); }

private:
    DocumentoComputo& documento_;
    Modifica modifica_;
    int serie_;
    bool primo_ = true;
};

// programma_ is the live estimate; registrato_ trails it and stands where the last step of the
// history left it. Diffs are taken between the two.
DocumentoComputo::DocumentoComputo(QObject* parent)
    : QObject(parent), programma_(std::make_unique<Programma>()), registrato_(std::make_unique<Programma>()),
      storia_(new QUndoStack(this)) {
    // The stack's clean state is forwarded as the document's saved state.
    connect(storia_, &QUndoStack::cleanChanged, this, &DocumentoComputo::salvatoCambiato);
}

DocumentoComputo::~DocumentoComputo() = default;

// The operation changes only programma_. The diff against registrato_ then catches everything it
// touched, whatever it reports in its rows.
void DocumentoComputo::registra(const QString& nome, const std::function<std::vector<int>(Programma&)>& operazione,
                                int serie) {
    std::vector<int> righe = operazione(*programma_);
    Modifica modifica = differenza(*registrato_, *programma_);
    // A no-op leaves no step in the history and raises no signals.
    if (modifica.vuota())
        return;
    // registrato_ must reach the new state before push, because a merge calls unisci, which undoes
    // both steps starting from registrato_.
    ripetiModifica(*registrato_, modifica);
    annunciaModifica(modifica.prima, modifica.dopo, modifica.riga, modifica.righePrima.size(),
                     modifica.righeDopo.size(), std::move(righe));
    // The stack takes ownership of the step.
    storia_->push(new Passo(*this, nome, std::move(modifica), serie));
}

// A step undone or done again chooses the rows it put back, or the first row after them.
void DocumentoComputo::ripristina(const Modifica& modifica, bool avanti) {
    // Both copies move together so that registrato_ equals programma_ after every undo and redo.
    for (Programma* p : {programma_.get(), registrato_.get()})
        avanti ? ripetiModifica(*p, modifica) : annullaModifica(*p, modifica);
    const std::size_t quante = (avanti ? modifica.righeDopo : modifica.righePrima).size();
    // The rows chosen run from riga over the rows now present: riga 4 with 3 rows gives 4, 5, 6.
    // With none, riga alone is chosen, the row after the removed ones.
    std::vector<int> righe{modifica.riga};
    for (std::size_t i = 1; i < quante; ++i)
        righe.push_back(modifica.riga + static_cast<int>(i));
    // Backwards, what was after the change is what it replaces.
    if (avanti)
        annunciaModifica(modifica.prima, modifica.dopo, modifica.riga, modifica.righePrima.size(), quante,
                         std::move(righe));
    else
        annunciaModifica(modifica.dopo, modifica.prima, modifica.riga, modifica.righeDopo.size(), quante,
                         std::move(righe));
}

void DocumentoComputo::annunciaModifica(const Testata& a, const Testata& b, int riga, std::size_t tolte,
                                        std::size_t messe, std::vector<int> righe) {
    // Each group of header fields maps to one signal, so a window refreshes only what differs
    // between a and b.
    if (a.Cliente != b.Cliente || a.Cantiere != b.Cantiere || a.Societa != b.Societa)
        emit intestazioneCambiata();
    if (a.costanti != b.costanti || a.ricorrenti != b.ricorrenti || a.Percentuale != b.Percentuale)
        emit parametriCambiati();
    if (a.prezzi != b.prezzi || a.preventivo != b.preventivo)
        emit prezziCambiati();
    if (a.Totale != b.Totale || a.TotaleIsolamento != b.TotaleIsolamento || a.TotaleIsoExt != b.TotaleIsoExt ||
        a.Staffaggio != b.Staffaggio || a.TotaleLordo != b.TotaleLordo)
        emit totaliCambiati();
    // Row signals go out only when rows were removed or added. A change to the header alone leaves
    // the windows' choice of rows as it is.
    if (tolte > 0 || messe > 0) {
        emit righeSostituite(riga, static_cast<int>(tolte), static_cast<int>(messe));
        emit cambiato(righe);
    }
}

// registrato_ stands after dopo. Undoing dopo and then prima, the later one first, rebuilds the
// state before both steps. Diffing that against registrato_ gives one change covering both.
Modifica DocumentoComputo::unisci(const Modifica& prima, const Modifica& dopo) const {
    auto inizio = std::make_unique<Programma>(*registrato_);
    annullaModifica(*inizio, dopo);
    annullaModifica(*inizio, prima);
    return differenza(*inizio, *registrato_);
}

// The name is kept only when inizio accepts, for concludiRiga to label the step.
bool DocumentoComputo::iniziaRiga(const QString& nome, const std::function<bool(Computo&)>& inizio) {
    if (!inizio(programma_->computo))
        return false;
    nomeRiga_ = nome;
    return true;
}

void DocumentoComputo::confermaRiga(const std::function<void(Computo&)>& conferma) { conferma(programma_->computo); }

void DocumentoComputo::annullaRiga() { annullaTronco(programma_->computo); }

// The row an accepted edit leaves chosen is the one it stored: an inserted row where it was inserted.
std::optional<RisultatoCalcolo> DocumentoComputo::concludiRiga() {
    std::optional<RisultatoCalcolo> calcolo;
    // The name is taken and cleared, so a second conclusion has no pending name. esegui records
    // whatever the edit changed, accepted or not.
    esegui(std::exchange(nomeRiga_, QString()), [&calcolo](Programma& p) {
        const Computo& c = p.computo;
        // An insertion sets Inserimento above 0, and that row is chosen; otherwise it is the
        // edited slot Indice.
        const int riga = c.Inserimento > 0 ? c.Inserimento : c.Indice;
        calcolo = fineModifica(p.computo, p.costanti);
        // fineModifica gives no result for an abandoned edit, so then no row is chosen.
        return calcolo ? std::vector<int>{riga} : std::vector<int>{};
    });
    return calcolo;
}

bool DocumentoComputo::modificato() const { return !storia_->isClean(); }

// The history is cleared and registrato_ is brought level with the estimate, so no step can reach
// back before the new start.
void DocumentoComputo::ricomincia(bool aperto) {
    *registrato_ = *programma_;
    storia_->clear();
    emit computoSostituito(aperto);
}

void DocumentoComputo::nuovo(const FileParametri& parametri, Prezzi prezzi, std::string dataOggi) {
    nuovoComputo(*programma_, parametri, std::move(prezzi), std::move(dataOggi));
    // A new estimate has no file until it is saved.
    file_.clear();
    ricomincia(false);
}

std::variant<Errore, RisultatoCalcolo> DocumentoComputo::leggi(const QString& percorso, const QString& nomeFile,
                                                               const std::function<Prezzi()>& listino) {
    // The percentage shown before reading is what the file's percentage is compared with.
    const double percentualePrima = programma_->computo.Percentuale;
    if (auto errore = apriComputo(*programma_, percorsoFile(percorso), nomeFile.toStdString(), listino))
        return *std::move(errore);
    // As the percentage box has always done: another percentage than the one shown works the supports out again,
    // the same one keeps those of the file.
    RisultatoCalcolo calcolo;
    if (programma_->computo.Percentuale != percentualePrima)
        if (auto problema = cambiaPercentuale(programma_->computo, programma_->computo.Percentuale))
            calcolo.problemi.push_back({0, std::move(*problema)});
    return calcolo;
}

std::variant<Errore, RisultatoCalcolo> DocumentoComputo::apri(const QString& percorso,
                                                              const std::function<Prezzi()>& listino) {
    auto esito = leggi(percorso, QFileInfo(percorso).fileName(), listino);
    if (std::holds_alternative<RisultatoCalcolo>(esito)) {
        // Only a successful read takes the file and resets the history; on an error the estimate
        // and its file stay as they were.
        file_ = percorso;
        ricomincia(true);
    }
    return esito;
}

std::variant<Errore, RisultatoCalcolo> DocumentoComputo::riprendi(const QString& copia, const QString& fileOriginale,
                                                                  const std::function<Prezzi()>& listino) {
    // A copy of an estimate that never had a file is read under NomeFileNuovo.
    const QString nome = fileOriginale.isEmpty() ? QString::fromUtf8(NomeFileNuovo.data(), NomeFileNuovo.size())
                                                 : QFileInfo(fileOriginale).fileName();
    auto esito = leggi(copia, nome, listino);
    if (std::holds_alternative<RisultatoCalcolo>(esito)) {
        file_ = fileOriginale;
        ricomincia(true);
        // resetClean leaves no clean state in the history, so the restored estimate counts as
        // modified until it is saved.
        storia_->resetClean();
    }
    return esito;
}

FileComputoScritto DocumentoComputo::daSalvare() const { return fileDaSalvare(*programma_); }

void DocumentoComputo::salvato(const QString& percorso) {
    // The estimate records the name it was saved under before the history is marked clean.
    computoSalvato(*programma_, QFileInfo(percorso).fileName().toStdString());
    file_ = percorso;
    // setClean makes the current step the saved one, which emits salvatoCambiato through
    // cleanChanged.
    storia_->setClean();
}

} // namespace quintavo
