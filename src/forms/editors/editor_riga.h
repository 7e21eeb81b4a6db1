// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "forms/editors/dialogo_riga.h"
#include "forms/widgets/twips.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace quintavo {

// An option button, placed inside its frame, with the code it stores and its help text (none: the help line stays).
struct Opzione {
    const char* nome;
    const char* testo;
    RettangoloTwips posizione;
    const char* codice;
    const char* aiuto;
};

// A frame holding a group of two option buttons. The second button is the one a stored code selects when it
// equals the button's code (flange, insulated); any other code, or none, selects the first.
struct GruppoOpzioni {
    const char* nome;
    const char* testo;
    RettangoloTwips posizione;
    std::array<Opzione, 2> opzioni;
};

// A group as the editor shows it.
struct Opzioni {
    GruppoOpzioni gruppo;
    std::array<QRadioButton*, 2> bottoni{};

    void scegli(const std::optional<std::string>& codice) const;
    bool secondaScelta() const;
    const char* codiceScelto() const;
};

// Where the frame's parts stand: the two editors have always placed them each in its own way.
struct DisposizioneCornice {
    Qt::Alignment anteprima; // of the picture in its box
    RettangoloTwips aiuto;
    const char* nomeTitolo;
    double puntiTitolo;
    Qt::Alignment allineamentoTitolo;
    RettangoloTwips titolo;
    RettangoloTwips ok, annulla;
    RettangoloTwips etichettaNota, nota;
    RettangoloTwips finestra;
};

// The frame the section and fitting editors share: the picture, the help line, the blue title, the boxes the editor
// makes, the joint and insulation groups, OK and Annulla, and the row's description, which comes after the buttons
// for Tab too and is reached at once with Alt+D. The help line follows the field that receives the focus, and a box
// reached selects its text, so that typing replaces it. The dialog has no default button: Enter moves to the next
// field, landing on the selected button of each group, and from the last group or the description to OK; on a
// button it presses it. Escape is Annulla.
class EditorRiga : public DialogoRiga {
    Q_OBJECT

protected:
    EditorRiga(DocumentoComputo& documento, QWidget* principale);

    // Builds the frame around the boxes, in their Tab order, and puts the focus on the first.
    void creaCornice(const DisposizioneCornice& disposizione, const QString& titolo, std::vector<QWidget*> caselle,
                     const GruppoOpzioni& montaggio, const GruppoOpzioni& isolamento);

    // A field has just received the focus: the editor shows its help, and its picture.
    virtual void arrivo(QWidget* controllo) = 0;
    // OK: the editor reads its boxes and, when they make a row, confirms it and closes.
    virtual void conferma() = 0;

    void mostraAiuto(const char* aiuto);
    // Fills the description of a changed row; a new one has none yet.
    void caricaNota(const Computo& computo);
    std::optional<std::string> notaLetta() const;

    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    QLabel* anteprima_ = nullptr;
    QLineEdit* nota_ = nullptr;
    Opzioni montaggio_;
    Opzioni isolamento_;

private:
    QLabel* aiuto_ = nullptr;
    QPushButton* ok_ = nullptr;
    bool arrivato_ = false; // the dialog's first focus has come
};

// The help text of the row's description, the same in every editor.
inline constexpr const char* AiutoNota =
    "Una nota facoltativa per la riga: il locale, il tratto (per esempio \"Cucina\").";

} // namespace quintavo
