#include "document/esportazione_csv.h"

#include "common/numbers.h"
#include "computation/riepilogo.h"

#include <charconv>
#include <initializer_list>
#include <optional>
#include <utility>

namespace quintavo {

namespace {

constexpr std::string_view Bom = "\xEF\xBB\xBF";

// One line at a time, its fields joined by semicolons.
class ScrittoreCsv {
public:
    ScrittoreCsv() : bytes_(Bom) {}

    void testo(std::string_view valore) {
        separa();
        bytes_ += '"';
        for (char c : valore) {
            if (c == '"')
                bytes_ += '"';
            bytes_ += c;
        }
        bytes_ += '"';
    }

    void numero(double valore) {
        separa();
        for (char c : numberText(valore))
            bytes_ += c == '.' ? ',' : c;
    }

    // A field of a section, which stays empty when unset.
    void campo(const std::optional<std::string>& valore) {
        if (valore)
            testo(*valore);
        else
            separa();
    }
    void campo(const std::optional<double>& valore) {
        if (valore)
            numero(*valore);
        else
            separa();
    }

    void testi(std::initializer_list<std::string_view> valori) {
        for (std::string_view valore : valori)
            testo(valore);
        fineRiga();
    }

    void fineRiga() {
        bytes_ += "\r\n";
        primoCampo_ = true;
    }

    std::string bytes() && { return std::move(bytes_); }

private:
    void separa() {
        if (!primoCampo_)
            bytes_ += ';';
        primoCampo_ = false;
    }

    std::string bytes_;
    bool primoCampo_ = true;
};

// A thickness label "8/10" as the number of millimetres it names, 0.8: a spreadsheet would read the label itself
// as a date. Any other label stays text.
std::optional<double> millimetri(std::string_view etichetta) {
    int decimi = 0, base = 0;
    const char* fine = etichetta.data() + etichetta.size();
    const auto barra = std::from_chars(etichetta.data(), fine, decimi);
    if (barra.ec != std::errc() || barra.ptr == fine || *barra.ptr != '/')
        return std::nullopt;
    const auto resto = std::from_chars(barra.ptr + 1, fine, base);
    if (resto.ec != std::errc() || resto.ptr != fine || base <= 0)
        return std::nullopt;
    return double(decimi) / base;
}

void spessore(ScrittoreCsv& csv, const std::optional<std::string>& etichetta) {
    const auto mm = etichetta ? millimetri(*etichetta) : std::nullopt;
    if (mm)
        csv.numero(*mm);
    else
        csv.campo(etichetta);
}

void intestazione(ScrittoreCsv& csv, const Computo& computo) {
    for (const auto& [etichetta, valore] : {std::pair<std::string_view, std::string_view>{"Cliente", computo.Cliente},
                                            {"Cantiere", computo.Cantiere},
                                            {"Data", computo.Data}}) {
        csv.testo(etichetta);
        csv.testo(valore);
        csv.fineRiga();
    }
}

// Only the dimensions of the section's own kind: the others may hold leftovers of an earlier section.
void tronchi(ScrittoreCsv& csv, const Computo& computo) {
    csv.testi({"Tronco", "Tipo", "Larghezza (mm)", "Altezza (mm)", "Diametro (mm)", "Lunghezza (m)", "Montaggio",
               "Isolamento", "Spessore (mm)", "Peso (kg)", "IsoINT (mq)", "IsoEXT (mq)"});
    for (int n = 1; n <= computo.NumTronchi; ++n) {
        const Tronco& t = computo.Tronchi[n];
        const bool rettangolare = t.Tipo == "R";
        const bool circolare = t.Tipo == "C";
        csv.numero(n);
        csv.campo(t.Tipo);
        csv.campo(rettangolare ? t.Larghezza : std::nullopt);
        csv.campo(rettangolare ? t.Altezza : std::nullopt);
        csv.campo(circolare ? t.Diametro : std::nullopt);
        csv.campo(t.Lunghezza);
        csv.campo(t.Montaggio);
        csv.campo(t.Isolamento);
        spessore(csv, t.Spessore);
        csv.campo(t.Peso);
        csv.campo(t.IsoInt);
        csv.campo(t.IsoExt);
        csv.fineRiga();
    }
}

// Sums of tenths are written to the tenth, as the sections are: the sum itself may carry a binary remainder
// (49627.3999999999).
void totali(ScrittoreCsv& csv, const Computo& computo) {
    for (const auto& [etichetta, valore] :
         {std::pair<std::string_view, double>{"Totale netto (kg)", roundTenth(computo.Totale)},
          {"Percentuale staffaggio (%)", computo.Percentuale},
          {"Staffaggio (kg)", computo.Staffaggio},
          {"Totale lordo (kg)", roundTenth(computo.TotaleLordo)},
          {"Isolamento interno (mq)", roundTenth(computo.TotaleIsolamento)},
          {"Isolamento esterno (mq)", roundTenth(computo.TotaleIsoExt)}}) {
        csv.testo(etichetta);
        csv.numero(valore);
        csv.fineRiga();
    }
}

void riepilogo(ScrittoreCsv& csv, const Computo& computo) {
    csv.testi({"Riepilogo per spessore"});
    csv.testi({"Spessore (mm)", "Tronchi", "Lunghezza (m)", "Peso (kg)", "IsoINT (mq)", "IsoEXT (mq)"});
    const RiepilogoSpessori spessori = riepilogoSpessori(computo);
    auto scriviRiga = [&csv](const RigaRiepilogo& riga) {
        spessore(csv, riga.spessore);
        csv.numero(riga.tronchi);
        csv.numero(roundTenth(riga.lunghezza));
        csv.numero(roundTenth(riga.peso));
        csv.numero(roundTenth(riga.isoInt));
        csv.numero(roundTenth(riga.isoExt));
        csv.fineRiga();
    };
    for (const RigaRiepilogo& riga : spessori.righe)
        scriviRiga(riga);
    scriviRiga(spessori.totale);
}

} // namespace

std::string esportaCsv(const Computo& computo) {
    ScrittoreCsv csv;
    intestazione(csv, computo);
    csv.fineRiga();
    tronchi(csv, computo);
    csv.fineRiga();
    totali(csv, computo);
    csv.fineRiga();
    riepilogo(csv, computo);
    return std::move(csv).bytes();
}

} // namespace quintavo
