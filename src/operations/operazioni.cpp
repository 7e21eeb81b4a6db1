// SPDX-License-Identifier: GPL-3.0-or-later
#include "operations/operazioni.h"

#include "computation/pezzi_speciali.h"
#include "formats/file_computo.h"

#include <algorithm>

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
    computo.Preventivo = {};
    applicaParametri(parametri, programma.costanti, computo);
    // Indice 0 equals NumTronchi 0, the state every operation expects outside an edit.
    computo.Indice = 0;
    computo.Data = std::move(dataOggi);
    computo.NomeFile = NomeFileNuovo;
    programma.prezzi = std::move(prezzi);
}

FileParametri parametriNuovoComputo(FileParametri predefiniti, const DatiAzienda& azienda) {
    // An empty firm name keeps the default company text.
    if (!azienda.Nome.empty())
        predefiniti.Societa = azienda.Nome;
    return predefiniti;
}

std::optional<Errore> apriComputo(Programma& programma, const std::filesystem::path& percorso, std::string nomeFile,
                                  const std::function<Prezzi()>& listino) {
    std::optional<Prezzi> prezzi;
    // On a failed read the error returns at once, before the prices and the name are touched.
    if (auto errore = caricaFileComputo(percorso, programma.computo, programma.costanti, prezzi))
        return errore;
    // listino is called only when the file carried no prices of its own.
    programma.prezzi = prezzi ? *std::move(prezzi) : listino();
    programma.computo.NomeFile = std::move(nomeFile);
    return std::nullopt;
}

FileComputoScritto fileDaSalvare(const Programma& programma) {
    return scriviFileComputoConPersi(programma.computo, programma.costanti, programma.prezzi);
}

void computoSalvato(Programma& programma, std::string nomeFile) { programma.computo.NomeFile = std::move(nomeFile); }

void impostaIntestazione(Computo& computo, std::string cliente, std::string cantiere) {
    computo.Cliente = std::move(cliente);
    computo.Cantiere = std::move(cantiere);
}

bool iniziaAggiunta(Computo& computo, std::string_view tipo) {
    if (computo.NumTronchi >= MassimoTronchi)
        return false;
    // The slot after the last section is reserved, e.g. Indice 5 with 4 sections; NumTronchi grows
    // only when passiChiusura commits, so an abandoned add leaves the count as it was.
    computo.Indice = computo.NumTronchi + 1;
    Tronco& tronco = computo.Tronchi[computo.Indice];
    tronco.Tipo = std::string(tipo);
    // The reused slot may still hold an earlier fitting, which would otherwise carry over into the
    // new section.
    tronco.PezzoSpeciale.reset(); // a fitting's editor gives its own
    computo.Modalita = ModalitaNuovo;
    return true;
}

bool iniziaInserimento(Computo& computo, int riga, std::string_view tipo) {
    // iniziaAggiunta runs only once riga is known to be valid, so a failure on either check leaves
    // the estimate untouched.
    if (riga < 1 || riga > computo.NumTronchi || !iniziaAggiunta(computo, tipo))
        return false;
    computo.Inserimento = riga;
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
    // A dimension that tests false in valori keeps the value already in the slot; the joint,
    // insulation and description below are copied even when empty.
    for (auto campo : {&Tronco::Larghezza, &Tronco::Altezza, &Tronco::Diametro, &Tronco::Lunghezza})
        if (valori.*campo)
            tronco.*campo = valori.*campo;
    tronco.Montaggio = valori.Montaggio;
    tronco.Isolamento = valori.Isolamento;
    tronco.Descrizione = valori.Descrizione;
    computo.Esito = EsitoOK;
}

void confermaPezzo(Computo& computo, const Pezzo& pezzo, std::optional<std::string> descrizione) {
    Tronco& tronco = computo.Tronchi[computo.Indice];
    impostaPezzo(tronco, pezzo);
    tronco.Descrizione = std::move(descrizione);
    computo.Esito = EsitoOK;
}

void annullaTronco(Computo& computo) { computo.Esito = EsitoAnnulla; }

