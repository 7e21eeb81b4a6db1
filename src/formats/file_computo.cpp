// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/file_computo.h"

#include "common/decimali.h"
#include "common/files.h"
#include "common/numbers.h"
#include "common/record_format.h"
#include "computation/elabora.h"
#include "computation/pezzi_speciali.h"
#include "document/genere.h"
#include "formats/record_preventivo.h"
#include "parameters/parameter_file.h"
#include "parameters/prezzi.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

namespace quintavo {

namespace {

// Sections start at record 8, after the header records 6 and 7.
constexpr int PrimoRecordTronchi = 8;

void scriviTronco(RecordWriter& out, const Tronco& t) {
    out.text(t.Tipo);
    out.number(t.Larghezza);
    out.number(t.Altezza);
    out.number(t.Lunghezza);
    out.number(t.Diametro);
    // The joint and the insulation are written through montaggioDi and isolamentoDi rather than
    // the raw fields. leggiPezzo reads them back from this record and moves them into the fitting.
    out.text(montaggioDi(t));
    out.text(isolamentoDi(t));
    out.text(t.Spessore);
    out.number(t.Peso);
    out.number(t.IsoInt);
    out.endRecord();
}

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

// The sections' descriptions, one text for each section, in a record of their own after the prices record: a file
// whose sections have none has no such record and reads as before, and a reader that knows only the sections never
// sees it.
constexpr std::string_view SegnoDescrizioni = "Descrizioni";

// The record is written only if at least one description is not empty. It holds the mark, the
// section count, then one text per section with empty ones included, so each text keeps its
// section's position.
void scriviDescrizioni(RecordWriter& out, const Computo& computo) {
    bool qualcuna = false;
    for (int n = 1; n <= computo.NumTronchi; ++n)
        qualcuna = qualcuna || !testo(computo.Tronchi[n].Descrizione).empty();
    if (!qualcuna)
        return;
    out.text(SegnoDescrizioni);
    out.number(computo.NumTronchi);
    for (int n = 1; n <= computo.NumTronchi; ++n)
        out.text(testo(computo.Tronchi[n].Descrizione));
    out.endRecord();
}

// A following record is recognised by its first field: the mark written as a quoted text followed
// by a comma.
bool recordSegue(const RecordReader& in, std::string_view segno) {
    return in.unread().starts_with("\"" + std::string(segno) + "\",");
}

void leggiDescrizioni(RecordReader& in, int record, std::vector<Tronco>& tronchi) {
    in.beginRecord(record);
    std::string segno;
    double numero = 0;
    in.readText(segno);
    // The reader stops here if the count cannot be read.
    if (!in.readNumber(numero))
        return;
    // The count must equal the number of sections read; otherwise the field is rejected, giving
    // both numbers.
    if (numero != static_cast<double>(tronchi.size())) {
        in.rejectField("atteso il numero dei tronchi, " + std::to_string(tronchi.size()) + ", trovato " +
                       numberText(numero));
        return;
    }
    for (Tronco& tronco : tronchi) {
        std::string descrizione;
        in.readText(descrizione);
        // An empty text leaves the section's description unset rather than setting it to an empty
        // string.
        if (!descrizione.empty())
            tronco.Descrizione = std::move(descrizione);
    }
}

// A fitting's whole shape, in a record of its own after the descriptions, one for each fitting in the order of
// the rows: its row holds its kind's letter, its largest mouth, its axis and its results, so a reader that knows
// only the sections gets the same totals.
constexpr std::string_view SegnoPezzo = "Pezzo";

// These 14 sizes are written and read in this order, followed by the segments, the direction
// letter and the quantity. Changing the order changes the file layout for both scriviPezzi and
// leggiPezzo.
constexpr std::array<double Pezzo::*, 14> MisurePezzo = {&Pezzo::W, &Pezzo::H, &Pezzo::D,  &Pezzo::w,  &Pezzo::h,
                                                         &Pezzo::d, &Pezzo::L, &Pezzo::Ri, &Pezzo::Rc, &Pezzo::angolo,
                                                         &Pezzo::e, &Pezzo::m, &Pezzo::s,  &Pezzo::a};

// Each direction is stored in the file as a one-letter code, and the same table maps the letter
// back when reading.
constexpr std::array<std::pair<Direzione, std::string_view>, 3> Direzioni = {
    {{Direzione::Centrata, "C"}, {Direzione::Altezza, "A"}, {Direzione::Larghezza, "L"}}};

void scriviPezzi(RecordWriter& out, const Computo& computo) {
    for (int n = 1; n <= computo.NumTronchi; ++n) {
        const Pezzo* p = pezzoDi(computo.Tronchi[n]);
        if (!p)
            continue;
        out.text(SegnoPezzo);
        // The row number is counted from 1, so that leggiPezzo can attach the fitting to its
        // section.
        out.number(n);
        for (double Pezzo::*misura : MisurePezzo)
            out.number(p->*misura);
        out.number(p->segmenti);
        out.text(std::ranges::find(Direzioni, p->direzione, &std::pair<Direzione, std::string_view>::first)->second);
        out.number(p->quantita);
        out.endRecord();
    }
}

bool intero(double x) { return x == std::floor(x); }

// The fitting of the row that the record names, which must be a fitting's row after the last one read. The row's
// record holds its joint and insulation, which go to the fitting.
void leggiPezzo(RecordReader& in, int record, std::vector<Tronco>& tronchi, int& ultimaRiga) {
    in.beginRecord(record);
    std::string segno;
    double riga = 0;
    in.readText(segno);
    if (!in.readNumber(riga))
        return;
    // Rows must be whole numbers, rising strictly and within the section count. After row 3, a
    // record naming row 3 or row 2 is rejected, and so is row 0.
    if (!intero(riga) || riga <= ultimaRiga || riga > static_cast<double>(tronchi.size()))
        return static_cast<void>(in.rejectField("atteso il numero di una riga dopo la " + std::to_string(ultimaRiga) +
                                                ", fino a " + std::to_string(tronchi.size()) + ", trovato " +
                                                numberText(riga)));
    ultimaRiga = static_cast<int>(riga);
    // Rows are counted from 1, while the vector is indexed from 0.
    Tronco& t = tronchi[ultimaRiga - 1];
    // The section named must be one whose kind is a fitting; otherwise the field is rejected,
    // quoting the section's type.
    const DescrizioneTipo* tipo = tipoPezzo(t);
    if (!tipo)
        return static_cast<void>(in.rejectField("la riga " + std::to_string(ultimaRiga) +
                                                " non è un pezzo speciale (tipo \"" + testo(t.Tipo) + "\")"));
    // The joint and the insulation come from the section's record, read earlier, and are carried
    // into the fitting.
    Pezzo p{.tipo = tipo->tipo, .montaggio = testo(t.Montaggio), .isolamento = testo(t.Isolamento)};
    for (double Pezzo::*misura : MisurePezzo)
        in.readNumber(p.*misura);
    double segmenti = 0, quantita = 0;
    std::string direzione;
    in.readNumber(segmenti);
    in.readText(direzione);
    // If the last number cannot be read, the reader stops before checking the direction or the
    // counts.
    if (!in.readNumber(quantita))
        return;
    const auto scelta = std::ranges::find(Direzioni, direzione, &std::pair<Direzione, std::string_view>::second);
    if (scelta == Direzioni.end())
        return static_cast<void>(in.rejectField("attesa la direzione C, A o L, trovato \"" + direzione + "\""));
    // The limit of one million keeps the casts to int below within range.
    if (!intero(segmenti) || !intero(quantita) || std::fabs(segmenti) > 1e6 || std::fabs(quantita) > 1e6)
        return static_cast<void>(in.rejectField("segmenti e quantità devono essere numeri interi"));
    p.direzione = scelta->first;
    p.segmenti = static_cast<int>(segmenti);
    p.quantita = static_cast<int>(quantita);
    // A shape that controllaForma objects to is rejected with its message, and the section stays
    // as it was read.
    if (auto problema = controllaForma(p))
        return static_cast<void>(in.rejectField(problema->messaggio()));
    assegnaPezzo(t, std::move(p));
}

// The records of the estimate, then the prices record, the descriptions, the fittings and the quote's data.
RecordWriter scrittoComputo(const Computo& computo, const Costanti& costanti, const Prezzi& prezzi) {
    RecordWriter out;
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
    // The reader looks for these records in this order: prices, descriptions, fittings, then the
    // quote's data.
    scriviDescrizioni(out, computo);
    scriviPezzi(out, computo);
    scriviDatiPreventivo(out, computo.Preventivo);
    return out;
}

} // namespace

std::string scriviFileComputo(const Computo& computo, const Costanti& costanti, const Prezzi& prezzi) {
    return scrittoComputo(computo, costanti, prezzi).bytes();
}

FileComputoScritto scriviFileComputoConPersi(const Computo& computo, const Costanti& costanti, const Prezzi& prezzi) {
    const RecordWriter scritto = scrittoComputo(computo, costanti, prezzi);
    // The bytes and the lost characters both come from a single writer, so the records are built
    // only once.
    return {scritto.bytes(), scritto.lostCharacters()};
}

std::optional<Errore> leggiFileComputo(std::string_view bytes, Computo& computo, Costanti& costanti,
                                       std::optional<Prezzi>& prezzi) {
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
    if (numero != roundHalfEven(numero) || numero < 0 || numero > MassimoTronchi)
        return Errore{"record 6: il numero dei tronchi (" + numberText(numero) + ") deve essere un intero da 0 a " +
                      std::to_string(MassimoTronchi)};
    const int numTronchi = static_cast<int>(numero);

    std::vector<Tronco> tronchi(numTronchi);
    for (int n = 0; n < numTronchi; ++n) {
        in.beginRecord(PrimoRecordTronchi + n);
        leggiTronco(in, tronchi[n]);
    }
    // The records after the sections that the program writes; anything else there is left unread, as it always was.
    int record = PrimoRecordTronchi + numTronchi;
    std::optional<Prezzi> prezziLetti;
    if (recordPrezziSegue(in))
        leggiRecordPrezzi(in, record++, prezziLetti.emplace());
    if (recordSegue(in, SegnoDescrizioni))
        leggiDescrizioni(in, record++, tronchi);
    // Fitting records are read while the next record starts with the Pezzo mark and nothing has
    // failed. ultimaRiga carries the last row read, so the rows must rise.
    for (int ultimaRiga = 0; !in.failed() && recordSegue(in, SegnoPezzo);)
        leggiPezzo(in, record++, tronchi, ultimaRiga);
    DatiPreventivo preventivo;
    if (!in.failed() && datiPreventivoSeguono(in))
        leggiDatiPreventivo(in, record, preventivo);
    if (in.failed())
        return in.error();

    costanti = costantiLette;
    impostaRicorrenti(computo, ricorrenti);
    computo.Percentuale = percentuale;
    computo.Data = std::move(data);
    computo.Cliente = std::move(cliente);
    computo.Cantiere = std::move(cantiere);
    computo.NumTronchi = numTronchi;
    // The totals are sums of tenths; a program that added them as binary fractions stored the remainders too
    // (49627.3999999999), which every report would print.
    computo.Totale = roundTenth(totale);
    computo.TotaleIsolamento = roundTenth(totaleIsolamento);
    computo.Staffaggio = roundTenth(staffaggio);
    computo.TotaleLordo = roundTenth(totaleLordo);
    computo.Societa = std::move(societa);
    SommaDecimale isoExt; // as the computation sums it
    for (int n = 1; n <= numTronchi; ++n) {
        Tronco& t = computo.Tronchi[n];
        t = std::move(tronchi[n - 1]);
        derivaIsoExt(t);
        isoExt.aggiungi(valore(t.IsoExt));
    }
    computo.TotaleIsoExt = isoExt.valore();
    computo.Indice = numTronchi;
    // A file without quote data leaves a default DatiPreventivo, replacing whatever the estimate
    // held before.
    computo.Preventivo = std::move(preventivo);
    prezzi = std::move(prezziLetti);
    return std::nullopt;
}

std::optional<Errore> caricaFileComputo(const std::filesystem::path& path, Computo& computo, Costanti& costanti,
                                        std::optional<Prezzi>& prezzi) {
    std::string bytes;
    if (auto errore = leggiFile(path, bytes))
        return errore;
    if (auto errore = leggiFileComputo(bytes, computo, costanti, prezzi))
        return Errore{"Il file " + path.string() + " non è un computo valido (" + errore->messaggio + ")."};
    return std::nullopt;
}

} // namespace quintavo
