// SPDX-License-Identifier: GPL-3.0-or-later
#include "parameters/prezzi.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

// A price list that reads writes back to bytes that read to the same prices, or to the stand-ins of the
// characters the file cannot hold, and write again to the same bytes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quintavo;
    Prezzi letti;
    if (leggiFilePrezzi(std::string_view(reinterpret_cast<const char*>(data), size), letti))
        return 0;
    const std::string scritto = scriviFilePrezzi(letti);
    Prezzi riletti;
    const bool nullaPerso = caratteriPersiFilePrezzi(letti).empty();
    if (leggiFilePrezzi(scritto, riletti) || (nullaPerso && riletti != letti) || scriviFilePrezzi(riletti) != scritto)
        std::abort();
    return 0;
}
