// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbook/foglio_tronchi.h"

#include "document/genere.h"
#include "formats/esportazione_csv.h"
#include "parameters/costanti.h"

#include <algorithm>
#include <array>
#include <optional>

namespace quintavo {

namespace {

// A heading and the width set for its column; foglioTronchi pushes the width into the sheet at the
// same index the heading takes.
struct Colonna {
    std::string_view intestazione;
    double larghezza;
};

// Wide enough for the sizes' numbers and for a direction, "in larghezza".
constexpr double LarghezzaMisura = 12;

// The fixed columns, in the order each Riga fills them; indices 2 and 10 to 13 must stay those of
// colonne_tronchi, since the summary's formulas read the cells there, so a column inserted before
// them shifts what the formulas add up.
constexpr std::array<Colonna, 15> Colonne = {{
    {"Tronco", 8},
    {"Tipo", 6},
    {"Voce", 15},
    {"Pezzo speciale", 22},
    {"Larghezza (mm)", 15},
    {"Altezza (mm)", 13},
    {"Diametro (mm)", 14},
    {"Lunghezza (m)", 14},
    {"Montaggio", 11},
    {"Isolamento", 11},
    {"Spessore (mm)", 14},
    {"Peso (kg)", 11},
    {"IsoINT (mq)", 12},
    {"IsoEXT (mq)", 12},
    {"Descrizione", 30},
}};

// True only when the label equals one of ClassiSpessore's labels exactly; any other text,
// including an empty one, is false.
bool classe(std::string_view etichetta) {
    return std::any_of(ClassiSpessore.begin(), ClassiSpessore.end(),
                       [&](const ClasseSpessore& c) { return c.etichetta == etichetta; });
}

// Writes one row from the first column rightwards: every call takes the next column and moves on
// even when it writes nothing, so each value lands under its own heading however many before it
// are empty.
class Riga {
public:
    Riga(Foglio& foglio, int riga) : foglio_(foglio), riga_(riga) {}

    // An unset field leaves its cell empty.
    void misura(const ValoreMisura& valore) {
        // A number becomes a number cell and a text a text cell; any other alternative leaves the
        // cell empty but still takes its column.
        if (const auto* numero = std::get_if<double>(&valore))
            foglio_.numero(riga_, colonna_, *numero, Formato::Numero);
        else if (const auto* testo = std::get_if<std::string>(&valore))
            foglio_.testo(riga_, colonna_, *testo);
        ++colonna_;
    }
    void campo(const std::optional<std::string>& valore) {
        if (valore)
            foglio_.testo(riga_, colonna_, *valore);
        ++colonna_;
    }
    void campo(const std::optional<double>& valore, Formato formato = Formato::Numero) {
        if (valore)
            foglio_.numero(riga_, colonna_, *valore, formato);
        ++colonna_;
    }

private:
    Foglio& foglio_;
    int riga_;
    // The next column to fill, starting from the first.
    int colonna_ = 0;
};

} // namespace

Foglio foglioTronchi(const Computo& computo) {
    Foglio foglio{std::string(FoglioTronchi), {}, 1, true, {}};
    // Widths and headings are added together, so the width at index k is that of column k, which
    // scrittura_xlsx sets by the same index.
    for (std::size_t k = 0; k < Colonne.size(); ++k) {
        foglio.larghezze.push_back(Colonne[k].larghezza);
        foglio.testo(0, int(k), std::string(Colonne[k].intestazione), Formato::Intestazione);
    }
    // Then a fitting's sizes and quantity, as the CSV's table of fittings has them.
    for (std::string_view intestazione : ColonneMisurePezzo) {
        // Each fitting column goes right after the last one, so they start after "Descrizione", at
        // the index misura fills after the description.
        foglio.larghezze.push_back(LarghezzaMisura);
        foglio.testo(0, int(foglio.larghezze.size()) - 1, std::string(intestazione), Formato::Intestazione);
    }
    // Slot n of the estimate goes to sheet row n, right under the headings in row 0; slot 0 is not
    // read.
    for (int n = 1; n <= computo.NumTronchi; ++n) {
        const Tronco& t = computo.Tronchi[n];
        const DescrizioneTipo* pezzo = tipoPezzo(t);
        // A fitting as the section of its largest mouth, as the CSV has it; only the sizes of the row's own kind,
        // since the others may hold leftovers of an earlier section.
        const bool rettangolare = misureRettangolari(t);
        // A row that is neither rectangular nor round leaves all three size columns empty.
        const bool circolare = misureCircolari(t);
        const std::string spessore = testo(t.Spessore);
        Riga riga(foglio, n);
        // The section's number goes in as a double so that it is written as a number cell and not
        // as text.
        riga.campo(double(n));
        riga.campo(t.Tipo);
        riga.campo(std::string(pezzo ? VocePezzo : VoceTronco));
        riga.campo(pezzo ? std::optional(std::string(pezzo->nome)) : std::nullopt);
        riga.campo(rettangolare ? t.Larghezza : std::nullopt);
        riga.campo(rettangolare ? t.Altezza : std::nullopt);
        riga.campo(circolare ? t.Diametro : std::nullopt);
        riga.campo(t.Lunghezza, Formato::Decimi);
        riga.campo(montaggioDi(t));
        riga.campo(isolamentoDi(t));
        // A class's label becomes its millimetres as a number, which the summary's formulas match;
        // any other label stays as the row's own text, so it never adds up to a class.
        if (classe(spessore))
            riga.campo(millimetri(spessore));
        else
            riga.campo(t.Spessore);
        riga.campo(t.Peso, Formato::Decimi);
        riga.campo(t.IsoInt, Formato::Decimi);
        riga.campo(t.IsoExt, Formato::Decimi);
        riga.campo(t.Descrizione);
        // A row without a fitting's shape leaves the size and quantity columns empty.
        if (const Pezzo* forma = pezzoDi(t))
            for (const ValoreMisura& valore : misureDelPezzo(*forma))
                riga.misura(valore);
    }
    return foglio;
}

} // namespace quintavo
