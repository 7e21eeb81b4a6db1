// SPDX-License-Identifier: GPL-3.0-or-later
#include "computation/preventivo.h"

#include "common/decimali.h"
#include "computation/riepilogo.h"

namespace quintavo {

namespace {

// Products of quantities, prices and percentages need more than 64 bits before they are rounded back to cents.
__extension__ using Prodotto = __int128;

constexpr std::int64_t MassimiDecimi = 100'000'000'000;
constexpr std::string_view Chilogrammi = "kg";
constexpr std::string_view MetriQuadri = "mq";

// numeratore / divisore to the nearest whole number, halves away from zero; divisore is positive.
std::int64_t arrotonda(Prodotto numeratore, std::int64_t divisore) {
    Prodotto quoziente = numeratore / divisore;
    const Prodotto resto = numeratore % divisore;
    if (2 * (resto < 0 ? -resto : resto) >= divisore)
        quoziente += numeratore < 0 ? -1 : 1;
    return static_cast<std::int64_t>(quoziente);
}

// Tenths of a unit times ten-thousandths of a euro per unit make hundred-thousandths of a euro, a thousandth of a
// cent each; hundredths of a unit make a ten-thousandth of a cent.
std::int64_t importo(std::int64_t quantita, int decimali, std::int64_t prezzo) {
    return arrotonda(static_cast<Prodotto>(quantita) * prezzo, decimali == 1 ? 1000 : 10000);
}

// A percentage in ten-thousandths of the amount.
std::int64_t percentualeDi(std::int64_t centesimi, std::int64_t percentuale) {
    return arrotonda(static_cast<Prodotto>(centesimi) * percentuale, 100 * UnitaPrezzi);
}

class Righe {
public:
    explicit Righe(std::vector<RigaPreventivo>& righe) : righe_(righe) {}

    void aggiungi(std::string voce, double quantita, std::string_view unita, std::optional<std::int64_t> prezzo,
                  std::int64_t sfrido = 0) {
        const auto decimi = scaledDecimal(quantita, 1);
        if (!decimi || *decimi > MassimiDecimi || *decimi < -MassimiDecimi) {
            fuoriMisura_ = true;
            return;
        }
        const std::int64_t acquistati = conSfrido(*decimi, sfrido);
        righe_.push_back(
            {std::move(voce), acquistati, 1, std::string(unita), prezzo, prezzo ? importo(acquistati, 1, *prezzo) : 0});
    }

    void aggiungi(const VoceExtra& v) {
        righe_.push_back({v.Descrizione, v.Quantita, DecimaliQuantitaVoci, v.Unita, v.Prezzo, importoVoce(v), true});
    }

