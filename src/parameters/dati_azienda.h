// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// The firm that sends the quote: its letterhead and its terms. Kept for the user, not in the estimate, so that every
// estimate's quote carries them.
namespace quintavo {

struct DatiAzienda {
    std::string Nome;
    std::string Indirizzo1, Indirizzo2;
    std::string PartitaIva, CodiceFiscale;
    std::string Telefono, Email;
    std::string Logo;        // the path of the firm's own copy of its logo picture, PNG or JPEG; empty for none
    int ValiditaGiorni = 30; // how long the quote holds
    std::string Pagamento;   // the payment terms, "Bonifico bancario 30 giorni data fattura"

    bool operator==(const DatiAzienda&) const = default;
    // Nothing set: the quote takes the company text of the parameters as its letterhead.
    bool vuoti() const {
        return Nome.empty() && Indirizzo1.empty() && Indirizzo2.empty() && PartitaIva.empty() &&
               CodiceFiscale.empty() && Telefono.empty() && Email.empty() && Logo.empty();
    }
};

} // namespace quintavo
