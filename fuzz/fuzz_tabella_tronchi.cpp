// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/misure_tronco.h"
#include "formats/tabella_tronchi.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace {

using namespace quintavo;

// A dimension the editors would store as it is.
bool ammessa(const MisuraTronco& misura, const std::optional<double>& valore) {
    if (!valore)
        return false;
    const auto letta = misuraAmmessa(misura, *valore);
    return std::holds_alternative<double>(letta) && std::get<double>(letta) == *valore;
}

bool sezioneValida(const Tronco& t) {
    const bool rettangolare = t.Tipo == "R";
    if (rettangolare ? !ammessa(MisuraLarghezza, t.Larghezza) || !ammessa(MisuraAltezza, t.Altezza) || t.Diametro
                     : t.Tipo != "C" || !ammessa(MisuraDiametro, t.Diametro) || t.Larghezza || t.Altezza)
        return false;
    const std::string montaggio = testo(t.Montaggio);
    return ammessa(MisuraLunghezza, t.Lunghezza) && (montaggio == "F" || montaggio == (rettangolare ? "B" : "N")) &&
           (t.Isolamento == "S" || t.Isolamento == "N") && !t.Spessore && !t.Peso && !t.IsoInt && !t.IsoExt;
}

} // namespace

// Any file gives either an error and no rows, or rows in order, each with a section the editors would accept or a
// reason; the accepted sections copied and pasted back are the same sections.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static auto computo = std::make_unique<Computo>();
    const TabellaTronchi tabella = leggiFileTronchi(std::string_view(reinterpret_cast<const char*>(data), size));
    if (tabella.errore && !tabella.righe.empty())
        std::abort();
    std::vector<int> righe;
    int precedente = 0;
    for (const RigaTabella& riga : tabella.righe) {
        if (riga.riga <= precedente || (riga.tronco ? !sezioneValida(*riga.tronco) : riga.motivo.empty()))
            std::abort();
        precedente = riga.riga;
        if (riga.tronco && righe.size() < MassimoTronchi) {
            righe.push_back(static_cast<int>(righe.size()) + 1);
            computo->Tronchi[righe.back()] = *riga.tronco;
        }
    }
    computo->NumTronchi = static_cast<int>(righe.size());
    const TabellaTronchi incollata = leggiTabellaTronchi(copiaTronchi(*computo, righe));
    if (incollata.errore || incollata.righe.size() != righe.size())
        std::abort();
    for (const RigaTabella& riga : incollata.righe)
        if (riga.tronco != computo->Tronchi[riga.riga])
            std::abort();
    return 0;
}
