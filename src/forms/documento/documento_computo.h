// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/errore.h"
#include "computation/elabora.h"
#include "document/programma.h"
#include "formats/file_computo.h"

#include <functional>
#include <memory>
#include <optional>
#include <QObject>
#include <QString>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

class QUndoStack;

namespace quintavo {

struct Modifica;
struct Testata;

// The estimate the windows show and change: the estimate with its parameter set and prices, the history of its
// changes, its file and whether it is saved. Every change is an operation run here: it becomes a step of the
// history at once, and the document says what it changed, so that each window shows exactly that. Undoing and doing
// a step again say the same. "Modified" is the history away from the state last opened, saved or started.
class DocumentoComputo : public QObject {
    Q_OBJECT

public:
    explicit DocumentoComputo(QObject* parent = nullptr);
    ~DocumentoComputo() override;

    const Programma& programma() const { return *programma_; }
    const Computo& computo() const { return programma_->computo; }
    QUndoStack* storia() const { return storia_; }

    // Runs operazione on the estimate and records what it changed as one step of the history named nome; nothing
    // changed, no step. The operation may return the rows it acted on, which the windows then choose. Consecutive
    // steps of one serie (nuovaSerie) make one step: a value typed a character at a time, a dialog's several changes.
    template <class Operazione> void esegui(const QString& nome, Operazione&& operazione, int serie = -1) {
        registra(
            nome,
            [&operazione](Programma& p) -> std::vector<int> {
                if constexpr (std::is_void_v<std::invoke_result_t<Operazione&, Programma&>>) {
                    operazione(p);
                    return {};
                } else {
                    return operazione(p);
                }
            },
            serie);
    }
    int nuovaSerie() { return ++serie_; }

    // The edit of one row in its editor, as the editors' hand-shake runs it. A command begins it (begin add, insert
    // or modify set Indice, Modalita and the slot's kind) and names it; the editor reads the estimate, and its OK
    // writes the row's values and sets Esito; however the editor closes, its closing steps conclude the edit,
    // computing an accepted row, as one step of the history. Returns false, changing nothing, when inizio refuses.
    bool iniziaRiga(const QString& nome, const std::function<bool(Computo&)>& inizio);
    void confermaRiga(const std::function<void(Computo&)>& conferma);
    void annullaRiga();
    // The computation's result for an accepted row; nothing for an abandoned edit.
    std::optional<RisultatoCalcolo> concludiRiga();

    // The estimate's own file: the one it was opened from or last saved to; empty while it has none.
    const QString& file() const { return file_; }
    bool modificato() const;

    // A new estimate with the given parameter set and prices; it has no file yet.
    void nuovo(const FileParametri& parametri, Prezzi prezzi, std::string dataOggi);
    // Reads the file whole; only then it replaces the estimate (see apriComputo), and gives what working out the
    // supports again found, or why the file could not be opened, changing nothing.
    std::variant<Errore, RisultatoCalcolo> apri(const QString& percorso, const std::function<Prezzi()>& listino);
    // Opens a recovery copy as the estimate of fileOriginale (empty: a new estimate), with its changes unsaved, as
    // they were when the copy was written; the same results as apri.
    std::variant<Errore, RisultatoCalcolo> riprendi(const QString& copia, const QString& fileOriginale,
                                                    const std::function<Prezzi()>& listino);
    // The file's bytes as a save writes them now, with the characters it cannot hold.
    FileComputoScritto daSalvare() const;
    // The estimate has been written to percorso: it takes that file as its own and is saved as it stands.
    void salvato(const QString& percorso);

signals:
    // The rows from riga on, tolte of them, have given way to messe rows.
    void righeSostituite(int riga, int tolte, int messe);
    // A step changed the rows; righe are those it acted on, which the windows then choose (none: the choice stays).
    void cambiato(const std::vector<int>& righe);
    // The client, the site or the company text.
    void intestazioneCambiata();
    // The totals, the supports or the gross weight.
    void totaliCambiati();
    // The parameter set, the defaults of new sections or the supports percentage.
    void parametriCambiati();
    // The prices or the quote's data: what the quote is worked out from.
    void prezziCambiati();
    // A new or an opened estimate has taken the place of the one before, with a history of its own.
    void computoSostituito(bool aperto);
    void salvatoCambiato(bool salvato);

private:
    class Passo;

    void registra(const QString& nome, const std::function<std::vector<int>(Programma&)>& operazione, int serie);
    // Takes the estimate from one side of the change to the other, as it was recorded, and says what changed.
    void ripristina(const Modifica& modifica, bool avanti);
    // Says what a change from a to b did, the rows from riga on, tolte of them, having become messe rows; righe are
    // the rows to choose.
    void annunciaModifica(const Testata& a, const Testata& b, int riga, std::size_t tolte, std::size_t messe,
                          std::vector<int> righe);
    // Two steps that follow each other as one.
    Modifica unisci(const Modifica& prima, const Modifica& dopo) const;
    void ricomincia(bool aperto);
    // Reads the file at percorso as the estimate of the file nomeFile, changing nothing when it cannot be read.
    std::variant<Errore, RisultatoCalcolo> leggi(const QString& percorso, const QString& nomeFile,
                                                 const std::function<Prezzi()>& listino);

    std::unique_ptr<Programma> programma_;
    std::unique_ptr<Programma> registrato_; // the estimate as the history's last step left it
    QUndoStack* storia_;
    int serie_ = 0;
    QString nomeRiga_; // of the row's edit under way
    QString file_;
};

} // namespace quintavo
