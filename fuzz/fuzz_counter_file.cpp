// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/file_contatore.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

// A counter read from any text writes back to a file that reads as the same counter, and its next number fits.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quintavo;
    const auto contatore = leggiFileContatore(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!contatore)
        return 0;
    if (leggiFileContatore(scriviFileContatore(*contatore)) != contatore || contatore->ultimo > MassimoNumeroPreventivo)
        std::abort();
    return 0;
}
