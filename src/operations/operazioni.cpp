// SPDX-License-Identifier: GPL-3.0-or-later
#include "operations/operazioni.h"

#include "formats/estimate_file.h"

namespace quintavo {

void nuovoComputo(Programma& programma, const FileParametri& parametri, Prezzi prezzi, std::string dataOggi) {
    Computo& computo = programma.computo;
    computo.NumTronchi = 0;
    computo.Totale = 0;
    computo.Staffaggio = 0;
    computo.TotaleLordo = 0;
    computo.TotaleIsolamento = 0;
    computo.TotaleIsoExt = 0;
    computo.Cliente.clear();
    computo.Cantiere.clear();
    applicaParametri(parametri, programma.costanti, computo);
    computo.Indice = 0;
    computo.Data = std::move(dataOggi);
    computo.NomeFile = NomeFileNuovo;
    programma.prezzi = std::move(prezzi);
}

std::optional<Errore> apriComputo(Programma& programma, const std::filesystem::path& percorso, std::string nomeFile,
                                  const std::function<Prezzi()>& listino) {
    std::optional<Prezzi> prezzi;
    if (auto errore = caricaFileComputo(percorso, programma.computo, programma.costanti, prezzi))
        return errore;
    programma.prezzi = prezzi ? *std::move(prezzi) : listino();
    programma.computo.NomeFile = std::move(nomeFile);
    return std::nullopt;
}

std::string fileDaSalvare(const Programma& programma) {
    return scriviFileComputo(programma.computo, programma.costanti, programma.prezzi);
}

void computoSalvato(Programma& programma, std::string nomeFile) { programma.computo.NomeFile = std::move(nomeFile); }

void impostaIntestazione(Computo& computo, std::string cliente, std::string cantiere) {
    computo.Cliente = std::move(cliente);
    computo.Cantiere = std::move(cantiere);
}

bool iniziaAggiunta(Computo& computo, std::string_view tipo) {
    if (computo.NumTronchi >= MassimoTronchi)
        return false;
    computo.Indice = computo.NumTronchi + 1;
    computo.Tronchi[computo.Indice].Tipo = std::string(tipo);
    computo.Modalita = ModalitaNuovo;
    return true;
}

bool iniziaModifica(Computo& computo, int riga) {
    if (riga < 1 || riga > computo.NumTronchi)
        return false;
    computo.Indice = riga;
    computo.Modalita = ModalitaModifica;
    return true;
}

void confermaTronco(Computo& computo, const Tronco& valori) {
    Tronco& tronco = computo.Tronchi[computo.Indice];
    for (auto campo : {&Tronco::Larghezza, &Tronco::Altezza, &Tronco::Diametro, &Tronco::Lunghezza})
        if (valori.*campo)
            tronco.*campo = valori.*campo;
    tronco.Montaggio = valori.Montaggio;
    tronco.Isolamento = valori.Isolamento;
    computo.Esito = EsitoOK;
}

void annullaTronco(Computo& computo) { computo.Esito = EsitoAnnulla; }

bool passiChiusura(Computo& computo) {
    const bool accettata = computo.Esito == EsitoOK;
    if (!accettata) {
        computo.Indice = computo.NumTronchi;
        computo.Modalita.clear();
    } else if (computo.Modalita == ModalitaNuovo) {
        computo.NumTronchi = computo.Indice;
    }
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
    for (computo.Indice = riga; computo.Indice < computo.NumTronchi; ++computo.Indice)
        computo.Tronchi[computo.Indice] = computo.Tronchi[computo.Indice + 1];
    --computo.NumTronchi;
    computo.Indice = computo.NumTronchi;
    sommaTotali(computo);
    return staffaggioDaPercentuale(computo);
}

std::optional<std::string> cambiaPercentuale(Computo& computo, double percentuale) {
    computo.Percentuale = percentuale;
    return staffaggioDaPercentuale(computo);
}

RisultatoCalcolo accettaParametri(Programma& programma, const FileParametri& parametri) {
    applicaParametri(parametri, programma.costanti, programma.computo);
    programma.computo.Indice = 1;
    programma.computo.Modalita.clear();
    return Elabora(programma.computo, programma.costanti);
}

void ripristinaParametri(Programma& programma, const FileParametri& fabbrica) {
    applicaParametri(fabbrica, programma.costanti, programma.computo);
}

void accettaPrezzi(Programma& programma, Prezzi prezzi) { programma.prezzi = std::move(prezzi); }

} // namespace quintavo
