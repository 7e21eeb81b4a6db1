// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/stampa_parametri.h"

#include "common/files.h"
#include "common/numbers.h"
#include "parameters/parameter_file.h"
#include "printing/report_texts.h"

#include <array>
#include <string>

namespace quintavo {

namespace {

// One printed line: the label, then a Costanti member reached through a pointer-to-member, then
// the unit. A single loop can print every field this way, whichever parameter set is passed.
struct RigaParametro {
    std::string_view etichetta; // 30 characters, so that the values line up
    // Read as costanti.*campo, so the same table serves both the parameters in force and the
    // factory set.
    double Costanti::*campo;
    std::string_view unita;
};

// The 44 lines in print order. The circular group reuses the rectangular threshold labels for its diameters.
constexpr std::array<RigaParametro, 44> RigheParametri = {{
    {" Spessore  6/10 fino a:       ", &Costanti::Parametro1, " mm."},
    {" Spessore  8/10 fino a:       ", &Costanti::Parametro2, " mm."},
    {" Spessore 10/10 fino a:       ", &Costanti::Parametro3, " mm."},
    {" Spessore 12/10 fino a:       ", &Costanti::Parametro4, " mm."},
    {" Spessore 15/10 fino a:       ", &Costanti::Parametro5, " mm."},
    {" Spessore 20/10 fino a:       ", &Costanti::Parametro6, " mm."},
    {" Distanza del montaggio:      ", &Costanti::ParametroLunghezza, " m."},
    {" Flangia 20 mm fino a:        ", &Costanti::Flangia20, " mm."},

    {" Spessore  6/10 fino a:       ", &Costanti::ParametroC1, " mm."},
    {" Spessore  8/10 fino a:       ", &Costanti::ParametroC2, " mm."},
    {" Spessore 10/10 fino a:       ", &Costanti::ParametroC3, " mm."},
    {" Spessore 12/10 fino a:       ", &Costanti::ParametroC4, " mm."},
    {" Spessore 15/10 fino a:       ", &Costanti::ParametroC5, " mm."},
    {" Spessore 20/10 fino a:       ", &Costanti::ParametroC6, " mm."},
    {" Lunghezza Niples  6/10:      ", &Costanti::Niples1, " mm."},
    {" Lunghezza Niples  8/10:      ", &Costanti::Niples2, " mm."},
    {" Lunghezza Niples 10/10:      ", &Costanti::Niples3, " mm."},
    {" Lunghezza Niples 12/10:      ", &Costanti::Niples4, " mm."},
    {" Lunghezza Niples 15/10:      ", &Costanti::Niples5, " mm."},
    {" Lunghezza Niples 20/10:      ", &Costanti::Niples6, " mm."},
    {" Spessore Flangia  6/10:      ", &Costanti::SFlangia1, " mm."},
    {" Spessore Flangia  8/10:      ", &Costanti::SFlangia2, " mm."},
    {" Spessore Flangia 10/10:      ", &Costanti::SFlangia3, " mm."},
    {" Spessore Flangia 12/10:      ", &Costanti::SFlangia4, " mm."},
    {" Spessore Flangia 15/10:      ", &Costanti::SFlangia5, " mm."},
    {" Spessore Flangia 20/10:      ", &Costanti::SFlangia6, " mm."},
    {" Larghezza Flangia  6/10:     ", &Costanti::LFlangia1, " mm."},
    {" Larghezza Flangia  8/10:     ", &Costanti::LFlangia2, " mm."},
    {" Larghezza Flangia 10/10:     ", &Costanti::LFlangia3, " mm."},
    {" Larghezza Flangia 12/10:     ", &Costanti::LFlangia4, " mm."},
    {" Larghezza Flangia 15/10:     ", &Costanti::LFlangia5, " mm."},
    {" Larghezza Flangia 20/10:     ", &Costanti::LFlangia6, " mm."},
    {" Distanza del montaggio:      ", &Costanti::ParametroLunghezzaC, " m."},

    {" Peso lamiera  6/10:          ", &Costanti::Peso6, " kg/mq."},
    {" Peso lamiera  8/10:          ", &Costanti::Peso8, " kg/mq."},
    {" Peso lamiera 10/10:          ", &Costanti::Peso10, " kg/mq."},
    {" Peso lamiera 12/10:          ", &Costanti::Peso12, " kg/mq."},
    {" Peso lamiera 15/10:          ", &Costanti::Peso15, " kg/mq."},
    {" Peso lamiera 20/10:          ", &Costanti::Peso20, " kg/mq."},
    {" Peso baionetta:              ", &Costanti::PesoBaionetta, " kg/m."},
    {" Peso flangia 20 mm:          ", &Costanti::PesoFlangia20, " kg/m."},
    {" Peso flangia 30 mm:          ", &Costanti::PesoFlangia30, " kg/m."},
    {" Peso 4 bulloni + 8 angoli:   ", &Costanti::PesoBulloni, " kg/8angoli."},
    {" Peso ferro:                  ", &Costanti::PesoFerro, " kg/dmc."},
}};

// Each group's heading and how many of the lines above it takes, in order.
struct GruppoParametri {
    std::string_view intestazione;
    // How many consecutive entries of RigheParametri this group prints. The groups take the table
    // front to back in this order.
    std::size_t righe;
};

constexpr std::array<GruppoParametri, 3> Gruppi = {{
    {"Parametri RETTANGOLARI:", 8},
    {"Parametri CIRCOLARI:", 25},
    {"Parametri PESI:", 11},
}};
// Keeps the counts and the table in step: 8 + 25 + 11 must equal 44. A line added to the table
// without raising a count fails to compile, instead of going unprinted.
static_assert(Gruppi[0].righe + Gruppi[1].righe + Gruppi[2].righe == RigheParametri.size());

// Prints nothing when quante is zero or negative.
void stampaRigheVuote(PageSurface& pagina, int quante) {
    for (int i = 0; i < quante; ++i)
        pagina.printLine("");
}

// The title and the maker's line, preceded by an empty line.
void stampaTitolo(PageSurface& pagina, const DatiAzienda& azienda) {
    // A listing in text flow whose values follow 30-character labels lines up only in a fixed-pitch font, so
    // these reports choose one instead of taking whatever font the printer holds.
    pagina.setFontName("Courier New");
    pagina.setFontSize(10);
    stampaRigheVuote(pagina, 1);
    // The indents are counted in spaces, which place the text predictably only because the font
    // set above is fixed-pitch.
    pagina.printLine(std::string(24, ' ') + std::string(TitoloStampa) + std::string(4, ' '));
    pagina.printLine(std::string(23, ' ') + rigaProduttore(azienda));
}

void stampaGruppi(PageSurface& pagina, const Costanti& costanti) {
    // One iterator runs through the whole table across every group. Each group advances it by its
    // own count, so Gruppi must follow the table's order.
    auto riga = RigheParametri.begin();
    for (const GruppoParametri& gruppo : Gruppi) {
        // An empty line before every heading but the first. The iterator still stands at begin()
        // only before the first group; before the second it stands at entry 8.
        if (riga != RigheParametri.begin())
            stampaRigheVuote(pagina, 1);
        pagina.printLine(gruppo.intestazione);
        // fine is fixed before the loop, so exactly gruppo.righe entries are printed; for the
        // circular group these are entries 8 to 32.
        for (const auto fine = riga + gruppo.righe; riga != fine; ++riga)
            pagina.printLine(std::string(riga->etichetta) + strForm(costanti.*riga->campo) + std::string(riga->unita));
    }
}

std::optional<Errore> leggiParametriStandard(const std::filesystem::path& file, Costanti& costanti) {
    std::string bytes;
    // A file that cannot be read stops here, before anything is printed, and the reader's message
    // is appended to the report's own.
    if (auto errore = leggiFile(file, bytes))
        return Errore{"Impossibile stampare i parametri STANDARD. " + errore->messaggio};
    // Only the four parameter records and the defaults record: whatever follows them is not needed.
    RecordReader in(bytes);
    // Filled by the reader alongside the parameters and then discarded; only costanti is kept.
    Ricorrenti ricorrenti;
    double percentuale = 0;
    // The message names the file and adds the reader's own error text.
    if (!leggiRecordParametri(in, costanti, ricorrenti, percentuale))
        return Errore{"Impossibile stampare i parametri STANDARD. Il file " + file.string() + " non è valido (" +
                      in.error()->messaggio + ")."};
    // costanti now holds the values from the file; the caller's parameters in force are a separate
    // object.
    return std::nullopt;
}

} // namespace

std::optional<Errore> StampaParametriCorrenti(PageSurface& pagina, const Costanti& costanti, const Computo& computo,
                                              const DatiAzienda& azienda) {
    // The font is set before any line, so every later line of the listing is printed in it.
    stampaTitolo(pagina, azienda);
    stampaRigheVuote(pagina, 2);
    // Client and site come straight from the estimate; an empty one prints the label alone.
    pagina.printLine("Per conto della ditta " + computo.Cliente);
    pagina.printLine("nel cantiere di " + computo.Cantiere);
    stampaRigheVuote(pagina, 2);
    pagina.printLine("S t a m p a   P a r a m e t r i   C o r r e n t i :");
    stampaRigheVuote(pagina, 1);
    stampaGruppi(pagina, costanti);
    stampaRigheVuote(pagina, 4);
    // The listing counts no pages: its page line always names page 1.
    pagina.printLine(std::string(69, ' ') + "Pagina " + strForm(1));
    // Date and file name follow the page line as the last two lines.
    pagina.printLine("li " + computo.Data + "      File: " + computo.NomeFile);
    // The surface's end result becomes the report's result.
    return pagina.endDocument();
}

std::optional<Errore> StampaParametriStandard(PageSurface& pagina, const std::filesystem::path& cartellaProgramma,
                                              const Computo& computo, const DatiAzienda& azienda) {
    // Filled from the file on disk, not from the parameters in force.
    Costanti fabbrica;
    // The read comes before stampaTitolo, so a missing or bad file leaves the surface untouched.
    if (auto errore = leggiParametriStandard(cartellaProgramma / NomeFileRipristino, fabbrica))
        return errore;
    stampaTitolo(pagina, azienda);
    stampaRigheVuote(pagina, 4);
    pagina.printLine("S t a m p a   P a r a m e t r i   S T A N D A R D :");
    stampaRigheVuote(pagina, 1);
    stampaGruppi(pagina, fabbrica);
    // Five empty lines stand in place of the four empty lines and the page line that the listing
    // in force prints before its date.
    stampaRigheVuote(pagina, 5);
    pagina.printLine("li " + computo.Data);
    return pagina.endDocument();
}

} // namespace quintavo
