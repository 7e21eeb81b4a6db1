// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbook/foglio_preventivo.h"

#include "computation/preventivo.h"
#include "computation/riepilogo.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace quintavo {

namespace {

// The five columns A to E of the quote's table, in order; col turns one into its index.
enum class Colonna { Voce, Quantita, Unita, Prezzo, Importo };
constexpr int col(Colonna c) { return static_cast<int>(c); }

// Row 7 of the sheet: the title and the four header rows fill rows 1 to 5, leaving one blank row
// above the table.
constexpr int RigaIntestazione = 6;

// The price list under the quote: the six sheet prices in the order of the classes, then these.
enum class Voce { Maggiorazione = NumeroClassi, Staffaggio, Posa, Isolamento, Sfrido, Sconto, IVA };
// A list item's offset from the first price row. Maggiorazione starts at NumeroClassi, so the
// other items follow the class prices, and listino must push its items in this enum's order.
constexpr int indice(Voce v) { return static_cast<int>(v); }

struct VocePrezzi {
    std::string etichetta;
    double valore;
    std::string_view unita;
};

// A whole number of units of the last decimal as the nearest double, divided once so that it is exact where it
// can be.
double decimale(std::int64_t valore, int decimali) {
    // decimali must be 0 to 4: decimale(12345, 2) gives 123.45.
    constexpr double Potenze[] = {1, 10, 100, 1000, 10000};
    return double(valore) / Potenze[decimali];
}

std::vector<VocePrezzi> listino(const Computo& computo, const Prezzi& prezzi) {
    std::vector<VocePrezzi> voci;
    const auto prezzo = [](std::int64_t v) { return decimale(v, DecimaliPrezzi); };
    for (int k = 0; k < NumeroClassi; ++k)
        voci.push_back(
            {"Lamiera " + std::string(ClassiSpessore[k].etichetta), prezzo(prezzi.*PrezziLamiera[k]), "€/kg"});
    const bool interno = prezzi.Superficie == SuperficieIsolamento::Interna;
    voci.push_back({"Pezzi speciali: maggiorazione", prezzo(prezzi.MaggiorazionePezzi), "%"});
    voci.push_back({"Staffaggio", prezzo(prezzi.Staffaggio), "€/kg"});
    voci.push_back({"Posa in opera", prezzo(prezzi.Posa), "€/kg"});
    voci.push_back({interno ? "Isolamento interno" : "Isolamento esterno", prezzo(prezzi.Isolamento), "€/mq"});
    // The waste is the estimate's own value, not a price, but it is scaled by the same number of
    // decimals.
    voci.push_back({"Sfrido sulla lamiera", prezzo(computo.Preventivo.Sfrido), "%"});
    voci.push_back({"Sconto", prezzo(prezzi.Sconto), "%"});
    voci.push_back({"IVA", prezzo(prezzi.IVA), "%"});
    return voci;
}

// Where a line of the quote takes its quantity and its price from.
struct Origine {
    std::string quantita;              // the formula of the quantity; empty: an extra item's own value
    std::optional<std::string> prezzo; // the formula of the price; nothing: no price, or the item's own
};

// The index of the thickness class with that label, or nothing for a thickness no class names;
// such a line then gets no list cell for its price.
std::optional<int> classe(std::string_view spessore) {
    for (int k = 0; k < NumeroClassi; ++k)
        if (ClassiSpessore[k].etichetta == spessore)
            return k;
    return std::nullopt;
}

// Writes the quote into one sheet and holds references to its inputs, which must outlive it. Call
// intestazione first, then either righe or impossibile.
class Scrittura {
public:
    Scrittura(const Computo& computo, const Prezzi& prezzi, const Riepilogo& riepilogo, Foglio& foglio)
        : computo_(computo), prezzi_(prezzi), riepilogo_(riepilogo), f_(foglio) {}

    void intestazione() {
        const DatiPreventivo& dati = computo_.Preventivo;
        f_.testo(0, 0, dati.Numero.empty() ? "Preventivo" : "Preventivo n. " + dati.Numero, Formato::Titolo);
        // Rows 1 to 4 hold a bold label in A and its value in B. The date falls back to the
        // estimate's when the quote has none.
        const std::pair<const char*, std::string> righe[] = {{"Cliente", computo_.Cliente},
                                                             {"Cantiere", computo_.Cantiere},
                                                             {"Data", dati.Data.empty() ? computo_.Data : dati.Data},
                                                             {"Oggetto", dati.Oggetto}};
        int riga = 1;
        for (const auto& [etichetta, valore] : righe) {
            f_.testo(riga, 0, etichetta, Formato::Grassetto);
            f_.testo(riga++, 1, valore);
        }
    }

    // With no quote to show, the message takes the table's place at its heading row.
    void impossibile() { f_.testo(RigaIntestazione, 0, std::string(PreventivoImpossibile)); }

