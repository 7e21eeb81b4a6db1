// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/tabella_tronchi.h"

#include "common/cp1252.h"
#include "common/numbers.h"
#include "computation/pezzi_speciali.h"
#include "document/genere.h"
#include "document/misure_tronco.h"
#include "document/pezzo.h"
#include "formats/colonne_elenco.h"
#include "formats/colonne_tronchi.h"
#include "formats/delimited_text.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <span>
#include <utility>
#include <variant>

namespace quintavo {

namespace {

using enum ColonnaTronco;

constexpr std::string_view Bom = "\xEF\xBB\xBF";

// In the order they are tried when two split the same line into as many columns.
constexpr std::string_view Separatori = "\t;,";

constexpr std::string_view ColonneRichieste = "Lunghezza e Larghezza e Altezza, o Lunghezza e Diametro";

// A word understood in a cell, by its key, and the code it stands for.
struct Parola {
    std::string_view chiave, codice;
};

constexpr Parola Tipi[] = {{"r", "R"},           {"rett", "R"},  {"rettangolare", "R"}, {"rect", "R"},
                           {"rectangular", "R"}, {"c", "C"},     {"circ", "C"},         {"circolare", "C"},
                           {"tondo", "C"},       {"round", "C"}, {"circular", "C"}};
constexpr Parola MontaggiRettangolari[] = {{"b", "B"}, {"baionetta", "B"}, {"bayonet", "B"},
                                           {"f", "F"}, {"flangia", "F"},   {"flange", "F"}};
constexpr Parola MontaggiCircolari[] = {{"n", "N"}, {"niples", "N"},  {"nipples", "N"}, {"nipple", "N"},
                                        {"f", "F"}, {"flangia", "F"}, {"flange", "F"}};
constexpr Parola Isolamenti[] = {{"s", "S"},    {"si", "S"},    {"yes", "S"},   {"y", "S"}, {"true", "S"},
                                 {"vero", "S"}, {"1", "S"},     {"x", "S"},     {"", "N"},  {"n", "N"},
                                 {"no", "N"},   {"false", "N"}, {"falso", "N"}, {"0", "N"}};

std::optional<std::string> codiceDi(std::span<const Parola> parole, std::string_view cella) {
    const std::string chiave = chiaveTesto(cella);
    const auto parola = std::find_if(parole.begin(), parole.end(), [&](const Parola& p) { return p.chiave == chiave; });
    if (parola == parole.end())
        return std::nullopt;
    return std::string(parola->codice);
}

// The first of the joint words is the one a row without it takes.
struct Forma {
    std::string_view tipo;
    std::span<const Parola> montaggi;
    std::string_view montaggiAmmessi;
};

constexpr Forma Rettangolare{"R", MontaggiRettangolari, "B (baionetta) o F (flangia) per un tronco rettangolare"};
constexpr Forma Circolare{"C", MontaggiCircolari, "N (niples) o F (flangia) per un tronco circolare"};

constexpr std::pair<const MisuraTronco*, std::string_view> Mancanti[] = {{&MisuraLarghezza, "manca la larghezza"},
                                                                         {&MisuraAltezza, "manca l'altezza"},
                                                                         {&MisuraDiametro, "manca il diametro"},
                                                                         {&MisuraLunghezza, "manca la lunghezza"}};

std::string numero(double valore) {
    std::string testo = numberText(valore);
    std::replace(testo.begin(), testo.end(), '.', ',');
    return testo;
}

std::string citato(std::string_view testo) { return "\"" + std::string(testo) + "\""; }

// The reasons of a refused row, every one that applies, so that the user mends the row at once.
class Motivi {
public:
    void aggiungi(std::string_view motivo) {
        testo_ += testo_.empty() ? "" : "; ";
        testo_ += motivo;
    }
    bool vuoti() const { return testo_.empty(); }
    std::string testo() && { return std::move(testo_); }

private:
    std::string testo_;
};

constexpr ColonnaTronco ColonneMisure[] = {Larghezza, Altezza, Diametro, Lunghezza, PezzoSpeciale};

// One row's cells, read by the columns of the header line.
class CelleRiga {
public:
    CelleRiga(const DelimitedRecord& celle, const IntestazioneTronchi& intestazione)
        : celle_(celle), intestazione_(intestazione) {}

