// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbook/scrittura_xlsx.h"

#include <algorithm>
#include <array>
#include <clocale>
#include <string_view>
#include <utility>
#include <variant>
#include <xlsxwriter.h>

namespace quintavo {

namespace {

// The look of each Formato, in its order. Number formats take Excel's neutral notation, which the spreadsheet
// shows with the user's separators: € 1.234,56 in Italy.
struct Aspetto {
    // One entry's look: bold or not, font size, number format and heading background.
    bool grassetto;
    double dimensione; // points; 0: the default
    // An Excel number format string; nullptr keeps the cell's general format.
    const char* numero;
    // Gives the grey fill and a thin bottom border, as the headings have.
    bool sfondo;
};

// Indexed by the value of Formato, so the entries must follow the enum's order; the assertion
// below checks only their count, not a reordering.
constexpr std::array<Aspetto, 11> Aspetti = {{
    {false, 0, nullptr, false},                              // Testo
    {true, 13, nullptr, false},                              // Titolo
    {true, 0, nullptr, true},                                // Intestazione
    {true, 0, nullptr, false},                               // Grassetto
    {false, 0, nullptr, false},                              // Numero
    {false, 0, "#,##0.0", false},                            // Decimi
    {false, 0, "#,##0.00", false},                           // Centesimi
    {false, 0, "\"€ \"#,##0.00##;\"-€ \"#,##0.00##", false}, // Prezzo
    {false, 0, "#,##0.00##", false},                         // Listino
    {false, 0, "\"€ \"#,##0.00;\"-€ \"#,##0.00", false},     // Euro
    {true, 0, "\"€ \"#,##0.00;\"-€ \"#,##0.00", false},      // EuroTotale
}};
// Fails to compile when a Formato is added after EuroTotale without an aspect here, since formati_
// is read by that value.
static_assert(Aspetti.size() == static_cast<std::size_t>(Formato::EuroTotale) + 1);

// An RGB colour as 0xRRGGBB, the form libxlsxwriter takes.
constexpr lxw_color_t GrigioIntestazioni = 0xDDE4EE;

struct Motivo {
    lxw_error errore;
    std::string_view testo;
};

// What the user can do about each failure; the others are faults of the program and say their number.
constexpr Motivo Motivi[] = {
    {LXW_ERROR_MEMORY_MALLOC_FAILED, "memoria insufficiente"},
    {LXW_ERROR_CREATING_XLSX_FILE, "non è stato possibile creare il file"},
    {LXW_ERROR_CREATING_TMPFILE, "non è stato possibile creare un file temporaneo"},
    {LXW_ERROR_READING_TMPFILE, "non è stato possibile rileggere un file temporaneo"},
    {LXW_ERROR_ZIP_FILE_OPERATION, "errore durante la scrittura (il disco potrebbe essere pieno)"},
    {LXW_ERROR_ZIP_FILE_ADD, "errore durante la scrittura (il disco potrebbe essere pieno)"},
    {LXW_ERROR_ZIP_CLOSE, "errore durante la scrittura (il disco potrebbe essere pieno)"},
    {LXW_ERROR_MAX_STRING_LENGTH_EXCEEDED, "un testo è troppo lungo per una cella di Excel"},
};

// The first entry with the same code gives the text; any code not listed falls through to the
// internal error with its number.
std::string motivo(lxw_error errore) {
    for (const Motivo& m : Motivi)
        if (m.errore == errore)
            return std::string(m.testo);
    return "errore interno n. " + std::to_string(int(errore)) + " nella scrittura della cartella di lavoro";
}

// libxlsxwriter writes its numbers with printf, which follows the program's locale, and Qt sets the user's: an
// Italian one would write 2,35 where the file wants 2.35. The numbers are written in the C locale, and the
// program's locale is put back after.
class PuntoDecimale {
public:
    // The current name is copied into a string before the switch, since the pointer setlocale
    // returns may be overwritten by the next setlocale call.
    PuntoDecimale() {
        if (const char* attuale = std::setlocale(LC_NUMERIC, nullptr))
            prima_ = attuale;
        std::setlocale(LC_NUMERIC, "C");
    }
    // Puts back the saved locale only when a name was read; otherwise the C locale stays.
    ~PuntoDecimale() {
        if (!prima_.empty())
            std::setlocale(LC_NUMERIC, prima_.c_str());
    }
    // Not copyable: a copy would restore the locale a second time.
    PuntoDecimale(const PuntoDecimale&) = delete;
    PuntoDecimale& operator=(const PuntoDecimale&) = delete;

private:
    std::string prima_;
};

class Scrittore {
public:
    // A bare file name has an empty parent, so temporaries go in "." instead; the folder's text is
    // kept in a member, not a local, so that the buffer given as tmpdir outlives the constructor.
    Scrittore(const std::filesystem::path& file, const CartellaLavoro& cartella) : cartella_(cartella) {
        const std::filesystem::path cartellaFile = file.parent_path().empty() ? "." : file.parent_path();
        temporanei_ = cartellaFile.u8string();
        lxw_workbook_options opzioni{};
        opzioni.tmpdir = reinterpret_cast<char*>(temporanei_.data());
        const std::u8string nome = file.u8string();
        // A null workbook here is reported by scrivi as a memory failure, with nothing written.
        libro_ = workbook_new_opt(reinterpret_cast<const char*>(nome.c_str()), &opzioni);
    }
    // After scrivi the pointer is already null, so the workbook is never closed twice.
    ~Scrittore() {
        // A workbook that failed half-way is still closed, so that its memory and temporary files go.
        if (libro_)
            workbook_close(libro_);
    }
    Scrittore(const Scrittore&) = delete;
    Scrittore& operator=(const Scrittore&) = delete;

