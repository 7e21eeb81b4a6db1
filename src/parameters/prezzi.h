// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/errore.h"
#include "common/record_format.h"
#include "parameters/costanti.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The price list from which the quote is made, and its file PREZZI.INI, which lives beside COSTANTI.INI.
namespace quintavo {

inline constexpr std::string_view NomeFilePrezzi = "PREZZI.INI";

// Every number of the price list is held exactly, as a whole number of ten-thousandths: 2.35 €/kg is 23500 and
// an IVA of 22% is 220000. Four decimals cover any price per kilogram or square metre.
inline constexpr int DecimaliPrezzi = 4;
inline constexpr std::int64_t UnitaPrezzi = 10000;

// Which insulation area the price per square metre applies to: the inner one, as the main window's "Isolamento",
// or the outer one.
enum class SuperficieIsolamento { Interna, Esterna };

// Delivered defaults: every price 0, IVA 22%, no conditions.
struct Prezzi {
    // €/kg of sheet, by thickness class
    std::int64_t Lamiera6 = 0, Lamiera8 = 0, Lamiera10 = 0, Lamiera12 = 0, Lamiera15 = 0, Lamiera20 = 0;
    std::int64_t Staffaggio = 0; // €/kg of supports
    std::int64_t Posa = 0;       // €/kg of installation, on the gross weight
    std::int64_t Isolamento = 0; // €/mq
    SuperficieIsolamento Superficie = SuperficieIsolamento::Interna;
    std::int64_t Sconto = 0;             // %
    std::int64_t IVA = 22 * UnitaPrezzi; // %
    std::string Condizioni;              // validity, payment, delivery: lines separated by '\n'
    std::int64_t MaggiorazionePezzi = 0; // % on the sheet price for the fittings' sheet

    bool operator==(const Prezzi&) const = default;
};

inline constexpr std::int64_t PrezzoMassimo = 100000 * UnitaPrezzi;
inline constexpr std::int64_t PercentualeMassima = 100 * UnitaPrezzi;
inline constexpr int MassimoRigheCondizioni = 12;

// A number of the price list with the largest value it takes, for the dialog and the file alike.
struct CampoPrezzi {
    std::string_view nome;
    std::int64_t Prezzi::*membro;
    std::int64_t massimo;
};

// The numbers in the order of the file: the six sheet prices, supports, installation, insulation, then (after
// the insulation area) discount and IVA, and last the fittings' surcharge, which a file holds only when it is set.
inline constexpr std::array<CampoPrezzi, 12> CampiPrezzi = {{
    {"Lamiera6", &Prezzi::Lamiera6, PrezzoMassimo},
    {"Lamiera8", &Prezzi::Lamiera8, PrezzoMassimo},
    {"Lamiera10", &Prezzi::Lamiera10, PrezzoMassimo},
    {"Lamiera12", &Prezzi::Lamiera12, PrezzoMassimo},
    {"Lamiera15", &Prezzi::Lamiera15, PrezzoMassimo},
    {"Lamiera20", &Prezzi::Lamiera20, PrezzoMassimo},
    {"Staffaggio", &Prezzi::Staffaggio, PrezzoMassimo},
    {"Posa", &Prezzi::Posa, PrezzoMassimo},
    {"Isolamento", &Prezzi::Isolamento, PrezzoMassimo},
    {"Sconto", &Prezzi::Sconto, PercentualeMassima},
    {"IVA", &Prezzi::IVA, PercentualeMassima},
    {"MaggiorazionePezzi", &Prezzi::MaggiorazionePezzi, PercentualeMassima},
}};

// The sheet price of each thickness class, in the order of ClassiSpessore.
inline constexpr std::array<std::int64_t Prezzi::*, NumeroClassi> PrezziLamiera = {
    &Prezzi::Lamiera6,  &Prezzi::Lamiera8,  &Prezzi::Lamiera10,
    &Prezzi::Lamiera12, &Prezzi::Lamiera15, &Prezzi::Lamiera20,
};

// A number typed or read for the field, in ten-thousandths; nothing when it is below 0, above the field's
// largest value or has more than four decimals.
std::optional<std::int64_t> valorePrezzi(double valore, const CampoPrezzi& campo);

// What the field takes, for messages: "un numero da 0 a 100000 con al più 4 decimali".
std::string ammessoIn(const CampoPrezzi& campo);

// The lines of the conditions; none when the text is empty.
std::vector<std::string> righeCondizioni(const Prezzi& prezzi);

// The record that follows the sections in an estimate file: the text "Prezzi", then every field of PREZZI.INI
// on one line. A reader that stops after the sections never sees it; recordPrezziSegue tells one that reads
// on whether it is there.
inline constexpr std::string_view SegnoRecordPrezzi = "Prezzi";
void scriviRecordPrezzi(RecordWriter& out, const Prezzi& prezzi);
bool recordPrezziSegue(const RecordReader& in);
bool leggiRecordPrezzi(RecordReader& in, int record, Prezzi& prezzi);

// PREZZI.INI: three records, the sheet prices, the other prices with the insulation area, discount and IVA, and
// the number of lines of the conditions followed by the lines.
std::string scriviFilePrezzi(const Prezzi& prezzi);
// The characters of the conditions that PREZZI.INI cannot hold, as RecordWriter::lostCharacters gives them.
std::vector<std::string> caratteriPersiFilePrezzi(const Prezzi& prezzi);

// Reads the whole file; out is changed only when it could be read to the end.
std::optional<Errore> leggiFilePrezzi(std::string_view bytes, Prezzi& out);

// Reads PREZZI.INI from disk; a missing file gives the defaults. The message names the file, the record and the
// field that is wrong.
std::optional<Errore> caricaFilePrezzi(const std::filesystem::path& path, Prezzi& out);

} // namespace quintavo
