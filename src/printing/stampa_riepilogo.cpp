// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/stampa_riepilogo.h"

#include "computation/riepilogo.h"
#include "printing/intestazione_pagina.h"
#include "printing/report_texts.h"

#include <array>
#include <string>

namespace quintavo {

namespace {

// One field per column of Campi, in the order thickness, sections, pieces, length, weight, inner
// and outer insulation.
constexpr int NumeroColonne = 7;
// Width in characters that allineato pads shorter texts to.
constexpr int LarghezzaCampo = 9;
// Row numbers handed to yRiga: headings on row 1, units on row 2, thickness classes from row 3
// down.
constexpr int RigaIntestazioni = 1;
constexpr int RigaUnita = 2;
constexpr int PrimaRigaSpessori = 3;

using Campi = std::array<std::string, NumeroColonne>;

// Numbers and headings right-aligned in their column; a number wider than its field keeps every digit.
std::string allineato(std::string testo) {
    // Only texts shorter than the field are padded; a text of 9 characters or more is returned as
    // it is.
    return testo.size() < LarghezzaCampo ? rightAligned(testo, LarghezzaCampo) : testo;
}

Campi campi(const RigaRiepilogo& riga, std::string_view separatore) {
    // The thickness is not padded, so it stays left-aligned in the first column.
    return {riga.spessore,
            allineato(std::to_string(riga.tronchi)),
            allineato(std::to_string(riga.pezzi)),
            allineato(fixedForm(riga.lunghezza, separatore)),
            allineato(fixedForm(riga.peso, separatore)),
            allineato(fixedForm(riga.isoInt, separatore)),
            allineato(fixedForm(riga.isoExt, separatore))};
}

void stampaRiga(PageSurface& pagina, int riga, const Campi& campi) {
    for (int colonna = 0; colonna < NumeroColonne; ++colonna) {
        // Empty cells are skipped, which leaves the count columns of the units row blank and the
        // unused fittings columns free.
        if (campi[colonna].empty())
            continue;
        // Each cell is placed by its column and row, so no cell depends on where the previous
        // print left the cursor.
        pagina.setPosition(xColonna(colonna), yRiga(riga));
        pagina.printLine(campi[colonna]);
    }
}

} // namespace

std::optional<Errore> StampaRiepilogo(PageSurface& pagina, const Computo& computo, std::string_view separatoreDecimale,
                                      const DatiAzienda& azienda) {
    // Page number 1, since the summary takes a single page.
    stampaIntestazionePagina(pagina, computo, 1, azienda);
    pagina.setPosition(0, YIntestazioniColonne);
    pagina.printLine("Riepilogo per spessore");
    stampaRiga(pagina, RigaIntestazioni,
               {"Spessore", allineato("Tronchi"), allineato("Pezzi"), allineato("Lunghezza"), allineato("Peso"),
                allineato("IsoINT"), allineato("IsoEXT")});
    stampaRiga(pagina, RigaUnita, {"", "", "", allineato("m"), allineato("kg"), allineato("mq"), allineato("mq")});

    // At most the six classes and the two rows of the other sections: the summary always fits its page.
    const RiepilogoSpessori riepilogo = riepilogoSpessori(computo);
    int riga = PrimaRigaSpessori;
    for (const RigaRiepilogo& spessore : riepilogo.righe)
        stampaRiga(pagina, riga++, campi(spessore, separatoreDecimale));
    // riga has already moved past the last class, so riga + 1 leaves one empty row. With three
    // classes on rows 3 to 5, riga is 6 and the total goes on row 7.
    stampaRiga(pagina, riga + 1, campi(riepilogo.totale, separatoreDecimale));

    // The fittings by kind under it: at most the twelve kinds, which still fit the page.
    const std::vector<RigaPezzi> pezzi = riepilogoPezzi(computo);
    if (pezzi.empty())
        return pagina.endDocument();
    // The total sits on riga + 1, so adding 4 leaves two empty rows. In the example above, rows 8
    // and 9 stay empty and the title goes on row 10.
    riga += 4;
    pagina.setPosition(0, yRiga(riga++));
    pagina.printLine("Pezzi speciali");
    // Fittings fill only the kind, pieces, weight and inner insulation columns.
    stampaRiga(pagina, riga++, {"Tipo", "", allineato("Pezzi"), "", allineato("Peso"), allineato("IsoINT"), ""});
    stampaRiga(pagina, riga++, {"", "", "", "", allineato("kg"), allineato("mq"), ""});
    for (const RigaPezzi& tipo : pezzi)
        stampaRiga(pagina, riga++,
                   {tipo.tipo, "", allineato(std::to_string(tipo.pezzi)), "",
                    allineato(fixedForm(tipo.peso, separatoreDecimale)),
                    allineato(fixedForm(tipo.isoInt, separatoreDecimale)), ""});
    return pagina.endDocument();
}

} // namespace quintavo