    std::string_view operator[](ColonnaTronco colonna) const {
        const auto& posizione = intestazione_.posizione(colonna);
        return posizione && *posizione < celle_.size() ? trimmedCell(celle_[*posizione]) : std::string_view();
    }

    bool vuota() const {
        return std::all_of(celle_.begin(), celle_.end(), [](const std::string& c) { return trimmedCell(c).empty(); });
    }
    // The sums and notes that may follow a table have no dimension, no length and no fitting, though they may have a
    // label in the kind column.
    bool senzaTronco() const {
        return std::all_of(std::begin(ColonneMisure), std::end(ColonneMisure),
                           [this](ColonnaTronco c) { return (*this)[c].empty(); });
    }

    // The grid's own form of a circular section: the word in the width column, the diameter in the height column.
    bool formaGriglia() const { return chiaveTesto((*this)[Larghezza]) == "diametro"; }
    std::string_view diametro() const {
        const std::string_view diametro = (*this)[Diametro];
        return diametro.empty() && formaGriglia() ? (*this)[Altezza] : diametro;
    }

private:
    const DelimitedRecord& celle_;
    const IntestazioneTronchi& intestazione_;
};

const Forma* formaDi(const CelleRiga& celle, Motivi& motivi) {
    if (const std::string_view tipo = celle[Tipo]; !tipo.empty()) {
        const auto codice = codiceDi(Tipi, tipo);
        if (!codice)
            motivi.aggiungi("Tipo " + citato(tipo) + ": R (rettangolare) o C (circolare)");
        return !codice ? nullptr : codice == "R" ? &Rettangolare : &Circolare;
    }
    const bool conDiametro = !celle.diametro().empty();
    const bool conLati = !celle[Larghezza].empty() || !celle[Altezza].empty();
    if (celle.formaGriglia() || (conDiametro && !conLati))
        return &Circolare;
    if (conLati && !conDiametro)
        return &Rettangolare;
    motivi.aggiungi(conDiametro ? "manca il tipo: la riga ha sia larghezza e altezza sia diametro"
                                : "mancano le misure: larghezza e altezza, o diametro");
    return nullptr;
}

// The value stored for a dimension, or nothing once the reason is given: the editors' limits, and the value as it
// reads, so that the user finds the cell.
std::optional<double> misuraDi(const MisuraTronco& misura, std::string_view cella, char decimale, Motivi& motivi) {
    if (cella.empty()) {
        motivi.aggiungi(std::find_if(std::begin(Mancanti), std::end(Mancanti), [&](const auto& m) {
                            return m.first == &misura;
                        })->second);
        return std::nullopt;
    }
    const std::string nome(misura.nome);
    const auto letto = typedNumber(cella, decimale);
    if (!letto) {
        motivi.aggiungi(nome + " " + citato(cella) + ": non è un numero");
        return std::nullopt;
    }
    const auto ammessa = misuraAmmessa(misura, *letto);
    if (const double* valore = std::get_if<double>(&ammessa))
        return *valore;
    // The value read goes between the name and the range of the editors' refusal.
    motivi.aggiungi(nome + " " + numero(*letto) + " " + std::string(misura.unita) +
                    std::get<std::string>(ammessa).substr(nome.size()));
    return std::nullopt;
}

// A note is one line of the grid: a line end or a tab within it becomes a blank.
std::optional<std::string> descrizioneDi(std::string_view cella) {
    std::string riga;
    for (char c : cella) {
        if (c != '\r' && c != '\n' && c != '\t')
            riga += c;
        else if (!riga.ends_with(' '))
            riga += ' ';
    }
    const std::string_view descrizione = trimmedCell(riga);
    if (descrizione.empty())
        return std::nullopt;
    return std::string(descrizione);
}

// One size of a fitting's cell, as testoMisure writes it: "W 500", "θ 90°", "n 4", "liscia", "spostata in altezza",
// "quantità 2". False for what the kind has no field for, or a value that is no number.
bool leggiMisura(Pezzo& pezzo, std::string_view voce, char decimale) {
    const DescrizioneTipo& tipo = descrizione(pezzo.tipo);
    const auto haCampo = [&tipo](Campo campo) { return std::ranges::find(tipo.campi, campo) != tipo.campi.end(); };
    const std::string chiave = chiaveTesto(voce);
    if (haCampo(Campo::Segmenti) && chiave == "liscia") {
        pezzo.segmenti = 0;
        return true;
    }
    for (std::size_t d = 0; d < NomiDirezioni.size(); ++d)
        if (haCampo(Campo::Direzione) &&
            chiave == chiaveTesto((d == 0 ? "" : "spostata ") + std::string(NomiDirezioni[d]))) {
            pezzo.direzione = static_cast<Direzione>(d);
            return true;
        }
    const std::size_t spazio = voce.find(' ');
    if (spazio == std::string_view::npos)
        return false;
    const std::string_view lettera = voce.substr(0, spazio);
    std::string_view valore = trimmedCell(voce.substr(spazio + 1));
    if (valore.ends_with("°"))
        valore.remove_suffix(std::string_view("°").size());
    const auto numero = typedNumber(valore, decimale);
    if (!numero)
        return false;
    const auto intero = [&numero](int& campo) {
        if (*numero != std::trunc(*numero) || std::abs(*numero) > 1e6)
            return false;
        campo = static_cast<int>(*numero);
        return true;
    };
    if (chiaveTesto(lettera) == "quantita")
        return intero(pezzo.quantita);
    for (Campo campo : tipo.campi) {
        const DescrizioneCampo& c = descrizione(campo);
        if (c.lettera != lettera)
            continue;
        if (campo == Campo::Segmenti)
            return intero(pezzo.segmenti);
        if (c.valore == nullptr)
            return false;
        pezzo.*c.valore = *numero;
        return true;
    }
    return false;
}

// A fitting's cell as the copy writes it, "Curva rettangolare: W 500, H 300, Ri 100, θ 90°, a 50": its kind's
// name, then its sizes. A size left out keeps the value a new fitting starts from, which the checks of the editor
// refuse where the fitting needs one.
std::optional<Pezzo> pezzoDaCella(std::string_view cella, char decimale, Motivi& motivi) {
    const std::size_t duePunti = cella.find(':');
    const std::string_view nome = trimmedCell(cella.substr(0, duePunti));
    const auto tipo = std::ranges::find_if(
        TipiPezzo, [chiave = chiaveTesto(nome)](const DescrizioneTipo& t) { return chiaveTesto(t.nome) == chiave; });
    if (tipo == TipiPezzo.end()) {
        motivi.aggiungi("Pezzo speciale " + citato(nome) + ": non è un tipo di pezzo");
        return std::nullopt;
    }
    Pezzo pezzo;
    pezzo.tipo = tipo->tipo;
    bool letto = true;
    std::string_view resto = duePunti == std::string_view::npos ? std::string_view() : cella.substr(duePunti + 1);
    while (!resto.empty()) {
        // A decimal comma is never followed by a blank.
        const std::size_t fine = resto.find(", ");
        const std::string_view voce = trimmedCell(resto.substr(0, fine));
        resto = fine == std::string_view::npos ? std::string_view() : resto.substr(fine + 2);
        if (!voce.empty() && !leggiMisura(pezzo, voce, decimale)) {
            motivi.aggiungi(std::string(tipo->nome) + " " + citato(voce) + ": non è una sua misura");
            letto = false;
        }
    }
    if (!letto)
        return std::nullopt;
    return pezzo;
}

// A fitting's row: its sizes in their own cell, joint and insulation in theirs; the width, height, diameter and
// length cells hold what the program works out from the sizes and are not read.
RigaTabella leggiRigaPezzo(int riga, const CelleRiga& celle, char decimale) {
    Motivi motivi;
    auto pezzo = pezzoDaCella(celle[PezzoSpeciale], decimale, motivi);
    if (pezzo) {
        const Forma& forma = montaggioCircolare(pezzo->tipo) ? Circolare : Rettangolare;
        const std::string_view montaggio = celle[Montaggio];
        const auto codice =
            montaggio.empty() ? std::string(forma.montaggi.front().codice) : codiceDi(forma.montaggi, montaggio);
        if (!codice)
            motivi.aggiungi("Montaggio " + citato(montaggio) + ": " + std::string(forma.montaggiAmmessi));
        pezzo->montaggio = codice.value_or("");
    }
    const auto isolamento = codiceDi(Isolamenti, celle[Isolamento]);
    if (!isolamento)
        motivi.aggiungi("Isolamento " + citato(celle[Isolamento]) + ": S (sì) o N (no)");
    if (pezzo && motivi.vuoti()) {
        pezzo->isolamento = *isolamento;
        if (auto problema = controllaPezzo(*pezzo))
            motivi.aggiungi(problema->messaggio());
    }
    if (!motivi.vuoti())
        return {riga, std::nullopt, std::move(motivi).testo()};
    Tronco tronco;
    impostaPezzo(tronco, *pezzo);
    tronco.Descrizione = descrizioneDi(celle[Descrizione]);
    return {riga, std::move(tronco), {}};
}

// Every field is read, so that a refused row names everything there is to mend in it.
RigaTabella leggiRiga(int riga, const CelleRiga& celle, char decimale) {
    if (!celle[PezzoSpeciale].empty())
        return leggiRigaPezzo(riga, celle, decimale);
    Motivi motivi;
    Tronco tronco;
    const Forma* forma = formaDi(celle, motivi);
    if (forma == &Rettangolare) {
        tronco.Larghezza = misuraDi(MisuraLarghezza, celle[Larghezza], decimale, motivi);
        tronco.Altezza = misuraDi(MisuraAltezza, celle[Altezza], decimale, motivi);
    } else if (forma == &Circolare) {
        tronco.Diametro = misuraDi(MisuraDiametro, celle.diametro(), decimale, motivi);
    }
    tronco.Lunghezza = misuraDi(MisuraLunghezza, celle[Lunghezza], decimale, motivi);
    if (forma) {
        tronco.Tipo = std::string(forma->tipo);
        const std::string_view montaggio = celle[Montaggio];
        tronco.Montaggio =
            montaggio.empty() ? std::string(forma->montaggi.front().codice) : codiceDi(forma->montaggi, montaggio);
        if (!tronco.Montaggio)
            motivi.aggiungi("Montaggio " + citato(montaggio) + ": " + std::string(forma->montaggiAmmessi));
    }
    tronco.Isolamento = codiceDi(Isolamenti, celle[Isolamento]);
    if (!tronco.Isolamento)
        motivi.aggiungi("Isolamento " + citato(celle[Isolamento]) + ": S (sì) o N (no)");
    tronco.Descrizione = descrizioneDi(celle[Descrizione]);

    if (!motivi.vuoti())
        return {riga, std::nullopt, std::move(motivi).testo()};
    const bool negativa = *tronco.Lunghezza < 0;
    const auto letta = typedNumber(celle[Lunghezza], decimale);
    return {riga, tronco, negativa ? std::string(NotaLunghezzaNegativa) : std::string(),
            letta != tronco.Lunghezza ? letta : std::nullopt};
}

char decimaleDi(const std::vector<std::pair<int, CelleRiga>>& righe) {
    std::vector<std::string_view> numeri;
    for (const auto& [riga, celle] : righe)
        for (ColonnaTronco colonna : ColonneMisure)
            numeri.push_back(celle[colonna]);
    return decimalPointOf(numeri);
}

// The first line of the text that names the columns of a section, with the separator that splits it; the lines
// below it may hold any text in their cells, even the names of the columns between other separators.
struct Intestata {
    std::vector<DelimitedRecord> righe;
    std::size_t riga = 0;
    IntestazioneTronchi intestazione;
    char separatore = '\t';
};

// The line that names the most columns, for the user to mend when no line names enough.
struct PiuSimile {
    std::size_t riga = 0;
    IntestazioneTronchi intestazione;
};

std::optional<Intestata> cercaIntestazione(std::string_view testo, PiuSimile& piuSimile) {
    std::optional<Intestata> trovata;
    for (char separatore : Separatori) {
        Intestata candidata{splitDelimited(testo, separatore), 0, {}, separatore};
        for (; candidata.riga < candidata.righe.size(); ++candidata.riga) {
            candidata.intestazione = leggiIntestazione(candidata.righe[candidata.riga]);
            if (candidata.intestazione.riconosciute() > piuSimile.intestazione.riconosciute())
                piuSimile = {candidata.riga, candidata.intestazione};
            if (candidata.intestazione.bastaPerUnTronco())
                break;
        }
        if (candidata.riga < candidata.righe.size() &&
            (!trovata || candidata.riga < trovata->riga ||
             (candidata.riga == trovata->riga &&
              candidata.intestazione.riconosciute() > trovata->intestazione.riconosciute())))
            trovata = std::move(candidata);
    }
    return trovata;
}

std::string senzaIntestazione(std::string_view testo, const PiuSimile& piuSimile) {
    if (testo.find_first_not_of(" \t\r\n") == std::string_view::npos)
        return "Nessuna tabella: il testo è vuoto";
    std::string errore =
        "Nessuna riga d'intestazione con le colonne di un tronco: servono " + std::string(ColonneRichieste);
    if (piuSimile.intestazione.riconosciute() > 0)
        errore +=
            "; la riga " + std::to_string(piuSimile.riga + 1) + " ha solo " + piuSimile.intestazione.nomiRiconosciuti();
    return errore;
}

} // namespace

TabellaTronchi leggiTabellaTronchi(std::string_view testo) {
    TabellaTronchi tabella;
    PiuSimile piuSimile;
    const auto intestata = cercaIntestazione(testo, piuSimile);
    if (!intestata) {
        tabella.errore = senzaIntestazione(testo, piuSimile);
        return tabella;
    }
    tabella.colonneIgnorate = intestata->intestazione.ignorate;
    std::vector<std::pair<int, CelleRiga>> righe;
    for (std::size_t i = intestata->riga + 1; i < intestata->righe.size(); ++i) {
        const DelimitedRecord& record = intestata->righe[i];
        const CelleRiga celle(record, intestata->intestazione);
        if (celle.vuota() && record.size() > 1)
            continue;
        if (celle.vuota() || celle.senzaTronco())
            break;
        righe.emplace_back(static_cast<int>(i - intestata->riga), celle);
    }
    const char decimale = intestata->separatore == ',' ? '.' : decimaleDi(righe);
    for (const auto& [riga, celle] : righe)
        tabella.righe.push_back(leggiRiga(riga, celle, decimale));
    return tabella;
}

TabellaTronchi leggiFileTronchi(std::string_view bytes) {
    if (bytes.starts_with(Bom))
        return leggiTabellaTronchi(bytes.substr(Bom.size()));
    if (isUtf8(bytes))
        return leggiTabellaTronchi(bytes);
    return leggiTabellaTronchi(cp1252ToUtf8(bytes));
}

namespace {

// The grid's captions, so that a copy pastes back.
std::string intestazioneCopia() {
    std::string intestazione;
    for (const IntestazioneColonna& colonna : ColonneElenco)
        intestazione += (intestazione.empty() ? "" : "\t") + std::string(colonna.didascalia);
    return intestazione;
}

std::string numero(const std::optional<double>& valore) { return valore ? numero(*valore) : std::string(); }

void aggiungiRiga(std::string& copia, std::span<const std::string> celle) {
    for (std::size_t i = 0; i < celle.size(); ++i)
        copia += (i == 0 ? "" : "\t") + delimitedCell(celle[i], '\t');
    copia += '\n';
}

} // namespace

std::string copiaTronchi(const Computo& computo, const std::vector<int>& righe) {
    std::vector<int> copiate;
    std::ranges::copy_if(righe, std::back_inserter(copiate), [&](int n) { return n >= 1 && n <= computo.NumTronchi; });
    // A copy of sections alone has no fittings' column.
    const bool conPezzi = std::ranges::any_of(copiate, [&](int n) { return pezzoDi(computo.Tronchi[n]) != nullptr; });
    std::string copia = intestazioneCopia() + (conPezzi ? "\tPezzo speciale\n" : "\n");
    for (int n : copiate) {
        const Tronco& t = computo.Tronchi[n];
        const Pezzo* pezzo = pezzoDi(t);
        std::vector<std::string> celle;
        for (std::size_t colonna = 0; colonna < ColonneElenco.size(); ++colonna) {
            const CellaElenco cella = cellaElenco(n, t, static_cast<ColonnaElenco>(colonna));
            celle.push_back(cella.numerica ? numero(cella.numero) : cella.testo);
        }
        if (conPezzi)
            celle.push_back(pezzo ? std::string(descrizione(pezzo->tipo).nome) + ": " + testoMisure(*pezzo, ",")
                                  : std::string());
        aggiungiRiga(copia, celle);
    }
    return copia;
}

} // namespace quintavo
