// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/computo.h"

namespace quintavo {

// Only slot 0's four sizes are read, and an unset size counts as 0.
Ricorrenti ricorrentiDi(const Computo& computo) {
    const Tronco& zero = computo.Tronchi[0];
    return {valore(zero.Larghezza), valore(zero.Altezza), valore(zero.Diametro), valore(zero.Lunghezza)};
}

// Only these four sizes of slot 0 are written. Its other fields, and every other slot, stay as
// they were.
void impostaRicorrenti(Computo& computo, const Ricorrenti& ricorrenti) {
    Tronco& zero = computo.Tronchi[0];
    zero.Larghezza = ricorrenti.Larghezza;
    zero.Altezza = ricorrenti.Altezza;
    zero.Diametro = ricorrenti.Diametro;
    zero.Lunghezza = ricorrenti.Lunghezza;
}

} // namespace quintavo

namespace quintavo {

FileParametri parametriDi(const Costanti& costanti, const Computo& computo) {
    return {costanti, ricorrentiDi(computo), computo.Percentuale, computo.Societa};
}

// Undoes parametriDi: the whole constants set is replaced, along with slot 0's sizes, the
// percentage and the company text. Sections and totals are left alone.
void applicaParametri(const FileParametri& parametri, Costanti& costanti, Computo& computo) {
    costanti = parametri.costanti;
    impostaRicorrenti(computo, parametri.ricorrenti);
    computo.Percentuale = parametri.Percentuale;
    computo.Societa = parametri.Societa;
}

} // namespace quintavo
