/*
 * Builds the estimate's CSV text for spreadsheets: a header block, the sections table, the totals,
 * the summary by thickness and, when haPrezzi finds prices, the quote, with a blank line between
 * blocks. ScrittoreCsv gathers all the bytes and remembers whether the next field opens its line,
 * so it knows when a semicolon is due. Each block function writes its fields through the writer
 * and closes every line with fineRiga. esportaCsv sets the order of the blocks and takes the
 * finished bytes out of the writer at the end.
 */
#include "document/esportazione_csv.h"

#include "common/decimali.h"
#include "common/numbers.h"
#include "computation/preventivo.h"
#include "computation/riepilogo.h"

#include <initializer_list>
#include <optional>
#include <utility>

namespace quintavo {

namespace {

constexpr std::string_view Bom = "\xEF\xBB\xBF";

// One line at a time, its fields joined by semicolons.
class ScrittoreCsv {
public:
    // Bom opens the text, before any field is written.
    ScrittoreCsv() : bytes_(Bom) {}

    // Each text is quoted and each quote inside it is doubled, so a"b becomes "a""b". Semicolons
    // and line breaks inside a text then stay within one field.
    void testo(std::string_view valore) {
        separa();
        bytes_ += '"';
        for (char c : valore) {
            if (c == '"')
                bytes_ += '"';
            bytes_ += c;
        }
        bytes_ += '"';
    }

    // Unquoted, and each '.' that numberText writes becomes a decimal comma, so 12.5 is written as
    // 12,5.
    void numero(double valore) {
        separa();
        for (char c : numberText(valore))
            bytes_ += c == '.' ? ',' : c;
    }

    // A number already written with a decimal comma and no grouping, or an empty field.
    void cifre(std::string_view testo) {
        // Written as given and not quoted, so the caller must keep the text free of semicolons and
        // quotes.
        separa();
        bytes_ += testo;
    }
    // An empty field is just its separator, or nothing at all when it opens the line.
    void vuoto() { separa(); }

    // A field of a section, which stays empty when unset.
    void campo(const std::optional<std::string>& valore) {
        // An unset value gives an empty field, not 0, so the spreadsheet can tell an unset value
        // from a zero.
        if (valore)
            testo(*valore);
        else
            separa();
    }
    void campo(const std::optional<double>& valore) {
        if (valore)
            numero(*valore);
        else
            separa();
    }

    // A whole line of quoted texts, used for headings.
    void testi(std::initializer_list<std::string_view> valori) {
        for (std::string_view valore : valori)
            testo(valore);
        fineRiga();
    }

    // Resets primoCampo_ so the next field has no leading semicolon. A fineRiga on a line with no
    // fields gives the blank line between blocks.
    void fineRiga() {
        bytes_ += "\r\n";
        primoCampo_ = true;
    }

    // Callable only on an rvalue, as std::move(csv).bytes(). It moves the text out rather than
    // copying it, and the writer is not used again afterwards.
    std::string bytes() && { return std::move(bytes_); }

private:
    // Puts a semicolon before each field except the first one of its line.
    void separa() {
        if (!primoCampo_)
            bytes_ += ';';
        primoCampo_ = false;
    }

