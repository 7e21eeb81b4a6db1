// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/stampa_tronchi.h"

#include "common/numbers.h"
#include "document/genere.h"
#include "printing/intestazione_pagina.h"
#include "printing/report_texts.h"
#include "printing/text_wrap.h"

#include <array>
#include <string>

namespace quintavo {

namespace {

constexpr int NumeroColonne = 10;
constexpr int RighePerPagina = 44;

constexpr std::array<std::string_view, NumeroColonne> IntestazioniColonne = {
    "Tronco",     "Larghezza", "Altezza", "Lunghezza", "Montaggio",
    "Isolamento", "Spessore",  "Peso",    "IsoINT",    "IsoEXT 10"};

void stampaIntestazione(PageSurface& pagina, const Computo& computo, int numeroPagina, const DatiAzienda& azienda) {
    stampaIntestazionePagina(pagina, computo, numeroPagina, azienda);
    for (int colonna = 0; colonna < NumeroColonne; ++colonna) {
        pagina.setPosition(xColonna(colonna), YIntestazioniColonne);
        pagina.printLine(IntestazioniColonne[colonna]);
    }
}

// A text from x in the given font, as much of it as fits before the edge of the printable area, with "…" when some is
// left out; the table's font after it.
void stampaNelloSpazio(PageSurface& pagina, std::string_view font, double punti, double x, double y,
                       std::string_view testo) {
    pagina.setFontName(font);
    pagina.setFontSize(punti);
    const std::string tagliato =
        cutText(testo, pagina.printableWidth() - x, [&pagina](std::string_view t) { return pagina.textWidth(t); });
    if (!tagliato.empty()) {
        pagina.setPosition(x, y);
        pagina.printLine(tagliato);
    }
    pagina.setFontName("Courier New");
    pagina.setFontSize(9);
}

// A section's description goes in the little room right of its last field, in a narrow font.
void stampaDescrizione(PageSurface& pagina, const std::string& descrizione, int riga) {
    constexpr double XDescrizione = PassoColonne * (NumeroColonne - 1) + 8 * LarghezzaCarattereTabelle;
    if (!descrizione.empty())
        stampaNelloSpazio(pagina, "Arial Narrow", 6, XDescrizione, yRiga(riga) + 40, descrizione);
}

// The slots a row takes: a fitting lists its kind and sizes on a second line.
int righeOccupate(const Tronco& tronco) { return pezzoDi(tronco) ? 2 : 1; }

// A fitting's second line, with the row's description after the sizes, where the line has room for it.
void stampaMisurePezzo(PageSurface& pagina, const Pezzo& pezzo, const std::string& nota, int riga,
                       std::string_view separatore) {
    std::string testo = std::string(descrizione(pezzo.tipo).nome) + ": " + testoMisure(pezzo, separatore);
    if (!nota.empty())
        testo += " \u2013 " + nota;
    stampaNelloSpazio(pagina, "Arial", 8, xColonna(1), yRiga(riga), testo);
}

// A section on its row; a fitting as the section of its largest mouth, its axis as length, then its kind and
// sizes on the next row.
void stampaRigaTronco(PageSurface& pagina, const Tronco& tronco, int numero, int riga, std::string_view separatore) {
    if (genere(tronco) == Genere::Sconosciuto)
        return;
    const bool circolare = misureCircolari(tronco);
    const std::array<std::string, NumeroColonne> campi = {
        rightAligned(strForm(numero), 4),
        circolare ? std::string("Diametro") : rightAligned(strForm(valore(tronco.Larghezza)), 5),
        rightAligned(strForm(valore(circolare ? tronco.Diametro : tronco.Altezza)), 5),
        rightAligned(fixedForm(valore(tronco.Lunghezza), separatore), 5),
        "   " + testo(montaggioDi(tronco)),
        "   " + testo(isolamentoDi(tronco)),
        rightAligned(testo(tronco.Spessore), 5),
        rightAligned(fixedForm(valore(tronco.Peso), separatore), 7),
        rightAligned(fixedForm(valore(tronco.IsoInt), separatore), 7),
        rightAligned(fixedForm(valore(tronco.IsoExt), separatore), 7),
    };
    for (int colonna = 0; colonna < NumeroColonne; ++colonna) {
        pagina.setPosition(xColonna(colonna), yRiga(riga));
        pagina.printLine(campi[colonna]);
    }
    if (const Pezzo* pezzo = pezzoDi(tronco))
        stampaMisurePezzo(pagina, *pezzo, testo(tronco.Descrizione), riga + 1, separatore);
    else
        stampaDescrizione(pagina, testo(tronco.Descrizione), riga);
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

std::optional<Errore> StampaTronchi(PageSurface& pagina, Computo& computo, std::string_view separatoreDecimale,
                                    const DatiAzienda& azienda) {
    computo.Indice = 0;
    int numeroPagina = 1;
    int riga = 0;
    stampaIntestazione(pagina, computo, numeroPagina, azienda);
    while (++computo.Indice <= computo.NumTronchi) {
        const Tronco& tronco = computo.Tronchi[computo.Indice];
        const int righe = righeOccupate(tronco);
        if (riga + righe > RighePerPagina) {
            pagina.newPage();
            stampaIntestazione(pagina, computo, ++numeroPagina, azienda);
            riga = 0;
        }
        stampaRigaTronco(pagina, tronco, computo.Indice, riga + 1, separatoreDecimale);
        riga += righe;
    }
    stampaTotali(pagina, computo, riga, separatoreDecimale);
    return pagina.endDocument();
}

} // namespace quintavo