    // Properties, formats and sheets must come before workbook_close, which writes the file; the
    // close's own error is reported only when nothing failed before it.
    std::optional<std::string> scrivi() {
        if (!libro_)
            return motivo(LXW_ERROR_MEMORY_MALLOC_FAILED);
        proprieta();
        formati();
        for (const Foglio& foglio : cartella_.fogli)
            scrivi(foglio);
        // std::exchange nulls libro_ before the close, so the destructor does not close it again.
        const lxw_error chiusura = workbook_close(std::exchange(libro_, nullptr));
        if (errore_ == LXW_NO_ERROR)
            errore_ = chiusura;
        if (errore_ != LXW_NO_ERROR)
            return motivo(errore_);
        return std::nullopt;
    }

private:
    // Keeps the first error only; the calls after it go on, and that first failure is the one the
    // user is told.
    void verifica(lxw_error errore) {
        if (errore_ == LXW_NO_ERROR)
            errore_ = errore;
    }

    void proprieta() {
        lxw_doc_properties p{};
        p.title = const_cast<char*>(cartella_.titolo.c_str());
        p.company = const_cast<char*>(cartella_.societa.c_str());
        p.author = const_cast<char*>("Quintavo");
        p.created = static_cast<time_t>(cartella_.creata);
        verifica(workbook_set_properties(libro_, &p));
    }

    // One format per Aspetto, in its order, so formati_[k] is the format of the Formato whose
    // value is k.
    void formati() {
        for (std::size_t k = 0; k < Aspetti.size(); ++k) {
            lxw_format* f = workbook_add_format(libro_);
            if (Aspetti[k].grassetto)
                format_set_bold(f);
            if (Aspetti[k].dimensione > 0)
                format_set_font_size(f, Aspetti[k].dimensione);
            if (Aspetti[k].numero)
                format_set_num_format(f, Aspetti[k].numero);
            if (Aspetti[k].sfondo) {
                format_set_bg_color(f, GrigioIntestazioni);
                format_set_bottom(f, LXW_BORDER_THIN);
            }
            formati_[k] = f;
        }
    }

    void scrivi(const Foglio& foglio) {
        lxw_worksheet* w = workbook_add_worksheet(libro_, foglio.nome.c_str());
        // A sheet the library refuses, as for a name it does not accept, is recorded as a
        // parameter error and its cells are skipped; the other sheets are still written.
        if (!w) {
            verifica(LXW_ERROR_PARAMETER_VALIDATION);
            return;
        }
        for (std::size_t c = 0; c < foglio.larghezze.size(); ++c)
            verifica(worksheet_set_column(w, lxw_col_t(c), lxw_col_t(c), foglio.larghezze[c], nullptr));
        // Freezes the rows above row righeFisse, so the headings stay in view while scrolling.
        if (foglio.righeFisse > 0)
            worksheet_freeze_panes(w, lxw_row_t(foglio.righeFisse), 0);
        if (foglio.orizzontale)
            worksheet_set_landscape(w);
        worksheet_set_paper(w, 9); // A4
        // One page wide and as many pages tall as the rows need.
        worksheet_fit_to_pages(w, 1, 0);
        for (const Cella& cella : foglio.celle) {
            const auto riga = lxw_row_t(cella.riga);
            const auto colonna = lxw_col_t(cella.colonna);
            lxw_format* formato = formati_[static_cast<std::size_t>(cella.formato)];
            // A formula cell must hold its result as a double: std::get throws
            // std::bad_variant_access if it holds text. A cell holding neither text nor a number
            // is skipped.
            if (!cella.formula.empty())
                verifica(worksheet_write_formula_num(w, riga, colonna, cella.formula.c_str(), formato,
                                                     std::get<double>(cella.valore)));
            else if (const auto* testo = std::get_if<std::string>(&cella.valore))
                verifica(worksheet_write_string(w, riga, colonna, testo->c_str(), formato));
            else if (const auto* numero = std::get_if<double>(&cella.valore))
                verifica(worksheet_write_number(w, riga, colonna, *numero, formato));
        }
    }

    const CartellaLavoro& cartella_;
    std::u8string temporanei_;
    lxw_workbook* libro_ = nullptr;
    // Filled by formati(), one pointer for each entry of Aspetti.
    std::array<lxw_format*, Aspetti.size()> formati_{};
    lxw_error errore_ = LXW_NO_ERROR;
};

} // namespace

std::optional<std::string> scriviXlsx(const std::filesystem::path& file, const CartellaLavoro& cartella) {
    // Declared before the Scrittore, so the temporary's destructor, which closes a workbook left
    // open, runs while the C locale still holds, and the program's locale comes back only after
    // all writing.
    const PuntoDecimale punto;
    return Scrittore(file, cartella).scrivi();
}

} // namespace quintavo
