// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/errore.h"
#include "computation/elabora.h"
#include "document/programma.h"
#include "formats/file_computo.h"
#include "parameters/dati_azienda.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The operations that change the estimate, as the windows start and finish them: the only code that writes its
// sections, its totals, the cursor Indice and the editors' hand-shake Modalita and Esito. Each leaves the estimate
// consistent: outside an edit, Indice equals NumTronchi and the totals are those of the sections.
namespace quintavo {

// Empties the estimate in place and takes the given parameter set (normally read from COSTANTI.INI) and prices.
// The slots are not cleared: NumTronchi 0 is what empties the estimate.
void nuovoComputo(Programma& programma, const FileParametri& parametri, Prezzi prezzi, std::string dataOggi);

// The parameter set a new estimate takes: the defaults read, with the user's firm's name as the company text when
// the firm has one. An estimate keeps the company text it started with, in its file too.
FileParametri parametriNuovoComputo(FileParametri predefiniti, const DatiAzienda& azienda);

// Reads an estimate file whole; only then it replaces the estimate, the parameter set and the prices (listino()
// for a file saved without prices of its own), and the estimate takes nomeFile as its name. Nothing is recomputed.
std::optional<Errore> apriComputo(Programma& programma, const std::filesystem::path& percorso, std::string nomeFile,
                                  const std::function<Prezzi()>& listino);

// The estimate's file as a save writes it, with the characters it cannot hold, and the estimate's new name once it
// has been written.
FileComputoScritto fileDaSalvare(const Programma& programma);
void computoSalvato(Programma& programma, std::string nomeFile);

// The client and the site, as the user typed them.
void impostaIntestazione(Computo& computo, std::string cliente, std::string cantiere);

// Reserves the next slot for a section of kind "R" or "C" and sets Modalita to "Nuovo". Returns false, changing
// nothing, when the estimate already holds its largest number of sections.
bool iniziaAggiunta(Computo& computo, std::string_view tipo);

// The same for a section that goes before row riga instead of after the last one: the editor proposes that row's
// values, and the accepted section takes its place, the rows from there on moving down by one. Returns false,
// changing nothing, when the estimate is full or riga is no section.
bool iniziaInserimento(Computo& computo, int riga, std::string_view tipo);

// Points Indice at section riga and sets Modalita to "Modifica". Returns false, changing nothing, when riga is
// no section of the estimate.
bool iniziaModifica(Computo& computo, int riga);

// A section editor's OK: the dimensions the editor holds (those set in valori), the joint and the insulation go
// into slot Indice, and Esito becomes "OK". The edit ends when the editor closes.
void confermaTronco(Computo& computo, const Tronco& valori);

// A fitting editor's OK: slot Indice becomes the row of pezzo, with the description, and Esito becomes "OK".
void confermaPezzo(Computo& computo, const Pezzo& pezzo, std::optional<std::string> descrizione);

// A section editor's Annulla: Esito becomes "Annulla".
void annullaTronco(Computo& computo);

// The closing steps of a section editor, however it closes: commits a new section when Esito is "OK", otherwise
// abandons the add or modify (emptying Modalita, so that a later full recomputation is not cut short). Returns
// whether the edit was accepted.
bool passiChiusura(Computo& computo);

// The closing steps followed, for an accepted edit, by the computation of the section and the totals.
std::optional<RisultatoCalcolo> fineModifica(Computo& computo, const Costanti& costanti);

// Removes section riga, moving every following section down one slot with all its fields, then recomputes the
// totals and the supports. Does nothing when riga is no section. The supports' problem, if any, is returned.
std::optional<std::string> eliminaTronco(Computo& computo, int riga);

// Removes the given sections (any order, each once), as eliminaTronco does for one.
std::optional<std::string> eliminaTronchi(Computo& computo, std::vector<int> righe);

// How many more sections the estimate can take.
inline int postiLiberi(const Computo& computo) { return MassimoTronchi - computo.NumTronchi; }

// Copies of the given sections, in their order, right after the last of them; returns their rows. Nothing
// changes, and nothing is returned, when they do not fit.
std::vector<int> duplicaTronchi(Computo& computo, std::vector<int> righe);

// Moves the given sections one row up (verso -1) or down (+1), each past its neighbour; returns their new rows.
// Nothing moves when one of them is already at the top, or at the bottom.
std::vector<int> spostaTronchi(Computo& computo, std::vector<int> righe, int verso);

// New sections (their kind, dimensions, joint, insulation and description) after row dopo (0: at the top), each
// computed with the parameter set; returns the computation's problems, or nothing when they do not fit.
std::optional<RisultatoCalcolo> inserisciTronchi(Computo& computo, const Costanti& costanti, int dopo,
                                                 const std::vector<Tronco>& nuovi);

// The supports percentage typed by the user, and the supports and gross weight that follow from it; the
// supports' problem, if any, is returned.
std::optional<std::string> cambiaPercentuale(Computo& computo, double percentuale);

// The parameters dialog's OK: the parameter set, defaults, percentage and company text in force, and every
// section computed again with them, whatever mode an abandoned edit may have left behind.
RisultatoCalcolo accettaParametri(Programma& programma, const FileParametri& parametri);

// "Ripristina Predefiniti": the factory parameters are in force at once; the sections are computed again only
// by the dialog's OK.
void ripristinaParametri(Programma& programma, const FileParametri& fabbrica);

// The prices dialog's OK: the prices in force for the estimate's quote.
void accettaPrezzi(Programma& programma, Prezzi prezzi);

// The quote dialog's OK: the quote's number, date, addressee, subject, waste allowance and extra items.
void accettaDatiPreventivo(Computo& computo, DatiPreventivo dati);

} // namespace quintavo
