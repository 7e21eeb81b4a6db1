// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/file_computo.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

// Any file either fails to open, leaving the estimate alone, or opens; what opened saves and reopens to the
// same bytes, with the same prices, or the default ones when it had none. A text with characters the file
// cannot hold reads back with their stand-ins, which save to the same bytes again.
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
    const Prezzi salvati = prezzi.value_or(Prezzi{});
    const auto [salvato, persi] = scriviFileComputoConPersi(*computo, costanti, salvati);
    Costanti costantiRilette;
    std::optional<Prezzi> prezziRiletti;
    const bool nullaPerso = persi.empty();
    if (leggiFileComputo(salvato, *riletto, costantiRilette, prezziRiletti) || !prezziRiletti ||
        (nullaPerso && *prezziRiletti != salvati) ||
        scriviFileComputo(*riletto, costantiRilette, *prezziRiletti) != salvato)
        std::abort();
    return 0;
}
