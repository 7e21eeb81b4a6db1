// SPDX-License-Identifier: GPL-3.0-or-later
#include "parameters/prezzi.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

// A price list that reads writes back to bytes that read to the same prices.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quintavo;
    Prezzi letti;
    if (leggiFilePrezzi(std::string_view(reinterpret_cast<const char*>(data), size), letti))
        return 0;
    const std::string scritto = scriviFilePrezzi(letti);
    Prezzi riletti;
    if (leggiFilePrezzi(scritto, riletti) || riletti != letti || scriviFilePrezzi(riletti) != scritto)
        std::abort();
    return 0;
}
