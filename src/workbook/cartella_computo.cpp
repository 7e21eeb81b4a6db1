// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbook/cartella_computo.h"

#include "workbook/foglio_preventivo.h"
#include "workbook/foglio_riepilogo.h"
#include "workbook/foglio_tronchi.h"
#include "workbook/scrittura_xlsx.h"

#include <charconv>
#include <chrono>

namespace quintavo {

namespace {

// Midnight of a date "dd/mm/yyyy" in seconds from 1970, UTC; any other text, or a date before 1970, gives the
// first of January 2000, so that the file is the same whatever the day it is written.
std::int64_t istante(std::string_view data) {
    using namespace std::chrono;
    // Midnight of 1 January 2000, UTC, in seconds: the fallback for any date that cannot be read
    // or is out of range.
    constexpr std::int64_t Duemila = 946684800;
    int giorno = 0, mese = 0, anno = 0;
    const char* fine = data.data() + data.size();
    // Reads one number at da and returns where the next one starts. Day and month must be followed
    // by '/', which is skipped, and the year must end the text. Anything else gives nullptr, which
    // the later reads pass on without parsing. "5/3/2024" reads 5, 3 and 2024; "5/3/2024 " fails
    // on the trailing space.
    const auto leggi = [&](const char* da, int& valore, bool ultimo) -> const char* {
        const auto letto = std::from_chars(da, fine, valore);
        if (letto.ec != std::errc() || (ultimo ? letto.ptr != fine : letto.ptr == fine || *letto.ptr != '/'))
            return nullptr;
        return ultimo ? letto.ptr : letto.ptr + 1;
    };
    const char* p = leggi(data.data(), giorno, false);
    p = p ? leggi(p, mese, false) : nullptr;
    p = p ? leggi(p, anno, true) : nullptr;
    // ok() rejects a day or month out of range, such as 31/02; !p catches a failed read even where
    // the partial values would pass.
    const year_month_day ymd{year{anno}, month{unsigned(mese)}, day{unsigned(giorno)}};
    if (!p || !ymd.ok() || anno < 1970 || anno > 2999)
        return Duemila;
    // Whole days since 1970 times 86400: 02/01/1970 gives 86400.
    return std::int64_t(sys_days(ymd).time_since_epoch().count()) * 86400;
}

} // namespace

CartellaLavoro cartellaDelComputo(const Computo& computo, const Prezzi& prezzi) {
    CartellaLavoro cartella;
    const Riepilogo riepilogo = foglioRiepilogo(computo);
    // The summary is built first and kept because the quote's formulas point at the rows it
    // records. The sheets go in the order Tronchi, Riepilogo, Preventivo.
    cartella.fogli = {foglioTronchi(computo), riepilogo.foglio, foglioPreventivo(computo, prezzi, riepilogo)};
    cartella.titolo = computo.Cliente.empty() ? "Computo" : "Computo " + computo.Cliente;
    if (!computo.Cantiere.empty())
        cartella.titolo += " \u2013 " + computo.Cantiere;
    cartella.societa = computo.Societa;
    // The quote's own date wins; the estimate's date is used only when the quote has none.
    const std::string& data = computo.Preventivo.Data.empty() ? computo.Data : computo.Preventivo.Data;
    cartella.creata = istante(data);
    return cartella;
}

std::optional<std::string> scriviCartellaLavoro(const std::filesystem::path& file, const Computo& computo,
                                                const Prezzi& prezzi) {
    return scriviXlsx(file, cartellaDelComputo(computo, prezzi));
}

} // namespace quintavo