bool passiChiusura(Computo& computo) {
    // Any Esito but "OK", including an editor closed with none set, counts as abandoned.
    const bool accettata = computo.Esito == EsitoOK;
    if (!accettata) {
        // The reserved slot past NumTronchi keeps what was written into it but is no longer
        // counted.
        computo.Indice = computo.NumTronchi;
        computo.Modalita.clear();
    } else if (computo.Modalita == ModalitaNuovo) {
        computo.NumTronchi = computo.Indice;
        // An inserted section takes its place, and only it is computed.
        if (computo.Inserimento > 0) {
            // The new section moves from slot Indice to slot Inserimento and the rows in between
            // shift down one: with 5 sections and an insert before row 2, Indice is 6, slot 6 goes
            // to 2 and slots 2 to 5 go to 3 to 6.
            std::rotate(computo.Tronchi.begin() + computo.Inserimento, computo.Tronchi.begin() + computo.Indice,
                        computo.Tronchi.begin() + computo.Indice + 1);
            computo.Indice = computo.Inserimento;
            computo.Modalita = ModalitaModifica;
        }
    }
    // Inserimento and Esito are cleared in every case, so the next edit starts fresh; on
    // acceptance Modalita stays set.
    computo.Inserimento = 0;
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
    // Indice serves as the loop counter: deleting row 2 of 4 copies slot 3 into 2 and slot 4 into
    // 3, and NumTronchi becomes 3; the old last slot keeps its copy beyond the count.
    for (computo.Indice = riga; computo.Indice < computo.NumTronchi; ++computo.Indice)
        computo.Tronchi[computo.Indice] = computo.Tronchi[computo.Indice + 1];
    --computo.NumTronchi;
    computo.Indice = computo.NumTronchi;
    // Totals are summed first, then the supports are derived from them.
    sommaTotali(computo);
    return staffaggioDaPercentuale(computo);
}

namespace {

// The rows given, each once and in order, that are sections of the estimate.
std::vector<int> righeDelComputo(const Computo& computo, std::vector<int> righe) {
    // The rows come back sorted, without duplicates and within 1 to NumTronchi: {5, 2, 2, 0, 9}
    // with 4 sections gives {2}.
    std::sort(righe.begin(), righe.end());
    righe.erase(std::unique(righe.begin(), righe.end()), righe.end());
    std::erase_if(righe, [&](int riga) { return riga < 1 || riga > computo.NumTronchi; });
    return righe;
}

// The sections as a list, and back into the slots after a change of their number or order.
std::vector<Tronco> elenco(const Computo& computo) {
    // Slots 1 to NumTronchi, so list index i holds row i + 1.
    return {computo.Tronchi.begin() + 1, computo.Tronchi.begin() + computo.NumTronchi + 1};
}

void impostaElenco(Computo& computo, std::vector<Tronco> tronchi) {
    // Slots past the new count keep their old contents; Indice is set to the count to restore the
    // state outside an edit.
    std::move(tronchi.begin(), tronchi.end(), computo.Tronchi.begin() + 1);
    computo.NumTronchi = static_cast<int>(tronchi.size());
    computo.Indice = computo.NumTronchi;
}

} // namespace

std::optional<std::string> eliminaTronchi(Computo& computo, std::vector<int> righe) {
    righe = righeDelComputo(computo, std::move(righe));
    std::vector<Tronco> restanti;
    // binary_search relies on righe being sorted, which righeDelComputo guarantees; the kept
    // sections are moved out and moved back by impostaElenco.
    for (int n = 1; n <= computo.NumTronchi; ++n)
        if (!std::binary_search(righe.begin(), righe.end(), n))
            restanti.push_back(std::move(computo.Tronchi[n]));
    impostaElenco(computo, std::move(restanti));
    sommaTotali(computo);
    return staffaggioDaPercentuale(computo);
}

