#include "document/estimate_file.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

// Any file either fails to open, leaving the estimate alone, or opens; what opened saves and reopens to the
// same bytes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quintavo;
    static auto computo = std::make_unique<Computo>();
    static auto riletto = std::make_unique<Computo>();
    Costanti costanti;
    if (leggiFileComputo(std::string_view(reinterpret_cast<const char*>(data), size), *computo, costanti))
        return 0;
    if (computo->Indice != computo->NumTronchi || computo->NumTronchi < 0 || computo->NumTronchi > MassimoTronchi)
        std::abort();
    const std::string salvato = scriviFileComputo(*computo, costanti);
    Costanti costantiRilette;
    if (leggiFileComputo(salvato, *riletto, costantiRilette) || scriviFileComputo(*riletto, costantiRilette) != salvato)
        std::abort();
    return 0;
}
