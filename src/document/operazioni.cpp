// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/operazioni.h"

namespace quintavo {

void nuovoComputo(Computo& computo, Costanti& costanti, const FileParametri& parametri, std::string dataOggi) {
    computo.NumTronchi = 0;
    computo.Totale = 0;
    computo.Staffaggio = 0;
    computo.TotaleLordo = 0;
    computo.TotaleIsolamento = 0;
    computo.TotaleIsoExt = 0;
    computo.Cliente.clear();
    computo.Cantiere.clear();
    applicaParametri(parametri, costanti, computo);
    computo.Indice = 0;
    computo.Data = std::move(dataOggi);
    computo.NomeFile = NomeFileNuovo;
}

bool iniziaAggiunta(Computo& computo, std::string_view tipo) {
    if (computo.NumTronchi >= MassimoTronchi)
        return false;
    // Slots count from 1, so the reserved slot is NumTronchi + 1. NumTronchi is raised only when
    // passiChiusura accepts the edit, so an abandoned add leaves the count as it was.
    computo.Indice = computo.NumTronchi + 1;
    computo.Tronchi[computo.Indice].Tipo = std::string(tipo);
    computo.Modalita = ModalitaNuovo;
    return true;
}

bool iniziaModifica(Computo& computo, int riga) {
    // Rows count from 1, as slots do.
    if (riga < 1 || riga > computo.NumTronchi)
        return false;
    computo.Indice = riga;
    computo.Modalita = ModalitaModifica;
    return true;
}

bool passiChiusura(Computo& computo) {
    const bool accettata = computo.Esito == EsitoOK;
    if (!accettata) {
        // Abandoning puts Indice back on the last section. A Tipo written into the reserved slot
        // stays there, outside the count.
        computo.Indice = computo.NumTronchi;
        computo.Modalita.clear();
    } else if (computo.Modalita == ModalitaNuovo) {
        // An accepted add takes in the reserved slot. An accepted modify leaves the count
        // unchanged.
        computo.NumTronchi = computo.Indice;
    }
    // Esito is emptied in both cases, so the next closing needs a fresh "OK".
    computo.Esito.clear();
    return accettata;
}

std::optional<RisultatoCalcolo> fineModifica(Computo& computo, const Costanti& costanti) {
    if (!passiChiusura(computo))
        return std::nullopt;
    return Elabora(computo, costanti);
}

std::optional<std::string> eliminaTronco(Computo& computo, int riga) {
    if (riga < 1 || riga > computo.NumTronchi)
        return std::nullopt;
    // Indice serves as the loop variable. With 5 sections, removing row 2 copies slots 3, 4 and 5
    // into 2, 3 and 4. Slot 5 keeps its old copy but falls outside the count.
    for (computo.Indice = riga; computo.Indice < computo.NumTronchi; ++computo.Indice)
        computo.Tronchi[computo.Indice] = computo.Tronchi[computo.Indice + 1];
    --computo.NumTronchi;
    computo.Indice = computo.NumTronchi;
    sommaTotali(computo);
    return staffaggioDaPercentuale(computo);
}

} // namespace quintavo