    void righe(const Preventivo& p) {
        const char* intestazioni[] = {"Voce", "Quantità", "Unità", "Prezzo (€)", "Importo (€)"};
        for (int c = 0; c < 5; ++c)
            f_.testo(RigaIntestazione, c, intestazioni[c], Formato::Intestazione);
        // The lines, the five totals, a blank row and the title of the price list, which the lines refer to.
        primaVoce_ = RigaIntestazione + 1;
        ultimaVoce_ = primaVoce_ + int(p.righe.size()) - 1;
        // Five totals, one blank row and the list's title follow the last line. With three lines
        // (zero-based): lines in rows 7–9, totals in 10–14, blank 15, title 16, prices from 17.
        inizioListino_ = ultimaVoce_ + 8;
        // this-> is needed because the local being declared already hides the member function
        // inside its own initializer.
        const std::vector<Origine> origini = this->origini();
        // The lines of the quote follow its own order; any other count is a fault of this file, not of the user's.
        const std::size_t n = std::min(origini.size(), p.righe.size());
        for (std::size_t i = 0; i < n; ++i)
            riga(primaVoce_ + int(i), p.righe[i], origini[i]);
        // totali and prezzi rely on the rows set above. prezzi must run before condizioni, which
        // starts after fineListino_.
        totali(p);
        prezzi();
        condizioni();
    }

private:
    // Column B of the price list, absolute, so the formulas keep pointing at it wherever they are
    // copied.
    std::string cellaListino(Voce v) const { return riferimento(inizioListino_ + indice(v), 1, true); }
    std::string cellaListino(int k) const { return riferimento(inizioListino_ + k, 1, true); }
    std::string riepilogo(int riga, int colonna) const { return riferimento(FoglioRiepilogo, riga, colonna); }

    // The sheet bought: the summary's kilograms with the waste added, to the tenth.
    std::string conSfrido(int colonna, const std::string& spessore) const {
        // With 100.0 kg in the summary and 5 % waste: ROUND(100*(1+5/100),1) gives 105.0 kg.
        return "ROUND(" + riepilogo(riepilogo_.riga(spessore), colonna) + "*(1+" + cellaListino(Voce::Sfrido) +
               "/100),1)";
    }

    // One origin per quote line, in this order: the sections' classes, the fittings' classes,
    // supports, laying, insulation, then an empty one for each extra item.
    std::vector<Origine> origini() const {
        std::vector<Origine> o;
        for (const RigaRiepilogo& r : riepilogoSpessori(computo_, RigheRiepilogo::Tronchi).righe) {
            const auto k = classe(r.spessore);
            // A section's price is its class's list cell as it stands.
            o.push_back({conSfrido(ColonnaKgTronchi, r.spessore), k ? std::optional(cellaListino(*k)) : std::nullopt});
        }
        // A fitting's sheet costs its class's sheet price with the surcharge, to the ten-thousandth.
        for (const RigaRiepilogo& r : riepilogoSpessori(computo_, RigheRiepilogo::Pezzi).righe) {
            const auto k = classe(r.spessore);
            std::optional<std::string> prezzo;
            if (k)
                prezzo = "ROUND(" + cellaListino(*k) + "*(1+" + cellaListino(Voce::Maggiorazione) + "/100),4)";
            o.push_back({conSfrido(ColonnaKgPezzi, r.spessore), prezzo});
        }
        // Supports, laying and insulation take their quantity from column B of the summary's
        // totals, rounded to the tenth.
        const auto totale = [&](int riga) { return "ROUND(" + riepilogo(riga, 1) + ",1)"; };
        o.push_back({totale(riepilogo_.staffaggio), cellaListino(Voce::Staffaggio)});
        // Laying is charged on the gross kilograms, sheet plus supports.
        o.push_back({totale(riepilogo_.lordo), cellaListino(Voce::Posa)});
        const bool interno = prezzi_.Superficie == SuperficieIsolamento::Interna;
        // Only the insulation side chosen in the prices is quoted, on its own area.
        o.push_back({totale(interno ? riepilogo_.isoInt : riepilogo_.isoExt), cellaListino(Voce::Isolamento)});
        for (std::size_t k = 0; k < computo_.Preventivo.Voci.size(); ++k)
            o.push_back({});
        return o;
    }

    void riga(int r, const RigaPreventivo& voce, const Origine& origine) {
        f_.testo(r, col(Colonna::Voce), voce.voce);
        // Each line carries its quantity as a whole number with its own count of decimals, turned
        // here into the cached result.
        const double quantita = decimale(voce.quantita, voce.decimali);
        // An extra item's quantity is a plain typed value. Every other line's quantity is a live
        // formula that still shows the quote's number.
        if (voce.extra)
            f_.numero(r, col(Colonna::Quantita), quantita, Formato::Centesimi);
        else
            f_.formula(r, col(Colonna::Quantita), origine.quantita, quantita, Formato::Decimi);
        f_.testo(r, col(Colonna::Unita), voce.unita);
        // A line without a price gets an amount of 0 and an empty price cell.
        if (!voce.prezzo) {
            f_.numero(r, col(Colonna::Importo), 0, Formato::Euro);
            return;
        }
        const double prezzo = decimale(*voce.prezzo, DecimaliPrezzi);
        if (voce.extra)
            f_.numero(r, col(Colonna::Prezzo), prezzo, Formato::Prezzo);
        else
            f_.formula(r, col(Colonna::Prezzo), origine.prezzo.value_or(""), prezzo, Formato::Prezzo);
        // Relative references to its own row: for zero-based row 7 the amount is ROUND(B8*D8,2).
        f_.formula(r, col(Colonna::Importo),
                   "ROUND(" + riferimento(r, col(Colonna::Quantita)) + "*" + riferimento(r, col(Colonna::Prezzo)) +
                       ",2)",
                   decimale(voce.importo, 2), Formato::Euro);
    }

