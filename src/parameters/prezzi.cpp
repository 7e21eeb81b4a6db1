// SPDX-License-Identifier: GPL-3.0-or-later
#include "parameters/prezzi.h"

#include "common/decimali.h"
#include "common/files.h"
#include "common/numbers.h"

#include <algorithm>
#include <cmath>

namespace quintavo {

namespace {

// The fields fall into four groups, one record each in PREZZI.INI: the sheet prices; the other prices with the
// insulation area, discount and IVA; the conditions; the fittings' surcharge, only when it is set, so that a price
// list without it is written as it always was.
enum class Gruppo { Lamiera, AltriPrezzi, Condizioni, Pezzi };

// Index ranges into CampiPrezzi: 0 to 6 are the sheets, 6 to 9 are supports, installation and
// insulation, 9 to 11 are discount and IVA, and 11 is the surcharge alone.
constexpr std::size_t FineLamiera = NumeroClassi;         // CampiPrezzi up to here are the sheet prices
constexpr std::size_t FinePrezzi = FineLamiera + 3;       // then supports, installation and insulation
constexpr std::size_t FineAltri = CampiPrezzi.size() - 1; // then discount and IVA; the surcharge last

// The Pezzi group is written only for a nonzero surcharge. A price list with surcharge 0 gives the
// same bytes as one that never had the field.
bool gruppoScritto(const Prezzi& prezzi, Gruppo gruppo) { return gruppo != Gruppo::Pezzi || prezzi.MaggiorazionePezzi; }

constexpr std::string_view CodiceInterna = "I";
constexpr std::string_view CodiceEsterna = "E";

// Stored ten-thousandths are written as plain numbers: 23500 becomes 2.35.
void scriviNumeri(RecordWriter& out, const Prezzi& prezzi, std::size_t da, std::size_t a) {
    for (std::size_t i = da; i < a; ++i)
        out.number(static_cast<double>(prezzi.*CampiPrezzi[i].membro) / UnitaPrezzi);
}

// Stops at the first bad field, but the fields before it are already stored in prezzi. Callers
// pass a local Prezzi for this reason.
bool leggiNumeri(RecordReader& in, Prezzi& prezzi, std::size_t da, std::size_t a) {
    for (std::size_t i = da; i < a; ++i) {
        double letto = 0;
        if (!in.readNumber(letto))
            return false;
        const auto valore = valorePrezzi(letto, CampiPrezzi[i]);
        if (!valore)
            return in.rejectField("atteso " + ammessoIn(CampiPrezzi[i]) + ", trovato " + numberText(letto));
        prezzi.*CampiPrezzi[i].membro = *valore;
    }
    return true;
}

void scriviGruppo(RecordWriter& out, const Prezzi& prezzi, Gruppo gruppo) {
    switch (gruppo) {
    case Gruppo::Lamiera:
        scriviNumeri(out, prezzi, 0, FineLamiera);
        break;
    case Gruppo::AltriPrezzi:
        scriviNumeri(out, prezzi, FineLamiera, FinePrezzi);
        // The insulation area sits as a one-letter text between the insulation price and the
        // discount.
        out.text(prezzi.Superficie == SuperficieIsolamento::Interna ? CodiceInterna : CodiceEsterna);
        scriviNumeri(out, prezzi, FinePrezzi, FineAltri);
        break;
    case Gruppo::Condizioni: {
        const std::vector<std::string> condizioni = righeCondizioni(prezzi);
        // The line count goes first so the reader knows how many texts follow.
        out.number(static_cast<double>(condizioni.size()));
        for (const std::string& riga : condizioni)
            out.text(riga);
        break;
    }
    case Gruppo::Pezzi:
        scriviNumeri(out, prezzi, FineAltri, CampiPrezzi.size());
        break;
    }
}

bool leggiGruppo(RecordReader& in, Prezzi& prezzi, Gruppo gruppo) {
    switch (gruppo) {
    case Gruppo::Lamiera:
        return leggiNumeri(in, prezzi, 0, FineLamiera);
    case Gruppo::AltriPrezzi: {
        if (!leggiNumeri(in, prezzi, FineLamiera, FinePrezzi))
            return false;
        std::string superficie;
        if (!in.readText(superficie))
            return false;
        if (superficie != CodiceInterna && superficie != CodiceEsterna)
            return in.rejectField("atteso \"I\" (superficie interna) o \"E\" (esterna), trovato \"" +
                                  superficie.substr(0, 40) + "\"");
        prezzi.Superficie = superficie == CodiceInterna ? SuperficieIsolamento::Interna : SuperficieIsolamento::Esterna;
        return leggiNumeri(in, prezzi, FinePrezzi, FineAltri);
    }
    case Gruppo::Pezzi:
        return leggiNumeri(in, prezzi, FineAltri, CampiPrezzi.size());
    case Gruppo::Condizioni: {
        double numero = 0;
        if (!in.readNumber(numero))
            return false;
        // The count must be a whole number from 0 to MassimoRigheCondizioni: 2.5, -1 and 13 are
        // all rejected.
        if (numero != std::floor(numero) || numero < 0 || numero > MassimoRigheCondizioni)
            return in.rejectField("atteso il numero delle righe delle condizioni, da 0 a " +
                                  std::to_string(MassimoRigheCondizioni) + ", trovato " + numberText(numero));
        std::string condizioni;
        for (int riga = 0; riga < static_cast<int>(numero); ++riga) {
            std::string testo;
            if (!in.readText(testo))
                return false;
            // A quoted text may run over a line end; a line of the conditions may not, or it would come back as two.
            if (testo.find_first_of("\r\n") != std::string::npos)
                return in.rejectField("una riga delle condizioni non può andare a capo");
            // Lines are joined with '\n', the inverse of righeCondizioni. A count of 0 leaves the
            // conditions empty.
            condizioni += (riga > 0 ? "\n" : "") + testo;
        }
        prezzi.Condizioni = std::move(condizioni);
        return true;
    }
    }
    // Reached only for a value outside the four enumerators.
    return false;
}

// Sets both the order of the records in PREZZI.INI and the order of the groups inside the
// estimate's price record.
constexpr Gruppo Gruppi[] = {Gruppo::Lamiera, Gruppo::AltriPrezzi, Gruppo::Condizioni, Gruppo::Pezzi};

} // namespace

// For 2.35 the scaled value 23500 gives back 2.35 and passes. A value that its four-decimal form
// does not give back exactly is refused, and so is any value below 0 or above the field's maximum.
std::optional<std::int64_t> valorePrezzi(double valore, const CampoPrezzi& campo) {
    const auto scalato = scaledDecimal(valore, DecimaliPrezzi);
    // The value must be the one its four decimals give, so that nothing typed or read is silently rounded.
    if (!scalato || *scalato < 0 || *scalato > campo.massimo || static_cast<double>(*scalato) / UnitaPrezzi != valore)
        return std::nullopt;
    return scalato;
}

// Integer division: PrezzoMassimo shows as 100000 and PercentualeMassima as 100.
std::string ammessoIn(const CampoPrezzi& campo) {
    return "un numero da 0 a " + std::to_string(campo.massimo / UnitaPrezzi) + " con al più " +
           std::to_string(DecimaliPrezzi) + " decimali";
}

// Splits on '\n' only. "a\nb" gives two lines, a text ending in '\n' gives an empty last line, and
// a text with no '\n' gives one line.
std::vector<std::string> righeCondizioni(const Prezzi& prezzi) {
    std::vector<std::string> righe;
    if (prezzi.Condizioni.empty())
        return righe;
    std::size_t inizio = 0;
    for (std::size_t fine; (fine = prezzi.Condizioni.find('\n', inizio)) != std::string::npos; inizio = fine + 1)
        righe.push_back(prezzi.Condizioni.substr(inizio, fine - inizio));
    righe.push_back(prezzi.Condizioni.substr(inizio));
    return righe;
}

void scriviRecordPrezzi(RecordWriter& out, const Prezzi& prezzi) {
    // The marker comes first so that recordPrezziSegue can recognise the record before it is read.
    out.text(SegnoRecordPrezzi);
    for (Gruppo gruppo : Gruppi)
        if (gruppoScritto(prezzi, gruppo))
            scriviGruppo(out, prezzi, gruppo);
    out.endRecord();
}

bool recordPrezziSegue(const RecordReader& in) {
    // Looks at the unread input without consuming it. It matches the marker as a quoted text
    // followed by a field separator.
    return in.unread().starts_with("\"" + std::string(SegnoRecordPrezzi) + "\",");
}

bool leggiRecordPrezzi(RecordReader& in, int record, Prezzi& prezzi) {
    in.beginRecord(record);
    std::string segno;
    if (!in.readText(segno))
        return false;
    if (segno != SegnoRecordPrezzi)
        return in.rejectField("atteso il testo \"" + std::string(SegnoRecordPrezzi) + "\"");
    Prezzi letti;
    for (Gruppo gruppo : Gruppi)
        if ((gruppo != Gruppo::Pezzi || in.fieldFollows()) && !leggiGruppo(in, letti, gruppo))
            return false;
    // The caller's prices are replaced only after every group has been read.
    prezzi = std::move(letti);
    return true;
}

namespace {

RecordWriter scrittoPrezzi(const Prezzi& prezzi) {
    RecordWriter out;
    // In the file each group is a record of its own, so a zero surcharge leaves three records.
    for (Gruppo gruppo : Gruppi) {
        if (!gruppoScritto(prezzi, gruppo))
            continue;
        scriviGruppo(out, prezzi, gruppo);
        out.endRecord();
    }
    return out;
}

} // namespace

std::string scriviFilePrezzi(const Prezzi& prezzi) { return scrittoPrezzi(prezzi).bytes(); }

std::vector<std::string> caratteriPersiFilePrezzi(const Prezzi& prezzi) {
    return scrittoPrezzi(prezzi).lostCharacters();
}

std::optional<Errore> leggiFilePrezzi(std::string_view bytes, Prezzi& out) {
    RecordReader in(bytes);
    Prezzi letti;
    int record = 0;
    for (Gruppo gruppo : Gruppi) {
        // The surcharge's record is there when anything but blank lines follows the conditions.
        if (gruppo == Gruppo::Pezzi && in.unread().find_first_not_of(" \t\r\n") == std::string_view::npos)
            break;
        // Records are numbered from 1 in the order read, for the error messages.
        in.beginRecord(++record);
        if (!leggiGruppo(in, letti, gruppo))
            return in.error();
    }
    out = std::move(letti);
    return std::nullopt;
}

std::optional<Errore> caricaFilePrezzi(const std::filesystem::path& path, Prezzi& out) {
    std::error_code errore;
    // Only a file that is surely absent gives the defaults. If the existence check itself fails,
    // leggiFile is tried and reports the problem.
    if (!std::filesystem::exists(path, errore) && !errore) {
        out = Prezzi{};
        return std::nullopt;
    }
    std::string bytes;
    if (auto letto = leggiFile(path, bytes))
        return letto;
    if (auto letto = leggiFilePrezzi(bytes, out))
        return Errore{"Il file dei prezzi " + path.string() + " non è valido (" + letto->messaggio + ")."};
    return std::nullopt;
}

} // namespace quintavo
