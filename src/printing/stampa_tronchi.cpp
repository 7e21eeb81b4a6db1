// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/stampa_tronchi.h"

#include "common/numbers.h"
#include "printing/intestazione_pagina.h"
#include "printing/report_texts.h"

#include <array>
#include <string>

namespace quintavo {

namespace {

constexpr int NumeroColonne = 10;
constexpr int RighePerPagina = 44;

constexpr std::array<std::string_view, NumeroColonne> IntestazioniColonne = {
    "Tronco",     "Larghezza", "Altezza", "Lunghezza", "Montaggio",
    "Isolamento", "Spessore",  "Peso",    "IsoINT",    "IsoEXT 10"};

void stampaIntestazione(PageSurface& pagina, const Computo& computo, int numeroPagina) {
    stampaIntestazionePagina(pagina, computo, numeroPagina);
    for (int colonna = 0; colonna < NumeroColonne; ++colonna) {
        pagina.setPosition(xColonna(colonna), YIntestazioniColonne);
        pagina.printLine(IntestazioniColonne[colonna]);
    }
}

// The row's description goes in the little room right of its last field, in a narrow font: as many of its first
// characters as fit before the edge of the printable area, with "…" when some are left out.
void stampaDescrizione(PageSurface& pagina, const std::string& descrizione, int riga) {
    constexpr double XDescrizione = PassoColonne * (NumeroColonne - 1) + 8 * LarghezzaCarattereTabelle;
    if (descrizione.empty())
        return;
    pagina.setFontName("Arial Narrow");
    pagina.setFontSize(6);
    const double spazio = pagina.printableWidth() - XDescrizione;
    std::string testo = descrizione;
    for (std::size_t n = characterCount(descrizione); n > 0 && pagina.textWidth(testo) > spazio;)
        testo = std::string(leadingCharacters(descrizione, --n)) + "\u2026";
    if (pagina.textWidth(testo) <= spazio) {
        pagina.setPosition(XDescrizione, yRiga(riga) + 40);
        pagina.printLine(testo);
    }
    pagina.setFontName("Courier New");
    pagina.setFontSize(9);
}

// The slots a row takes: a fitting lists its kind and sizes on a second line.
int righeOccupate(const Tronco& tronco) { return tronco.PezzoSpeciale && tipoDaCodice(testo(tronco.Tipo)) ? 2 : 1; }

void stampaMisurePezzo(PageSurface& pagina, const Pezzo& pezzo, int riga, std::string_view separatore) {
    pagina.setFontName("Arial");
    pagina.setFontSize(8);
    pagina.setPosition(xColonna(1), yRiga(riga));
    pagina.printLine(std::string(descrizione(pezzo.tipo).nome) + ": " + misurePezzo(pezzo, separatore));
    pagina.setFontName("Courier New");
    pagina.setFontSize(9);
}

// A section on its row; a fitting as the section of its largest mouth, its axis as length, then its kind and
// sizes on the next row.
void stampaRigaTronco(PageSurface& pagina, const Tronco& tronco, int numero, int riga, std::string_view separatore) {
    const std::string tipo = testo(tronco.Tipo);
    const bool pezzo = tipoDaCodice(tipo) != nullptr;
    if (tipo != "R" && tipo != "C" && !pezzo)
        return;
    const bool circolare = tipo == "C" || (pezzo && !tronco.Larghezza);
    const std::array<std::string, NumeroColonne> campi = {
        rightAligned(strForm(numero), 4),
        circolare ? std::string("Diametro") : rightAligned(strForm(valore(tronco.Larghezza)), 5),
        rightAligned(strForm(valore(circolare ? tronco.Diametro : tronco.Altezza)), 5),
        rightAligned(fixedForm(valore(tronco.Lunghezza), separatore), 5),
        "   " + testo(tronco.Montaggio),
        "   " + testo(tronco.Isolamento),
        rightAligned(testo(tronco.Spessore), 5),
        rightAligned(fixedForm(valore(tronco.Peso), separatore), 7),
        rightAligned(fixedForm(valore(tronco.IsoInt), separatore), 7),
        rightAligned(fixedForm(valore(tronco.IsoExt), separatore), 7),
    };
    for (int colonna = 0; colonna < NumeroColonne; ++colonna) {
        pagina.setPosition(xColonna(colonna), yRiga(riga));
        pagina.printLine(campi[colonna]);
    }
    stampaDescrizione(pagina, testo(tronco.Descrizione), riga);
    if (pezzo && tronco.PezzoSpeciale)
        stampaMisurePezzo(pagina, *tronco.PezzoSpeciale, riga + 1, separatore);
}

// The totals go on the page of the last section, one empty row below it, even past the 44th row.
void stampaTotali(PageSurface& pagina, const Computo& computo, int ultimaRiga, std::string_view separatore) {
    struct Campo {
        int riga;
        int colonna;
        std::string testo;
    };
    const std::array<Campo, 9> campi = {{
        {2, 5, "Totale:"},
        {2, 7, plainForm(computo.Totale, separatore)},
        {3, 5, "Staffaggio:"},
        {3, 7, plainForm(computo.Staffaggio, separatore)},
        {3, 8, strForm(computo.Percentuale) + " %"},
        {4, 5, "TOTALI:"},
        {4, 7, plainForm(computo.TotaleLordo, separatore)},
        {4, 8, plainForm(computo.TotaleIsolamento, separatore)},
        {4, 9, plainForm(computo.TotaleIsoExt, separatore)},
    }};
    for (const Campo& campo : campi) {
        pagina.setPosition(xColonna(campo.colonna), yRiga(ultimaRiga + campo.riga));
        pagina.printLine(campo.testo);
    }
}

} // namespace

std::optional<Errore> StampaTronchi(PageSurface& pagina, Computo& computo, std::string_view separatoreDecimale) {
    computo.Indice = 0;
    int numeroPagina = 1;
    int riga = 0;
    stampaIntestazione(pagina, computo, numeroPagina);
    while (++computo.Indice <= computo.NumTronchi) {
        const Tronco& tronco = computo.Tronchi[computo.Indice];
        const int righe = righeOccupate(tronco);
        if (riga + righe > RighePerPagina) {
            pagina.newPage();
            stampaIntestazione(pagina, computo, ++numeroPagina);
            riga = 0;
        }
        stampaRigaTronco(pagina, tronco, computo.Indice, riga + 1, separatoreDecimale);
        riga += righe;
    }
    stampaTotali(pagina, computo, riga, separatoreDecimale);
    return pagina.endDocument();
}

} // namespace quintavo
