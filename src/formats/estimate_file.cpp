// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/estimate_file.h"

#include "common/decimali.h"
#include "common/files.h"
#include "common/numbers.h"
#include "common/record_format.h"
#include "computation/elabora.h"
#include "parameters/parameter_file.h"
#include "parameters/prezzi.h"

#include <vector>

namespace quintavo {

namespace {

// Sections start at record 8, right after the header records 6 and 7. Section n is record 8 + n −
// 1.
constexpr int PrimoRecordTronchi = 8;

// The field order, with Lunghezza before Diametro, is the file's layout. leggiTronco must read the
// fields in exactly this order.
void scriviTronco(RecordWriter& out, const Tronco& t) {
    out.text(t.Tipo);
    out.number(t.Larghezza);
    out.number(t.Altezza);
    out.number(t.Lunghezza);
    out.number(t.Diametro);
    out.text(t.Montaggio);
    out.text(t.Isolamento);
    out.text(t.Spessore);
    out.number(t.Peso);
    out.number(t.IsoInt);
    out.endRecord();
}

// The caller opens the record with beginRecord before calling this, giving the record number.
void leggiTronco(RecordReader& in, Tronco& t) {
    in.readText(t.Tipo);
    in.readNumber(t.Larghezza);
    in.readNumber(t.Altezza);
    in.readNumber(t.Lunghezza);
    in.readNumber(t.Diametro);
    in.readText(t.Montaggio);
    in.readText(t.Isolamento);
    in.readText(t.Spessore);
    in.readNumber(t.Peso);
    in.readNumber(t.IsoInt);
}

// The records of the estimate, then the prices record.
RecordWriter scrittoComputo(const Computo& computo, const Costanti& costanti, const Prezzi& prezzi) {
    RecordWriter out;
    // The parameter records come first. The header therefore reads as record 6.
    scriviRecordParametri(out, costanti, ricorrentiDi(computo), computo.Percentuale);
    out.text(computo.Data);
    out.text(computo.Cliente);
    out.text(computo.Cantiere);
    out.number(computo.NumTronchi);
    out.number(computo.Totale);
    out.number(computo.TotaleIsolamento);
    out.number(computo.Staffaggio);
    out.number(computo.TotaleLordo);
    out.endRecord();
    out.text(computo.Societa);
    out.endRecord();
    for (int n = 1; n <= computo.NumTronchi; ++n)
        scriviTronco(out, computo.Tronchi[n]);
    scriviRecordPrezzi(out, prezzi);
    return out;
}

} // namespace

std::string scriviFileComputo(const Computo& computo, const Costanti& costanti, const Prezzi& prezzi) {
    // The records are built again on each call; scriviFileComputo and caratteriPersiFileComputo
    // share no writer.
    return scrittoComputo(computo, costanti, prezzi).bytes();
}

std::vector<std::string> caratteriPersiFileComputo(const Computo& computo, const Costanti& costanti,
                                                   const Prezzi& prezzi) {
    return scrittoComputo(computo, costanti, prezzi).lostCharacters();
}

std::optional<Errore> leggiFileComputo(std::string_view bytes, Computo& computo, Costanti& costanti,
                                       std::optional<Prezzi>& prezzi) {
    // Everything is read into local variables. computo, costanti and prezzi are changed only after
    // the whole file has been read without failure, so a bad file leaves them as they were.
    RecordReader in(bytes);
    Costanti costantiLette;
    Ricorrenti ricorrenti;
    double percentuale = 0;
    leggiRecordParametri(in, costantiLette, ricorrenti, percentuale);

    std::string data, cliente, cantiere, societa;
    double numero = 0, totale = 0, totaleIsolamento = 0, staffaggio = 0, totaleLordo = 0;
    in.beginRecord(6);
    in.readText(data);
    in.readText(cliente);
    in.readText(cantiere);
    in.readNumber(numero);
    in.readNumber(totale);
    in.readNumber(totaleIsolamento);
    in.readNumber(staffaggio);
    in.readNumber(totaleLordo);
    in.beginRecord(7);
    in.readText(societa);
    if (in.failed())
        return in.error();
    // The count must be a whole number from 0 to MassimoTronchi. For example, 3.5 fails because
    // roundHalfEven gives 4, and -1 fails the range check.
    if (numero != roundHalfEven(numero) || numero < 0 || numero > MassimoTronchi)
        return Errore{"record 6: il numero dei tronchi (" + numberText(numero) + ") deve essere un intero da 0 a " +
                      std::to_string(MassimoTronchi)};
    const int numTronchi = static_cast<int>(numero);

    // The sections are read into a separate vector so that a failure partway through leaves
    // computo untouched.
    std::vector<Tronco> tronchi(numTronchi);
    for (int n = 0; n < numTronchi; ++n) {
        in.beginRecord(PrimoRecordTronchi + n);
        leggiTronco(in, tronchi[n]);
    }
    // Anything else after the sections is left unread, as it always was.
    std::optional<Prezzi> prezziLetti;
    // The prices record is optional. When it is present it is numbered right after the last
    // section.
    if (recordPrezziSegue(in))
        leggiRecordPrezzi(in, PrimoRecordTronchi + numTronchi, prezziLetti.emplace());
    if (in.failed())
        return in.error();

    costanti = costantiLette;
    impostaRicorrenti(computo, ricorrenti);
    computo.Percentuale = percentuale;
    computo.Data = std::move(data);
    computo.Cliente = std::move(cliente);
    computo.Cantiere = std::move(cantiere);
    computo.NumTronchi = numTronchi;
    computo.Totale = totale;
    computo.TotaleIsolamento = totaleIsolamento;
    computo.Staffaggio = staffaggio;
    computo.TotaleLordo = totaleLordo;
    computo.Societa = std::move(societa);
    // IsoExt is not stored in the file. It is derived again for each section and summed the same
    // way the computation does.
    SommaDecimale isoExt; // as the computation sums it
    for (int n = 1; n <= numTronchi; ++n) {
        Tronco& t = computo.Tronchi[n];
        t = std::move(tronchi[n - 1]);
        derivaIsoExt(t);
        isoExt.aggiungi(valore(t.IsoExt));
    }
    computo.TotaleIsoExt = isoExt.valore();
    computo.Indice = numTronchi;
    // A file without a prices record leaves prezzi empty, replacing any prices held before.
    prezzi = std::move(prezziLetti);
    return std::nullopt;
}

std::optional<Errore> caricaFileComputo(const std::filesystem::path& path, Computo& computo, Costanti& costanti,
                                        std::optional<Prezzi>& prezzi) {
    std::string bytes;
    if (auto errore = leggiFile(path, bytes))
        return errore;
    // The reader's message is wrapped with the file's path. An error from reading the file itself
    // is returned unchanged.
    if (auto errore = leggiFileComputo(bytes, computo, costanti, prezzi))
        return Errore{"Il file " + path.string() + " non è un computo valido (" + errore->messaggio + ")."};
    return std::nullopt;
}

} // namespace quintavo
