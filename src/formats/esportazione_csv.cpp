// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/esportazione_csv.h"

#include "common/decimali.h"
#include "common/numbers.h"
#include "computation/preventivo.h"
#include "computation/riepilogo.h"
#include "document/genere.h"

#include <algorithm>
#include <charconv>
#include <initializer_list>
#include <optional>
#include <utility>

namespace quintavo {

namespace {

// The UTF-8 byte order mark. The constructor writes it, so every export begins with it.
constexpr std::string_view Bom = "\xEF\xBB\xBF";

// One line at a time, its fields joined by semicolons.
class ScrittoreCsv {
public:
    ScrittoreCsv() : bytes_(Bom) {}

    // Every text field is quoted, even one with no semicolon, and each inner quote is doubled.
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

    void numero(double valore) {
        separa();
        // Any period in numberText's output becomes a comma, so 0.8 is written 0,8.
        for (char c : numberText(valore))
            bytes_ += c == '.' ? ',' : c;
    }

    // A number already written with a decimal comma and no grouping, or an empty field.
    void cifre(std::string_view testo) {
        separa();
        bytes_ += testo;
    }
    // Only the separator is written, so the field stays empty while the following fields keep
    // their columns.
    void vuoto() { separa(); }

    // A field of a section, which stays empty when unset.
    void campo(const std::optional<std::string>& valore) {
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

    void testi(std::initializer_list<std::string_view> valori) {
        for (std::string_view valore : valori)
            testo(valore);
        fineRiga();
    }

    // Resetting `primoCampo_` keeps the next line from starting with a semicolon.
    void fineRiga() {
        bytes_ += "\r\n";
        primoCampo_ = true;
    }

    // The buffer can only be moved out of a writer that is itself an rvalue, as esportaCsv does at
    // the end.
    std::string bytes() && { return std::move(bytes_); }

private:
    // The semicolon goes before every field except the first of a line. Three fields get two
    // semicolons, and an empty line gets none.
    void separa() {
        if (!primoCampo_)
            bytes_ += ';';
        primoCampo_ = false;
    }

    std::string bytes_;
    bool primoCampo_ = true;
};

// A thickness as its millimetres; any other label stays text.
void spessore(ScrittoreCsv& csv, const std::optional<std::string>& etichetta) {
    // A label such as "8/10" is written as the number 0,8. Any other label is written as quoted
    // text, and an unset thickness leaves the field empty.
    const auto mm = etichetta ? millimetri(*etichetta) : std::nullopt;
    if (mm)
        csv.numero(*mm);
    else
        csv.campo(etichetta);
}

void intestazione(ScrittoreCsv& csv, const Computo& computo) {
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
               "Isolamento", "Spessore (mm)", "Peso (kg)", "IsoINT (mq)", "IsoEXT (mq)", "Descrizione"});
    // Sections are numbered from 1 to NumTronchi, and each line starts with that number.
    for (int n = 1; n <= computo.NumTronchi; ++n) {
        const Tronco& t = computo.Tronchi[n];
        // A fitting as the section of its largest mouth; its whole shape follows in a table of its own.
        const bool rettangolare = misureRettangolari(t);
        const bool circolare = misureCircolari(t);
        csv.numero(n);
        csv.campo(t.Tipo);
        // A dimension is written only when the section's kind uses it; otherwise the field is left
        // empty.
        csv.campo(rettangolare ? t.Larghezza : std::nullopt);
        csv.campo(rettangolare ? t.Altezza : std::nullopt);
        csv.campo(circolare ? t.Diametro : std::nullopt);
        csv.campo(t.Lunghezza);
        csv.campo(montaggioDi(t));
        csv.campo(isolamentoDi(t));
        spessore(csv, t.Spessore);
        csv.campo(t.Peso);
        csv.campo(t.IsoInt);
        csv.campo(t.IsoExt);
        csv.campo(t.Descrizione);
        csv.fineRiga();
    }
}

// Sums of tenths are written to the tenth, as the sections are: the sum itself may carry a binary remainder
// (49627.3999999999).
void totali(ScrittoreCsv& csv, const Computo& computo) {
    // Only the sums are rounded to the tenth. The percentage and the supports weight are written
    // as stored.
    for (const auto& [etichetta, valore] :
         {std::pair<std::string_view, double>{"Totale netto (kg)", roundTenth(computo.Totale)},
          {"Percentuale staffaggio (%)", computo.Percentuale},
          {"Staffaggio (kg)", computo.Staffaggio},
          {"Totale lordo (kg)", roundTenth(computo.TotaleLordo)},
          {"Isolamento interno (mq)", roundTenth(computo.TotaleIsolamento)},
          {"Isolamento esterno (mq)", roundTenth(computo.TotaleIsoExt)}}) {
        csv.testo(etichetta);
        csv.numero(valore);
        csv.fineRiga();
    }
}

// Every fitting with each of its sizes in a column of its own, empty where its kind has no such size.
void pezzi(ScrittoreCsv& csv, const Computo& computo) {
    csv.testi({"Pezzi speciali"});
    csv.testo("Tronco");
    csv.testo("Tipo");
    for (std::string_view intestazione : ColonneMisurePezzo)
        csv.testo(intestazione);
    csv.fineRiga();
    for (int n = 1; n <= computo.NumTronchi; ++n) {
        // Rows without a fitting are skipped, but each written line keeps its row number so it
        // matches the section table above.
        const Pezzo* pezzo = pezzoDi(computo.Tronchi[n]);
        if (!pezzo)
            continue;
        csv.numero(n);
        csv.testo(descrizione(pezzo->tipo).nome);
        // Each column becomes a number, a quoted text or an empty field, following the variant's
        // alternative.
        for (const ValoreMisura& valore : misureDelPezzo(*pezzo)) {
            if (const auto* numero = std::get_if<double>(&valore))
                csv.numero(*numero);
            else if (const auto* testo = std::get_if<std::string>(&valore))
                csv.testo(*testo);
            else
                csv.vuoto();
        }
        csv.fineRiga();
    }
}

void riepilogo(ScrittoreCsv& csv, const Computo& computo) {
    csv.testi({"Riepilogo per spessore"});
    csv.testi({"Spessore (mm)", "Tronchi", "Pezzi", "Lunghezza (m)", "Peso (kg)", "IsoINT (mq)", "IsoEXT (mq)"});
    const RiepilogoSpessori spessori = riepilogoSpessori(computo);
    // The same lambda writes the thickness rows and the total, so the total line has the same
    // columns.
    auto scriviRiga = [&csv](const RigaRiepilogo& riga) {
        spessore(csv, riga.spessore);
        csv.numero(riga.tronchi);
        csv.numero(riga.pezzi);
        csv.numero(roundTenth(riga.lunghezza));
        csv.numero(roundTenth(riga.peso));
        csv.numero(roundTenth(riga.isoInt));
        csv.numero(roundTenth(riga.isoExt));
        csv.fineRiga();
    };
    for (const RigaRiepilogo& riga : spessori.righe)
        scriviRiga(riga);
    scriviRiga(spessori.totale);
}

// The quote's lines with every figure of the firm's, the fittings' surcharge and the waste in sight whatever the
// client's copy shows; amounts in euro with two decimals and no currency sign, so that spreadsheets take them as
// numbers.
void preventivo(ScrittoreCsv& csv, const Computo& computo, const Prezzi& prezzi) {
    csv.testi({"Preventivo"});
    // The quote is computed with the RigheLamiera::Percentuali choice. An empty result means no
    // quote can be made.
    const auto p = calcolaPreventivo(computo, prezzi, RigheLamiera::Percentuali);
    if (!p) {
        // Only the message line is written, and the conditions block is skipped along with the
        // quote.
        csv.testi({PreventivoImpossibile});
        return;
    }
    csv.testi({"Voce", "Quantità", "Unità", "Prezzo (€)", "Importo (€)"});
    const auto euro = [](std::int64_t centesimi) { return italianDecimalText(centesimi, 2, 2, false); };
    for (const RigaPreventivo& riga : p->righe) {
        csv.testo(riga.voce);
        // The quantity and the price come already as decimal-comma text, so they go in unquoted
        // through cifre.
        csv.cifre(testoQuantita(riga, false));
        csv.testo(riga.unita);
        if (riga.prezzo)
            csv.cifre(italianDecimalText(*riga.prezzo, DecimaliPrezzi, 2, false));
        else
            csv.vuoto();
        csv.cifre(euro(riga.importo));
        csv.fineRiga();
    }
    for (const Importo& totale : p->totali()) {
        csv.testo(totale.voce);
        // The three empty fields put each total under the "Importo (€)" heading, the fifth column.
        csv.vuoto(), csv.vuoto(), csv.vuoto();
        csv.cifre(euro(totale.centesimi));
        csv.fineRiga();
    }
    // With no conditions there is neither the block nor the blank line before it.
    if (prezzi.Condizioni.empty())
        return;
    csv.fineRiga();
    csv.testi({"Condizioni"});
    for (const std::string& riga : righeCondizioni(prezzi))
        csv.testi({riga});
}

} // namespace

