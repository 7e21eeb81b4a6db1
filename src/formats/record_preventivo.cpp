// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/record_preventivo.h"

#include "common/decimali.h"
#include "common/numbers.h"
#include "parameters/prezzi.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace quintavo {

namespace {

constexpr std::string_view SegnoPreventivo = "Preventivo";
constexpr std::string_view SegnoVoce = "Voce";

// How the client's copy shows the sheet, as the record names it after the count of the items; the first, the
// usual one, is not written, so that a record without the choice reads as it always did.
constexpr std::array<std::pair<RigheLamiera, std::string_view>, 3> NomiRighe = {{
    {RigheLamiera::PrezzoProprio, "prezzo proprio"},
    {RigheLamiera::Percentuali, "percentuali"},
    {RigheLamiera::PezziNellaLamiera, "pezzi nella lamiera"},
}};

// The record's first text must equal atteso; otherwise what rejectField gives is returned.
bool leggiSegno(RecordReader& in, std::string_view atteso) {
    std::string segno;
    if (!in.readText(segno))
        return false;
    return segno == atteso || in.rejectField("atteso il testo \"" + std::string(atteso) + "\"");
}

// Every text of the quote is one line of the printed page.
bool leggiRiga(RecordReader& in, std::string& testo) {
    // Besides the format's own check, a CR or LF anywhere in the text refuses the field.
    if (!in.readText(testo))
        return false;
    return testo.find_first_of("\r\n") == std::string::npos ||
           in.rejectField("un testo del preventivo non può andare a capo");
}

// A number with at most decimali decimals from 0 to massimo, as a whole number of its last decimal.
bool leggiScalato(RecordReader& in, int decimali, std::int64_t massimo, std::int64_t& valore, std::string_view cosa) {
    double letto = 0;
    if (!in.readNumber(letto))
        return false;
    // The number must come back exactly when divided by 10 to the power decimali. With decimali 2,
    // 1.5 becomes 150 and reads back as 1.5, so it is kept. A value with more decimals, or outside
    // 0 to massimo, is refused rather than rounded.
    const auto scalato = scaledDecimal(letto, decimali);
    if (!scalato || *scalato < 0 || *scalato > massimo ||
        static_cast<double>(*scalato) / std::pow(10, decimali) != letto)
        return in.rejectField("atteso " + std::string(cosa) + " da 0 a " +
                              italianDecimalText(massimo, decimali, 0, false) + " con al più " +
                              std::to_string(decimali) + " decimali, trovato " + numberText(letto));
    valore = *scalato;
    return true;
}

bool leggiVoce(RecordReader& in, int record, VoceExtra& voce) {
    in.beginRecord(record);
    if (!leggiSegno(in, SegnoVoce) || !leggiRiga(in, voce.Descrizione) || !in.readText(voce.Unita))
        return false;
    // The unit must be one of UnitaVoci; the message quotes at most its first 40 bytes.
    if (std::ranges::find(UnitaVoci, voce.Unita) == UnitaVoci.end())
        return in.rejectField("unità \"" + voce.Unita.substr(0, 40) + "\" sconosciuta");
    return leggiScalato(in, DecimaliQuantitaVoci, QuantitaMassimaVoci, voce.Quantita, "una quantità") &&
           leggiScalato(in, DecimaliPrezzi, PrezzoMassimo, voce.Prezzo, "un prezzo");
}

} // namespace

void scriviDatiPreventivo(RecordWriter& out, const DatiPreventivo& dati) {
    // A quote with no data writes no record, so the file's bytes stay as without a quote.
    if (dati == DatiPreventivo{})
        return;
    out.text(SegnoPreventivo);
    // This order of the texts is the order leggiDatiPreventivo reads them in.
    for (const std::string* testo : {&dati.Numero, &dati.Data, &dati.Indirizzo1, &dati.Indirizzo2, &dati.Oggetto})
        out.text(*testo);
    out.number(static_cast<double>(dati.Sfrido) / UnitaPrezzi);
    // The count tells the reader how many "Voce" records follow.
    out.number(static_cast<double>(dati.Voci.size()));
    // The optional field comes last in the record, so the reader finds it with fieldFollows.
    if (dati.Righe != RigheLamiera::PrezzoProprio)
        out.text(std::ranges::find(NomiRighe, dati.Righe, &std::pair<RigheLamiera, std::string_view>::first)->second);
    out.endRecord();
    for (const VoceExtra& voce : dati.Voci) {
        out.text(SegnoVoce);
        out.text(voce.Descrizione);
        out.text(voce.Unita);
        out.number(static_cast<double>(voce.Quantita) / 100);
        out.number(static_cast<double>(voce.Prezzo) / UnitaPrezzi);
        out.endRecord();
    }
}

bool datiPreventivoSeguono(const RecordReader& in) {
    // Only the unread text is looked at; nothing is consumed. The marker must be the first field,
    // quoted and followed by a comma.
    return in.unread().starts_with("\"" + std::string(SegnoPreventivo) + "\",");
}

bool leggiDatiPreventivo(RecordReader& in, int& record, DatiPreventivo& dati) {
    // Each record gets its own number, the "Preventivo" one first, then one per item.
    in.beginRecord(record++);
    // Everything is read into letti, so a failure anywhere leaves dati as it was.
    DatiPreventivo letti;
    if (!leggiSegno(in, SegnoPreventivo))
        return false;
    for (std::string* testo : {&letti.Numero, &letti.Data, &letti.Indirizzo1, &letti.Indirizzo2, &letti.Oggetto})
        if (!leggiRiga(in, *testo))
            return false;
    std::int64_t voci = 0;
    // The count takes no decimals, so 3.5 items is refused.
    if (!leggiScalato(in, DecimaliPrezzi, PercentualeMassima, letti.Sfrido, "uno sfrido") ||
        !leggiScalato(in, 0, MassimoVoci, voci, "il numero delle voci"))
        return false;
    if (in.fieldFollows()) {
        std::string righe;
        if (!in.readText(righe))
            return false;
        // "prezzo proprio" is also found here, so a record that names the usual choice reads as
        // well.
        const auto scelta = std::ranges::find(NomiRighe, righe, &std::pair<RigheLamiera, std::string_view>::second);
        if (scelta == NomiRighe.end())
            return in.rejectField(
                "attese le righe della lamiera \"percentuali\" o \"pezzi nella lamiera\", trovato \"" +
                righe.substr(0, 40) + "\"");
        letti.Righe = scelta->first;
    }
    // The count has been checked against MassimoVoci before it sizes the vector.
    letti.Voci.resize(static_cast<std::size_t>(voci));
    for (VoceExtra& voce : letti.Voci)
        if (!leggiVoce(in, record++, voce))
            return false;
    dati = std::move(letti);
    return true;
}

} // namespace quintavo
