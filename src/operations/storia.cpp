// SPDX-License-Identifier: GPL-3.0-or-later
#include "operations/storia.h"

#include <algorithm>

namespace quintavo {

namespace {

Testata testataDi(const Programma& p) {
    const Computo& c = p.computo;
    // The braced list fills Testata by position, so its order must follow the struct's fields.
    return {c.Cliente, c.Cantiere,         c.Societa,      c.Percentuale, ricorrentiDi(c), p.costanti,  p.prezzi,
            c.Totale,  c.TotaleIsolamento, c.TotaleIsoExt, c.Staffaggio,  c.TotaleLordo,   c.Preventivo};
}

// The stored totals are put back as they were rather than recomputed, so undo and redo restore
// them exactly.
void impostaTestata(Programma& p, const Testata& t) {
    Computo& c = p.computo;
    c.Cliente = t.Cliente, c.Cantiere = t.Cantiere, c.Societa = t.Societa, c.Percentuale = t.Percentuale;
    impostaRicorrenti(c, t.ricorrenti);
    p.costanti = t.costanti;
    p.prezzi = t.prezzi;
    c.Totale = t.Totale, c.TotaleIsolamento = t.TotaleIsolamento, c.TotaleIsoExt = t.TotaleIsoExt;
    c.Staffaggio = t.Staffaggio, c.TotaleLordo = t.TotaleLordo;
    c.Preventivo = t.preventivo;
}

// Replaces the rows da with the rows a, from row riga on; the rows after them move up or down.
void sostituisciRighe(Computo& c, int riga, const std::vector<Tronco>& da, const std::vector<Tronco>& a) {
    // The rows after the replaced run are copied out first, since a longer a would overwrite them:
    // with 6 rows, riga 3, two rows in da and three in a, slots 5 and 6 are saved, a fills 3 to 5,
    // the saved rows go to 6 and 7, and NumTronchi becomes 7.
    std::vector<Tronco> coda(c.Tronchi.begin() + riga + static_cast<int>(da.size()),
                             c.Tronchi.begin() + c.NumTronchi + 1);
    auto fine = std::copy(a.begin(), a.end(), c.Tronchi.begin() + riga);
    std::move(coda.begin(), coda.end(), fine);
    c.NumTronchi += static_cast<int>(a.size()) - static_cast<int>(da.size());
    // Any edit in progress is dropped so the estimate is in its state outside an edit.
    c.Indice = c.NumTronchi;
    c.Modalita.clear();
    c.Esito.clear();
    c.Inserimento = 0;
}

} // namespace

Modifica differenza(const Programma& prima, const Programma& dopo) {
    const Computo& a = prima.computo;
    const Computo& b = dopo.computo;
    const int comuni = std::min(a.NumTronchi, b.NumTronchi);
    int inizio = 0; // rows equal from the top
    while (inizio < comuni && a.Tronchi[inizio + 1] == b.Tronchi[inizio + 1])
        ++inizio;
    int fine = 0; // and from the bottom, among those left
    // The bottom match stops at comuni - inizio so it never overlaps the top one: a row X inserted
    // at 3 into 5 rows gives inizio 2, fine 3, riga 3, no rows before and X alone after.
    while (fine < comuni - inizio && a.Tronchi[a.NumTronchi - fine] == b.Tronchi[b.NumTronchi - fine])
        ++fine;
    Modifica modifica{testataDi(prima), testataDi(dopo), inizio + 1, {}, {}};
    modifica.righePrima.assign(a.Tronchi.begin() + inizio + 1, a.Tronchi.begin() + a.NumTronchi - fine + 1);
    modifica.righeDopo.assign(b.Tronchi.begin() + inizio + 1, b.Tronchi.begin() + b.NumTronchi - fine + 1);
    return modifica;
}

void annullaModifica(Programma& programma, const Modifica& modifica) {
    // Undo puts righePrima back where righeDopo now stand; redo does the opposite.
    sostituisciRighe(programma.computo, modifica.riga, modifica.righeDopo, modifica.righePrima);
    impostaTestata(programma, modifica.prima);
}

void ripetiModifica(Programma& programma, const Modifica& modifica) {
    sostituisciRighe(programma.computo, modifica.riga, modifica.righePrima, modifica.righeDopo);
    impostaTestata(programma, modifica.dopo);
}

} // namespace quintavo
