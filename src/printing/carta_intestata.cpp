// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/carta_intestata.h"

#include "printing/text_wrap.h"

#include <algorithm>
#include <string>
#include <vector>

namespace quintavo {

namespace {

constexpr double SpazioDopoLogo = 300;
constexpr double PuntiNome = 16;
constexpr double PassoNome = 420;
constexpr double PuntiRighe = 9;
constexpr double PassoRighe = 230;
constexpr double SpazioSopraRiga = 150;
constexpr double SpessoreRiga = 20;
constexpr double SpazioSottoRiga = 450;

// The fields that share a line, those set joined by a middle dot: "P.IVA 01234567890 · C.F. 01234567890".
std::string insieme(const std::vector<std::string>& campi) {
    std::string riga;
    for (const std::string& campo : campi)
        if (!campo.empty())
            riga += (riga.empty() ? "" : " \u00b7 ") + campo;
    return riga;
}

std::string conEtichetta(std::string_view etichetta, const std::string& valore) {
    return valore.empty() ? valore : std::string(etichetta) + valore;
}

// The logo fitted into its box, at its top left; the size it took, none when there is no picture to draw.
PictureSize stampaLogo(PageFlow& flow, const std::string& percorso) {
    const auto letta = percorso.empty() ? std::nullopt : flow.surface().pictureSize(percorso);
    if (!letta || letta->width <= 0 || letta->height <= 0)
        return {};
    const double scala = std::min(LarghezzaLogo / letta->width, AltezzaLogo / letta->height);
    const PictureSize logo{letta->width * scala, letta->height * scala};
    flow.surface().drawPicture(percorso, flow.left(), flow.y(), logo.width, logo.height);
    return logo;
}

// Lines of the given size at x, each broken to fit before the right margin; the flow moves below them.
void stampaRighe(PageFlow& flow, double x, double punti, double passo, bool grassetto,
                 const std::vector<std::string>& righe) {
    flow.font(punti, grassetto);
    const TextMeasure misura = [&](std::string_view t) { return flow.surface().textWidth(t); };
    for (const std::string& riga : righe) {
        if (riga.empty())
            continue;
        for (const std::string& parte : wrapText(riga, flow.right() - x, misura)) {
            flow.text(x, parte);
            flow.moveDown(passo);
        }
    }
}

} // namespace

void stampaCartaIntestata(PageFlow& flow, const DatiAzienda& azienda, std::string_view societa) {
    const double alto = flow.y();
    const PictureSize logo = stampaLogo(flow, azienda.Logo);
    const double x = flow.left() + (logo.width > 0 ? logo.width + SpazioDopoLogo : 0);
    stampaRighe(flow, x, PuntiNome, PassoNome, true, {azienda.vuoti() ? std::string(societa) : azienda.Nome});
    stampaRighe(flow, x, PuntiRighe, PassoRighe, false,
                {azienda.Indirizzo1, azienda.Indirizzo2,
                 insieme({conEtichetta("P.IVA ", azienda.PartitaIva), conEtichetta("C.F. ", azienda.CodiceFiscale)}),
                 insieme({conEtichetta("Tel. ", azienda.Telefono), azienda.Email})});

    flow.moveTo(std::max(flow.y(), alto + logo.height) + SpazioSopraRiga);
    flow.surface().drawLine(flow.left(), flow.y(), flow.right(), flow.y(), SpessoreRiga);
    flow.moveDown(SpazioSottoRiga);
}

} // namespace quintavo
