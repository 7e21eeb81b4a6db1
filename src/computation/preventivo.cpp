// SPDX-License-Identifier: GPL-3.0-or-later
#include "computation/preventivo.h"

#include "common/decimali.h"
#include "computation/riepilogo.h"

#include <algorithm>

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

    // The quantity in tenths with the waste allowance added, or nothing when it is beyond what a quote holds.
    std::optional<std::int64_t> decimi(double quantita, std::int64_t sfrido = 0) {
        const auto decimi = scaledDecimal(quantita, 1);
        if (!decimi || *decimi > MassimiDecimi || *decimi < -MassimiDecimi) {
            fuoriMisura_ = true;
            return std::nullopt;
        }
        return conSfrido(*decimi, sfrido);
    }

    void aggiungiDecimi(std::string voce, std::optional<std::int64_t> decimi, std::string_view unita,
                        std::optional<std::int64_t> prezzo) {
        if (decimi)
            righe_.push_back(
                {std::move(voce), *decimi, 1, std::string(unita), prezzo, prezzo ? importo(*decimi, 1, *prezzo) : 0});
    }
    void aggiungi(std::string voce, double quantita, std::string_view unita, std::optional<std::int64_t> prezzo) {
        aggiungiDecimi(std::move(voce), decimi(quantita), unita, prezzo);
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

// "Pezzi speciali 8/10", and with the surcharge in sight "Pezzi speciali 8/10 (+15%)": short enough for the quote's
// first column.
std::string vocePezzi(const Prezzi& prezzi, const std::string& spessore, bool maggiorazione) {
    std::string voce = "Pezzi speciali " + voceLamiera(spessore).substr(std::string_view("Lamiera ").size());
    if (maggiorazione && prezzi.MaggiorazionePezzi != 0)
        voce += " (+" + testoPercentuale(prezzi.MaggiorazionePezzi) + ")";
    return voce;
}

// The price of kilograms of sheet and of fittings together: what both cost divided by both, to the ten-thousandth.
std::optional<std::int64_t> prezzoMedio(std::int64_t lamiera, std::optional<std::int64_t> prezzoLamiera,
                                        std::int64_t pezzi, std::optional<std::int64_t> prezzoPezzi) {
    if (!prezzoLamiera || !prezzoPezzi)
        return std::nullopt;
    const std::int64_t insieme = lamiera + pezzi;
    if (insieme == 0)
        return prezzoLamiera;
    const Prodotto costo =
        static_cast<Prodotto>(lamiera) * *prezzoLamiera + static_cast<Prodotto>(pezzi) * *prezzoPezzi;
    return insieme > 0 ? arrotonda(costo, insieme) : arrotonda(-costo, -insieme);
}

// The sheet's lines of each class, and the fittings', as the chosen way of showing them asks.
void righeLamiera(Righe& righe, const Computo& computo, const Prezzi& prezzi, RigheLamiera come) {
    const std::int64_t sfrido = computo.Preventivo.Sfrido;
    const std::vector<PesiSpessore> pesi = pesiPerSpessore(computo);
    if (come != RigheLamiera::PezziNellaLamiera) {
        const bool percentuali = come == RigheLamiera::Percentuali;
        const auto voce = [&](std::string testo) {
            return percentuali ? voceConSfrido(std::move(testo), sfrido) : testo;
        };
        for (const PesiSpessore& spessore : pesi)
            if (spessore.righeTronchi > 0)
                righe.aggiungiDecimi(voce(voceLamiera(spessore.spessore)), righe.decimi(spessore.tronchi, sfrido),
                                     Chilogrammi, prezzoLamiera(prezzi, spessore.spessore));
        for (const PesiSpessore& spessore : pesi)
            if (spessore.righePezzi > 0)
                righe.aggiungiDecimi(voce(vocePezzi(prezzi, spessore.spessore, percentuali)),
                                     righe.decimi(spessore.pezzi, sfrido), Chilogrammi,
                                     prezzoPezzi(prezzi, spessore.spessore));
        return;
    }
    // Each class of either, in the order of the classes.
    for (const PesiSpessore& spessore : pesi) {
        const auto lamiera = righe.decimi(spessore.tronchi, sfrido);
        const auto diPezzi = righe.decimi(spessore.pezzi, sfrido);
        if (!lamiera || !diPezzi)
            continue;
        righe.aggiungiDecimi(voceLamiera(spessore.spessore), *lamiera + *diPezzi, Chilogrammi,
                             prezzoMedio(*lamiera, prezzoLamiera(prezzi, spessore.spessore), *diPezzi,
                                         prezzoPezzi(prezzi, spessore.spessore)));
    }
}

} // namespace

std::optional<Preventivo> calcolaPreventivo(const Computo& computo, const Prezzi& prezzi) {
    return calcolaPreventivo(computo, prezzi, computo.Preventivo.Righe);
}

std::optional<Preventivo> calcolaPreventivo(const Computo& computo, const Prezzi& prezzi, RigheLamiera come) {
    Preventivo p;
    Righe righe(p.righe);
    righeLamiera(righe, computo, prezzi, come);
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