    bool fuoriMisura() const { return fuoriMisura_; }

private:
    std::vector<RigaPreventivo>& righe_;
    bool fuoriMisura_ = false;
};

// "Lamiera 8/10 (+5% sfrido)" when the quote adds waste; "Pezzi speciali 8/10 (+15%, +5% sfrido)" beside the
// fittings' surcharge.
std::string voceConSfrido(std::string voce, std::int64_t sfrido) {
    if (sfrido == 0)
        return voce;
    const std::string testo = "+" + testoPercentuale(sfrido) + " sfrido)";
    if (voce.ends_with(')'))
        return voce.substr(0, voce.size() - 1) + ", " + testo;
    return voce + " (" + testo;
}

std::string voceLamiera(const std::string& spessore) {
    if (spessore == AltriSpessori)
        return "Lamiera di altri spessori";
    if (spessore == SenzaSpessore)
        return "Lamiera senza spessore";
    return "Lamiera " + spessore;
}

std::optional<std::int64_t> prezzoLamiera(const Prezzi& prezzi, const std::string& spessore) {
    for (int k = 0; k < NumeroClassi; ++k)
        if (spessore == ClassiSpessore[k].etichetta)
            return prezzi.*PrezziLamiera[k];
    return std::nullopt;
}

// A fitting's sheet costs the sheet price of its class with the price list's surcharge, to the ten-thousandth.
std::optional<std::int64_t> prezzoPezzi(const Prezzi& prezzi, const std::string& spessore) {
    const auto prezzo = prezzoLamiera(prezzi, spessore);
    if (!prezzo)
        return std::nullopt;
    return arrotonda(static_cast<Prodotto>(*prezzo) * (100 * UnitaPrezzi + prezzi.MaggiorazionePezzi),
                     100 * UnitaPrezzi);
}

// "Pezzi speciali 8/10 (+15%)": short enough for the quote's first column.
std::string vocePezzi(const Prezzi& prezzi, const std::string& spessore) {
    std::string voce = "Pezzi speciali " + voceLamiera(spessore).substr(std::string_view("Lamiera ").size());
    if (prezzi.MaggiorazionePezzi != 0)
        voce += " (+" + testoPercentuale(prezzi.MaggiorazionePezzi) + ")";
    return voce;
}

} // namespace

std::optional<Preventivo> calcolaPreventivo(const Computo& computo, const Prezzi& prezzi) {
    Preventivo p;
    Righe righe(p.righe);
    const std::int64_t sfrido = computo.Preventivo.Sfrido;
    for (const RigaRiepilogo& spessore : riepilogoSpessori(computo, RigheRiepilogo::Tronchi).righe)
        righe.aggiungi(voceConSfrido(voceLamiera(spessore.spessore), sfrido), spessore.peso, Chilogrammi,
                       prezzoLamiera(prezzi, spessore.spessore), sfrido);
    for (const RigaRiepilogo& spessore : riepilogoSpessori(computo, RigheRiepilogo::Pezzi).righe)
        righe.aggiungi(voceConSfrido(vocePezzi(prezzi, spessore.spessore), sfrido), spessore.peso, Chilogrammi,
                       prezzoPezzi(prezzi, spessore.spessore), sfrido);
    righe.aggiungi("Staffaggio", computo.Staffaggio, Chilogrammi, prezzi.Staffaggio);
    righe.aggiungi("Posa in opera (peso lordo)", computo.TotaleLordo, Chilogrammi, prezzi.Posa);
    if (prezzi.Superficie == SuperficieIsolamento::Interna)
        righe.aggiungi("Isolamento interno", computo.TotaleIsolamento, MetriQuadri, prezzi.Isolamento);
    else
        righe.aggiungi("Isolamento esterno", computo.TotaleIsoExt, MetriQuadri, prezzi.Isolamento);
    for (const VoceExtra& voce : computo.Preventivo.Voci)
        righe.aggiungi(voce);
    if (righe.fuoriMisura())
        return std::nullopt;

    p.subtotale = {"Subtotale", 0};
    for (const RigaPreventivo& riga : p.righe)
        p.subtotale.centesimi += riga.importo;
    p.sconto = {"Sconto " + testoPercentuale(prezzi.Sconto), -percentualeDi(p.subtotale.centesimi, prezzi.Sconto)};
    p.imponibile = {"Imponibile", p.subtotale.centesimi + p.sconto.centesimi};
    p.iva = {"IVA " + testoPercentuale(prezzi.IVA), percentualeDi(p.imponibile.centesimi, prezzi.IVA)};
    p.totale = {"Totale", p.imponibile.centesimi + p.iva.centesimi};
    return p;
}

std::int64_t importoVoce(const VoceExtra& voce) { return importo(voce.Quantita, DecimaliQuantitaVoci, voce.Prezzo); }

std::int64_t conSfrido(std::int64_t decimi, std::int64_t sfrido) {
    return arrotonda(static_cast<Prodotto>(decimi) * (100 * UnitaPrezzi + sfrido), 100 * UnitaPrezzi);
}

std::string testoQuantita(const RigaPreventivo& riga, bool raggruppata) {
    return italianDecimalText(riga.quantita, riga.decimali, riga.extra ? 0 : riga.decimali, raggruppata);
}

std::string testoPercentuale(std::int64_t percentuale) {
    return italianDecimalText(percentuale, DecimaliPrezzi, 0, false) + "%";
}

} // namespace quintavo
