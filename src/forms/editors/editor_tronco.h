// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/computo.h"
#include "document/genere.h"
#include "document/misure_tronco.h"
#include "forms/editors/editor_riga.h"
#include "forms/editors/preview/image_list_anteprima.h"
#include "forms/widgets/twips.h"

#include <span>
#include <vector>

class QLineEdit;

namespace quintavo {

// A dimension box with its label, the section field it edits, and what the preview shows while it has the
// focus.
struct CasellaMisura {
    const char* nomeEtichetta;
    const char* testoEtichetta;
    RettangoloTwips posizioneEtichetta;
    const char* nome;
    RettangoloTwips posizione;
    const MisuraTronco* misura; // the section field it edits, and the values it takes
    const char* tela;           // the canvas picture with this dimension's mark
    const char* aiuto;
};

// The help text of the insulation buttons, the same in both editors.
inline constexpr const char* AiutoIsolamento = "Scegliere se si desidera calcolare l'isolamento o no.";

// Everything in which the rectangular and the circular editor differ.
struct DescrizioneEditor {
    FormaCondotto forma;
    const char* nome;
    const char* titoloProgetto; // the caption when the editor is opened in no mode
    const char* titoloNuovo;    // followed by the section number
    const char* titoloModifica;
    Genere altraForma; // a previous section of this kind proposes only its length
    const char* nomeCanale;
    const char* testoCanale;
    std::span<const CasellaMisura> caselle; // in Tab order
    GruppoOpzioni montaggio;
    GruppoOpzioni isolamento;
};

// The dialog in which one duct section is entered ("Nuovo") or changed ("Modifica"), in the frame of the row
// editors. It edits slot Indice of the document's estimate: the boxes propose the previous section's values or the
// stored ones, a preview of the duct follows the focus, and OK stores the values and, once the dialog has closed,
// computes the section. However the dialog closes, its closing steps commit or abandon the edit.
class EditorTronco : public EditorRiga {
    Q_OBJECT

protected:
    // principale is the window over which a failed computation is reported; it is no parent of the dialog.
    EditorTronco(const DescrizioneEditor& descrizione, DocumentoComputo& documento, QWidget* principale);

private:
    void carica();
    void mostraAnteprima(const QString& tela, bool flangia, bool isolato, const char* aiuto);
    void arrivo(QWidget* controllo) override;
    void conferma() override;

    const DescrizioneEditor& descrizione_;
    ImageListAnteprima immagini_;
    std::vector<QLineEdit*> caselle_;
};

} // namespace quintavo
