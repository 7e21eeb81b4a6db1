// SPDX-License-Identifier: GPL-3.0-or-later
#include "parameters/parameter_file.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

// A parameter file that reads writes back to bytes that read to the same values.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quintavo;
    FileParametri letti;
    if (leggiFileParametri(std::string_view(reinterpret_cast<const char*>(data), size), letti))
        return 0;
    const std::string scritto = scriviFileParametri(letti);
    FileParametri riletti;
    if (leggiFileParametri(scritto, riletti) || scriviFileParametri(riletti) != scritto)
        std::abort();
    return 0;
}