// The index k addresses both CampiPezzo and ColonneMisurePezzo. A size that the kind's campi do
// not list keeps its default std::monostate, which the CSV writes as an empty field.
std::array<ValoreMisura, ColonneMisurePezzo.size()> misureDelPezzo(const Pezzo& pezzo) {
    std::array<ValoreMisura, ColonneMisurePezzo.size()> valori;
    const ElencoCampi& campi = descrizione(pezzo.tipo).campi;
    for (std::size_t k = 0; k < CampiPezzo.size(); ++k) {
        const auto campo = static_cast<Campo>(k);
        if (std::ranges::find(campi, campo) == campi.end())
            continue;
        // The segment count is stored as an int and turned into a double, the direction is written
        // as its name, and every other size is read through the member pointer that CampiPezzo
        // gives.
        if (campo == Campo::Segmenti)
            valori[k] = double(pezzo.segmenti);
        else if (campo == Campo::Direzione)
            valori[k] = std::string(nome(pezzo.direzione));
        else
            valori[k] = pezzo.*CampiPezzo[k].valore;
    }
    // The last column, one past CampiPezzo, is the quantity, and it is always filled.
    valori.back() = double(pezzo.quantita);
    return valori;
}

// For "8/10", decimi is 8 and base is 10, giving 0.8. A label without a slash, with text after the
// base, or with a base of 0 or less gives nothing, so "8/0" and "8/10 mm" are not numbers.
std::optional<double> millimetri(std::string_view etichetta) {
    int decimi = 0, base = 0;
    const char* fine = etichetta.data() + etichetta.size();
    const auto barra = std::from_chars(etichetta.data(), fine, decimi);
    if (barra.ec != std::errc() || barra.ptr == fine || *barra.ptr != '/')
        return std::nullopt;
    const auto resto = std::from_chars(barra.ptr + 1, fine, base);
    if (resto.ec != std::errc() || resto.ptr != fine || base <= 0)
        return std::nullopt;
    return double(decimi) / base;
}

// The blocks are written in a fixed order with one blank line after each. The fittings table
// appears only when the summary of fittings is not empty.
std::string esportaCsv(const Computo& computo, const Prezzi& prezzi) {
    ScrittoreCsv csv;
    intestazione(csv, computo);
    csv.fineRiga();
    tronchi(csv, computo);
    csv.fineRiga();
    totali(csv, computo);
    csv.fineRiga();
    riepilogo(csv, computo);
    csv.fineRiga();
    if (!riepilogoPezzi(computo).empty()) {
        pezzi(csv, computo);
        csv.fineRiga();
    }
    preventivo(csv, computo, prezzi);
    return std::move(csv).bytes();
}

} // namespace quintavo
