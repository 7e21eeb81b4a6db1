// SPDX-License-Identifier: GPL-3.0-or-later
#include "computation/estimate_file.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

// Any file either fails to open, leaving the estimate alone, or opens; what opened saves and reopens to the
// same bytes, with the same prices when it had them.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quintavo;
    static auto computo = std::make_unique<Computo>();
    static auto riletto = std::make_unique<Computo>();
    Costanti costanti;
    std::optional<Prezzi> prezzi;
    if (leggiFileComputo(std::string_view(reinterpret_cast<const char*>(data), size), *computo, costanti, prezzi))
        return 0;
    if (computo->Indice != computo->NumTronchi || computo->NumTronchi < 0 || computo->NumTronchi > MassimoTronchi)
        std::abort();
    const auto salva = [](const Computo& c, const Costanti& k, const std::optional<Prezzi>& p) {
        return p ? scriviFileComputo(c, k, *p) : scriviFileComputo(c, k);
    };
    const std::string salvato = salva(*computo, costanti, prezzi);
    Costanti costantiRilette;
    std::optional<Prezzi> prezziRiletti;
    if (leggiFileComputo(salvato, *riletto, costantiRilette, prezziRiletti) || prezziRiletti != prezzi ||
        salva(*riletto, costantiRilette, prezziRiletti) != salvato)
        std::abort();
    return 0;
}
