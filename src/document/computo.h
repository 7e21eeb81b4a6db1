// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/dati_preventivo.h"
#include "document/pezzo.h"
#include "parameters/parameter_file.h"

#include <array>
#include <optional>
#include <string>

namespace quintavo {

inline constexpr int MassimoTronchi = 666;

// One slot of the section table. Every field may be unset: 0 in arithmetic, empty as text.
struct Tronco {
    std::optional<std::string> Tipo;        // the kind's letter in the file: ask genere() what the row is
    std::optional<double> Larghezza;        // mm, rectangular
    std::optional<double> Altezza;          // mm, rectangular
    std::optional<double> Diametro;         // mm, circular
    std::optional<double> Lunghezza;        // m, whole tenths
    std::optional<std::string> Montaggio;   // "B", "F" or "N"; a fitting's is its own: ask montaggioDi()
    std::optional<std::string> Isolamento;  // "S" or "N"; a fitting's is its own: ask isolamentoDi()
    std::optional<std::string> Spessore;    // thickness class label, set by the computation
    std::optional<double> Peso;             // kg
    std::optional<double> IsoInt;           // mq
    std::optional<double> IsoExt;           // mq
    std::optional<std::string> Descrizione; // the user's note on the row: "Cucina", "Tratto A-B"
    // A fitting's row: Tipo holds its kind's letter, the sizes its largest mouth, Lunghezza its axis; the fitting
    // holds its joint and insulation, and the row's own stay unset.
    std::optional<Pezzo> PezzoSpeciale;

    bool operator==(const Tronco&) const = default;
};

inline double valore(const std::optional<double>& v) { return v.value_or(0); }
inline std::string testo(const std::optional<std::string>& v) { return v.value_or(std::string()); }
// A field of one letter ("B", "S") as that letter, 0 for anything else: compared without making texts.
inline char lettera(const std::optional<std::string>& v) { return v && v->size() == 1 ? v->front() : '\0'; }
inline char lettera(const std::string& v) { return v.size() == 1 ? v.front() : '\0'; }

inline constexpr std::string_view ModalitaNuovo = "Nuovo";
inline constexpr std::string_view ModalitaModifica = "Modifica";
inline constexpr std::string_view EsitoOK = "OK";
inline constexpr std::string_view EsitoAnnulla = "Annulla";

// The estimate. Section n lives in slot n for n from 1 to NumTronchi; slot 0 holds the defaults for new
// sections; slots above NumTronchi hold leftovers that nothing reads as sections.
struct Computo {
    std::string Cliente, Cantiere, Data, NomeFile, Societa;
    double Percentuale = 0;
    int NumTronchi = 0;
    double Totale = 0;
    double TotaleIsolamento = 0;
    double TotaleIsoExt = 0;
    // A whole number of kilograms; held wider than 16 bits so that a large estimate never overflows it.
    double Staffaggio = 0;
    double TotaleLordo = 0;
    std::array<Tronco, MassimoTronchi + 1> Tronchi{};
    // The shared cursor: the slot being edited, and the counter of every loop over the sections.
    int Indice = 0;
    std::string Esito;    // "OK", "Annulla" or empty
    std::string Modalita; // "Nuovo", "Modifica" or empty
    // The row a new section goes to when it is inserted rather than added at the end; 0 otherwise.
    int Inserimento = 0;
    DatiPreventivo Preventivo;
};

Ricorrenti ricorrentiDi(const Computo& computo);
void impostaRicorrenti(Computo& computo, const Ricorrenti& ricorrenti);

} // namespace quintavo

namespace quintavo {

inline constexpr std::string_view NomeFileNuovo = "Senza Nome.qtv";

// The parameter set in force, with the defaults of slot 0, the percentage and the company text, as one value.
FileParametri parametriDi(const Costanti& costanti, const Computo& computo);
void applicaParametri(const FileParametri& parametri, Costanti& costanti, Computo& computo);

} // namespace quintavo