    std::string bytes_;
    bool primoCampo_ = true;
};

void intestazione(ScrittoreCsv& csv, const Computo& computo) {
    // Three lines, each holding a label and its value.
    for (const auto& [etichetta, valore] : {std::pair<std::string_view, std::string_view>{"Cliente", computo.Cliente},
                                            {"Cantiere", computo.Cantiere},
                                            {"Data", computo.Data}}) {
        csv.testo(etichetta);
        csv.testo(valore);
        csv.fineRiga();
    }
}

// Only the dimensions of the section's own kind: the others may hold leftovers of an earlier section.
void tronchi(ScrittoreCsv& csv, const Computo& computo) {
    csv.testi({"Tronco", "Tipo", "Larghezza (mm)", "Altezza (mm)", "Diametro (mm)", "Lunghezza (m)", "Montaggio",
               "Isolamento", "Spessore", "Peso (kg)", "IsoINT (mq)", "IsoEXT (mq)"});
    for (int n = 1; n <= computo.NumTronchi; ++n) {
        const Tronco& t = computo.Tronchi[n];
        // Only the rows whose Tipo is exactly "R" or "C" get their sizes written. A fitting's row,
        // or a row of an unknown letter, gets all three size columns empty, although its Lunghezza
        // is still written.
        const bool rettangolare = t.Tipo == "R";
        const bool circolare = t.Tipo == "C";
        // The section's number goes through numero, so it is written unquoted.
        csv.numero(n);
        csv.campo(t.Tipo);
        csv.campo(rettangolare ? t.Larghezza : std::nullopt);
        csv.campo(rettangolare ? t.Altezza : std::nullopt);
        csv.campo(circolare ? t.Diametro : std::nullopt);
        csv.campo(t.Lunghezza);
        csv.campo(t.Montaggio);
        csv.campo(t.Isolamento);
        csv.campo(t.Spessore);
        csv.campo(t.Peso);
        csv.campo(t.IsoInt);
        csv.campo(t.IsoExt);
        csv.fineRiga();
    }
}

void totali(ScrittoreCsv& csv, const Computo& computo) {
    // One line for each total, with its label followed by its value.
    for (const auto& [etichetta, valore] : {std::pair<std::string_view, double>{"Totale netto (kg)", computo.Totale},
                                            {"Percentuale staffaggio (%)", computo.Percentuale},
                                            {"Staffaggio (kg)", computo.Staffaggio},
                                            {"Totale lordo (kg)", computo.TotaleLordo},
                                            {"Isolamento interno (mq)", computo.TotaleIsolamento},
                                            {"Isolamento esterno (mq)", computo.TotaleIsoExt}}) {
        csv.testo(etichetta);
        csv.numero(valore);
        csv.fineRiga();
    }
}

void riepilogo(ScrittoreCsv& csv, const Computo& computo) {
    csv.testi({"Riepilogo per spessore"});
    csv.testi({"Spessore", "Tronchi", "Lunghezza (m)", "Peso (kg)", "IsoINT (mq)", "IsoEXT (mq)"});
    // The thickness rows come first and the totale row last, all in the same columns.
    const RiepilogoSpessori spessori = riepilogoSpessori(computo);
    auto scriviRiga = [&csv](const RigaRiepilogo& riga) {
        csv.testo(riga.spessore);
        csv.numero(riga.tronchi);
        csv.numero(riga.lunghezza);
        csv.numero(riga.peso);
        csv.numero(riga.isoInt);
        csv.numero(riga.isoExt);
        csv.fineRiga();
    };
    for (const RigaRiepilogo& riga : spessori.righe)
        scriviRiga(riga);
    scriviRiga(spessori.totale);
}

// The quote's lines as the printed quote has them, amounts in euro with two decimals and no currency sign, so
// that spreadsheets take them as numbers.
void preventivo(ScrittoreCsv& csv, const Computo& computo, const Prezzi& prezzi) {
    csv.testi({"Preventivo"});
    const auto p = calcolaPreventivo(computo, prezzi);
    // When no quote can be computed, the block holds only the PreventivoImpossibile line.
    if (!p) {
        csv.testi({PreventivoImpossibile});
        return;
    }
    csv.testi({"Voce", "Quantità", "Unità", "Prezzo (€)", "Importo (€)"});
    const auto euro = [](std::int64_t centesimi) { return italianDecimalText(centesimi, 2, 2, false); };
    for (const RigaPreventivo& riga : p->righe) {
        csv.testo(riga.voce);
        // riga.decimi holds tenths, written with one decimal.
        csv.cifre(italianDecimalText(riga.decimi, 1, 1, false));
        csv.testo(riga.unita);
        // A line with no unit price leaves its price column empty.
        if (riga.prezzo)
            csv.cifre(italianDecimalText(*riga.prezzo, DecimaliPrezzi, 2, false));
        else
            csv.vuoto();
        csv.cifre(euro(riga.importo));
        csv.fineRiga();
    }
    for (const Importo& totale : p->totali()) {
        csv.testo(totale.voce);
        // The three empty fields skip Quantità, Unità and Prezzo, so the total lines up under
        // Importo.
        csv.vuoto(), csv.vuoto(), csv.vuoto();
        csv.cifre(euro(totale.centesimi));
        csv.fineRiga();
    }
    // The conditions block, after a blank line, is written only when there are conditions. Each
    // condition line is one quoted field.
    if (prezzi.Condizioni.empty())
        return;
    csv.fineRiga();
    csv.testi({"Condizioni"});
    for (const std::string& riga : righeCondizioni(prezzi))
        csv.testi({riga});
}

} // namespace

// Each fineRiga called here falls on a line the previous block has already closed, so it only adds
// the blank line between blocks.
std::string esportaCsv(const Computo& computo, const Prezzi& prezzi) {
    ScrittoreCsv csv;
    intestazione(csv, computo);
    csv.fineRiga();
    tronchi(csv, computo);
    csv.fineRiga();
    totali(csv, computo);
    csv.fineRiga();
    riepilogo(csv, computo);
    // Without prices, the text ends with the summary's total row.
    if (haPrezzi(prezzi)) {
        csv.fineRiga();
        preventivo(csv, computo, prezzi);
    }
    return std::move(csv).bytes();
}

} // namespace quintavo