std::vector<int> duplicaTronchi(Computo& computo, std::vector<int> righe) {
    righe = righeDelComputo(computo, std::move(righe));
    // An empty selection, or more copies than free slots, changes nothing.
    if (righe.empty() || static_cast<int>(righe.size()) > postiLiberi(computo))
        return {};
    std::vector<Tronco> tronchi = elenco(computo);
    std::vector<Tronco> copie;
    for (int riga : righe)
        copie.push_back(computo.Tronchi[riga]);
    const int dopo = righe.back();
    // Inserting at list index dopo places the copies right after row dopo: copying rows {2, 4} of
    // 5 puts them at rows 5 and 6, old row 5 becomes 7, and {5, 6} is returned.
    tronchi.insert(tronchi.begin() + dopo, copie.begin(), copie.end());
    impostaElenco(computo, std::move(tronchi));
    sommaTotali(computo);
    // The supports' problem is not returned here.
    staffaggioDaPercentuale(computo);
    std::vector<int> nuove;
    for (int i = 1; i <= static_cast<int>(copie.size()); ++i)
        nuove.push_back(dopo + i);
    return nuove;
}

std::vector<int> spostaTronchi(Computo& computo, std::vector<int> righe, int verso) {
    righe = righeDelComputo(computo, std::move(righe));
    // At the top or the bottom the normalized rows come back with nothing moved.
    if (righe.empty() || (verso < 0 && righe.front() == 1) || (verso > 0 && righe.back() == computo.NumTronchi))
        return righe;
    // Down, the last first, so that each passes a row that is not one of them.
    if (verso > 0)
        std::reverse(righe.begin(), righe.end());
    for (int& riga : righe) {
        // Rows {2, 3} moving up: 2 swaps with 1, then 3 swaps with 2, which now holds the former
        // row 1, so they end at {1, 2} and the former row 1 at 3.
        std::swap(computo.Tronchi[riga], computo.Tronchi[riga + verso]);
        riga += verso;
    }
    std::sort(righe.begin(), righe.end());
    return righe;
}

std::optional<RisultatoCalcolo> inserisciTronchi(Computo& computo, const Costanti& costanti, int dopo,
                                                 const std::vector<Tronco>& nuovi) {
    // dopo runs from 0 (before row 1) to NumTronchi (after the last).
    if (static_cast<int>(nuovi.size()) > postiLiberi(computo) || dopo < 0 || dopo > computo.NumTronchi)
        return std::nullopt;
    RisultatoCalcolo risultato;
    std::vector<Tronco> calcolati;
    for (const Tronco& nuovo : nuovi) {
        // Each new section starts from a default Tronco and takes only the fields listed here; the
        // rest keep their defaults before calcolaTronco.
        Tronco& tronco = calcolati.emplace_back();
        tronco.Tipo = nuovo.Tipo;
        for (auto campo : {&Tronco::Larghezza, &Tronco::Altezza, &Tronco::Diametro, &Tronco::Lunghezza})
            tronco.*campo = nuovo.*campo;
        tronco.Montaggio = nuovo.Montaggio;
        tronco.Isolamento = nuovo.Isolamento;
        tronco.Descrizione = nuovo.Descrizione;
        tronco.PezzoSpeciale = nuovo.PezzoSpeciale;
        if (auto problema = calcolaTronco(tronco, costanti))
            risultato.problemi.push_back({dopo + static_cast<int>(calcolati.size()), std::move(*problema)});
    }
    std::vector<Tronco> tronchi = elenco(computo);
    tronchi.insert(tronchi.begin() + dopo, calcolati.begin(), calcolati.end());
    impostaElenco(computo, std::move(tronchi));
    sommaTotali(computo);
    if (auto problema = staffaggioDaPercentuale(computo))
        risultato.problemi.push_back({0, std::move(*problema)});
    return risultato;
}

std::optional<std::string> cambiaPercentuale(Computo& computo, double percentuale) {
    // The percentage is stored before the supports are derived from it.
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

void accettaDatiPreventivo(Computo& computo, DatiPreventivo dati) { computo.Preventivo = std::move(dati); }

} // namespace quintavo
