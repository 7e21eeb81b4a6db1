// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/programma.h"

#include <vector>

// What a change did to the estimate, so that it can be undone and done again exactly: the estimate's head before
// and after it, and the run of rows it replaced. A change of a few rows of a long estimate keeps only those rows.
namespace quintavo {

// Everything of the estimate but its sections that a change can touch: the header texts, the parameter set with
// the defaults and the percentage, the prices, the totals, which a file may bring as they were stored, and the
// quote's data.
struct Testata {
    std::string Cliente, Cantiere, Societa;
    double Percentuale = 0;
    Ricorrenti ricorrenti;
    Costanti costanti;
    Prezzi prezzi;
    double Totale = 0, TotaleIsolamento = 0, TotaleIsoExt = 0, Staffaggio = 0, TotaleLordo = 0;
    DatiPreventivo preventivo;

    bool operator==(const Testata&) const = default;
};

struct Modifica {
    Testata prima, dopo;
    int riga = 1; // the first row the change replaced
    std::vector<Tronco> righePrima, righeDopo;

    bool vuota() const { return prima == dopo && righePrima == righeDopo; }
};

// The change that takes the estimate prima to dopo.
Modifica differenza(const Programma& prima, const Programma& dopo);

// The estimate as it was before the change, or after it. The estimate must be as it was on the other side: the
// changes of a history are undone and done again in their order.
void annullaModifica(Programma& programma, const Modifica& modifica);
void ripetiModifica(Programma& programma, const Modifica& modifica);

} // namespace quintavo