    // Subtotal, discount, taxable amount, IVA and total, each rounded to the cent; the discount and IVA show their
    // percentage where the lines show their quantity.
    void totali(const Preventivo& p) {
        const int importo = col(Colonna::Importo);
        // The five total rows sit directly below the last line.
        const int sub = ultimaVoce_ + 1, sconto = sub + 1, imponibile = sub + 2, iva = sub + 3, totale = sub + 4;
        const auto e = [&](int riga) { return riferimento(riga, importo); };
        const auto voce = [&](int riga, const char* etichetta, std::string formula, std::int64_t centesimi,
                              bool finale = false) {
            f_.testo(riga, 0, etichetta, Formato::Grassetto);
            f_.formula(riga, importo, std::move(formula), decimale(centesimi, 2),
                       finale ? Formato::EuroTotale : Formato::Euro);
        };
        // The percentage goes in the quantity column as a formula on its list cell, so changing
        // the list changes the total. The discount and IVA formulas read it from that column.
        const auto percentuale = [&](int riga, Voce v, std::int64_t valore) {
            f_.formula(riga, col(Colonna::Quantita), cellaListino(v), decimale(valore, DecimaliPrezzi),
                       Formato::Numero);
            f_.testo(riga, col(Colonna::Unita), "%");
        };
        voce(sub, "Subtotale", "ROUND(SUM(" + e(primaVoce_) + ":" + e(ultimaVoce_) + "),2)", p.subtotale.centesimi);
        // The discount is negative so that the taxable amount is a plain sum: 1000.00 at 10 %
        // gives -100.00 and 900.00.
        voce(sconto, "Sconto", "-ROUND(" + e(sub) + "*" + riferimento(sconto, 1) + "/100,2)", p.sconto.centesimi);
        percentuale(sconto, Voce::Sconto, prezzi_.Sconto);
        voce(imponibile, "Imponibile", "ROUND(" + e(sub) + "+" + e(sconto) + ",2)", p.imponibile.centesimi);
        voce(iva, "IVA", "ROUND(" + e(imponibile) + "*" + riferimento(iva, 1) + "/100,2)", p.iva.centesimi);
        percentuale(iva, Voce::IVA, prezzi_.IVA);
        // With 900.00 taxable and 22 % IVA: 198.00, for a total of 1098.00.
        voce(totale, "Totale", "ROUND(" + e(imponibile) + "+" + e(iva) + ",2)", p.totale.centesimi, true);
    }

    void prezzi() {
        // The title sits on the row left free for it, just above the first price.
        f_.testo(inizioListino_ - 1, 0, "Prezzi", Formato::Titolo);
        int riga = inizioListino_;
        for (const VocePrezzi& v : listino(computo_, prezzi_)) {
            f_.testo(riga, 0, v.etichetta);
            // Percentages keep the plain number format; prices get the format shown beside a unit.
            f_.numero(riga, 1, v.valore, v.unita == "%" ? Formato::Numero : Formato::Listino);
            f_.testo(riga++, 2, std::string(v.unita));
        }
        // The row after the last price. The conditions leave it blank and start one row below.
        fineListino_ = riga;
    }

    void condizioni() {
        const std::vector<std::string> righe = righeCondizioni(prezzi_);
        // With no conditions, no block and no title are written.
        if (righe.empty())
            return;
        int riga = fineListino_ + 1;
        f_.testo(riga++, 0, "Condizioni", Formato::Titolo);
        for (const std::string& testo : righe)
            f_.testo(riga++, 0, testo);
    }

    const Computo& computo_;
    const Prezzi& prezzi_;
    const Riepilogo& riepilogo_;
    Foglio& f_;
    // Rows worked out by righe and prezzi; zero until then.
    int primaVoce_ = 0, ultimaVoce_ = 0, inizioListino_ = 0, fineListino_ = 0;
};

} // namespace

Foglio foglioPreventivo(const Computo& computo, const Prezzi& prezzi, const Riepilogo& riepilogo) {
    // The name, the widths of A to E, no frozen rows, printed upright.
    Foglio foglio{std::string(FoglioPreventivo), {42, 14, 9, 14, 16}, 0, false, {}};
    Scrittura scrittura(computo, prezzi, riepilogo, foglio);
    scrittura.intestazione();
    // When calcolaPreventivo gives no quote, the sheet keeps its header and shows the message
    // instead of lines.
    if (const auto p = calcolaPreventivo(computo, prezzi, RigheLamiera::Percentuali))
        scrittura.righe(*p);
    else
        scrittura.impossibile();
    return foglio;
}

} // namespace quintavo
