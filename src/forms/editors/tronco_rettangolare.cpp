// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/editors/tronco_rettangolare.h"

namespace quintavo {

namespace {

// Width, height and length in Tab order, each row 480 twips below the last. Each tela is a key of
// the rectangular picture set, which is the canvas shown while that box has the focus.
constexpr CasellaMisura Caselle[] = {
    {"Label_Larghezza",
     "Larghezza:",
     {4320, 480, 975, 255},
     "Text_Larghezza",
     {5520, 480, 1455, 285},
     &MisuraLarghezza,
     "Larghezza",
     "Inserire la larghezza del condotto Rettangolare in [mm]."},
    {"Label_Altezza",
     "Altezza:",
     {4320, 960, 975, 255},
     "Text_Altezza",
     {5520, 960, 1455, 285},
     &MisuraAltezza,
     "Altezza",
     "Inserire l'altezza del condotto Rettangolare in [mm]."},
    {"Label_Lunghezza",
     "Lunghezza:",
     {4320, 1440, 975, 255},
     "Text_Lunghezza",
     {5520, 1440, 1455, 285},
     &MisuraLunghezza,
     "Lunghezza",
     "Inserire la lunghezza del condotto Rettangolare in [m]."},
};

// Shared by both joint buttons, unlike the circular editor, where the two texts differ.
constexpr const char* AiutoMontaggio = "Scegliere l'opzione tra giunzione a Baionetta o Flangia.";

// The '&' in these captions marks the letter Qt underlines as the button's shortcut. Because the
// other shape is Circolare, a previous circular section proposes only its length here.
constexpr DescrizioneEditor Descrizione{
    FormaCondotto::Rettangolare,
    "TroncoRettangolare",
    "Rettangolare",
    "Nuovo Rettangolare - Tronco n. ",
    "Modifica Rettangolare - Tronco n. ",
    Genere::Circolare,
    "Label_CanaleRettangolare",
    "Canale Rettangolare",
    Caselle,
    {"Frame_Montaggio",
     "Montaggio",
     {4320, 1920, 2655, 735},
     {{{"Option_Baionetta", "&Baionetta", {240, 360, 1095, 195}, "B", AiutoMontaggio},
       {"Option_Flangia", "&Flangia", {1560, 360, 855, 195}, "F", AiutoMontaggio}}}},
    {"Frame_Isolamento",
     "Isolamento",
     {4320, 2760, 2655, 735},
     {{{"Option_IsolamentoNo", "&No", {240, 360, 735, 195}, "N", AiutoIsolamento},
       {"Option_IsolamentoSi", "&Si", {1560, 360, 735, 195}, "S", AiutoIsolamento}}}},
};

} // namespace

// EditorTronco keeps only a reference to Descrizione, which is in static storage and outlives
// every editor.
TroncoRettangolare::TroncoRettangolare(DocumentoComputo& documento, QWidget* principale)
    : EditorTronco(Descrizione, documento, principale) {}

} // namespace quintavo
