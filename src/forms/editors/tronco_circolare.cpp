// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/editors/tronco_circolare.h"

namespace quintavo {

namespace {

// The boxes in Tab order, diameter then length. Each box's tela, "Diametro" or "Lunghezza", is a
// key of the circular picture set, which is the canvas shown while that box has the focus.
// Positions are in twips.
constexpr CasellaMisura Caselle[] = {
    {"Label_Diametro",
     "Diametro:",
     {4320, 960, 735, 255},
     "Text_Diametro",
     {5520, 960, 1455, 285},
     &MisuraDiametro,
     "Diametro",
     "Inserire il diametro del condotto circolare [mm]."},
    {"Label_Larghezza",
     "Lunghezza:",
     {4320, 1440, 975, 255},
     "Text_Lunghezza",
     {5520, 1440, 1455, 285},
     &MisuraLunghezza,
     "Lunghezza",
     "Inserire la lunghezza totale del condotto [m]."},
};

// The two joint buttons have help texts of their own; the flange's is written as the program has always shown
// it.
constexpr DescrizioneEditor Descrizione{
    FormaCondotto::Circolare,
    "TroncoCircolare",
    "Circolare",
    "Nuovo Circolare - Tronco n. ",
    "Modifica Circolare - Tronco n. ",
    Genere::Rettangolare,
    "Label_CanaleCircolare",
    "Canale Circolare",
    Caselle,
    {"Frame_Monteggio",
     "Montaggio",
     {4320, 1920, 2655, 735},
     {{{"Option_Niples", "Niples", {240, 360, 1095, 195}, "N", "Scegliere l'opzione tra giunzione a Niples o Flangia."},
       {"Option_Flangia",
        "Flangia",
        {1560, 360, 855, 195},
        "F",
        "Scegliere l'opzione tra giunzione a Niples o Falngia."}}}},
    {"Frame_Isolamento",
     "Isolamento",
     {4320, 2760, 2655, 735},
     {{{"Option_IsolamentoNo", "No", {240, 360, 735, 195}, "N", AiutoIsolamento},
       {"Option_IsolamentoSi", "Si", {1560, 360, 735, 195}, "S", AiutoIsolamento}}}},
};

} // namespace

// EditorTronco keeps only a reference to Descrizione, which lives in static storage for the whole
// program. Because the description names Rettangolare as the other shape, a previous rectangular
// section proposes only its length here.
TroncoCircolare::TroncoCircolare(DocumentoComputo& documento, QWidget* principale)
    : EditorTronco(Descrizione, documento, principale) {}

} // namespace quintavo
