// SPDX-License-Identifier: GPL-3.0-or-later
#include "computation/pezzi_speciali.h"
#include "computation/sviluppi.h"
#include "core/pezzi_esempio.h"
#include "printing/recording_surface.h"
#include "printing/stampa_sviluppi.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <regex>
#include <string>
#include <vector>

namespace quintavo {
namespace {

using Kind = RecordingSurface::Kind;
using Operation = RecordingSurface::Operation;

constexpr double TwipsAlMm = 1440 / 25.4;

double lunghezzaLinea(const Operation& o) { return std::hypot(o.x2 - o.x, o.y2 - o.y); }

double distanzaDalContorno(Punto p, const Polilinea& contorno) {
    double minima = INFINITY;
    for (std::size_t i = 0; i < contorno.size(); ++i)
        minima = std::min(minima, distanza(p, contorno[i], contorno[(i + 1) % contorno.size()]));
    return minima;
}

// The n-th of the fields a page's title separates with " - ".
std::string campoDelTitolo(const std::string& titolo, int n) {
    std::size_t inizio = 0;
    for (int i = 0; i < n; ++i)
        inizio = titolo.find(" - ", inizio) + 3;
    return titolo.substr(inizio, titolo.find(" - ", inizio) - inizio);
}

// A page of a part as the recording surface saw it: its place among the part's pages, its crosses and the strokes of
// the outline, in twips.
struct PaginaParte {
    std::string parte;
    int colonna = 0, fila = 0;
    std::vector<Punto> croci;
    std::vector<Operation> tratti;
    std::vector<Operation> linee;
};

std::vector<PaginaParte> pagineDelleParti(const RecordingSurface& superficie) {
    std::vector<PaginaParte> pagine(superficie.pages());
    const std::regex foglio(R"(Foglio \d+ di \d+ \(colonna (\d+), fila (\d+) dall'alto\))");
    for (const Operation& o : superficie.texts()) {
        std::smatch trovato;
        if (std::regex_match(o.text, trovato, foglio))
            pagine[o.page - 1].colonna = std::stoi(trovato[1]), pagine[o.page - 1].fila = std::stoi(trovato[2]);
        else if (o.text.starts_with("Riga 1 - ")) // "Riga 1 - Riduzione rettangolare - Faccia superiore - ..."
            pagine[o.page - 1].parte = campoDelTitolo(o.text, 2);
    }
    for (const Operation& o : superficie.operationsOf(Kind::Line))
        pagine[o.page - 1].linee.push_back(o);
    for (PaginaParte& p : pagine) {
        for (const Operation& a : p.linee) {
            // A cross: two thin strokes of 10 mm, across each other at their middles.
            if (a.y == a.y2 && std::abs(lunghezzaLinea(a) - 10 * TwipsAlMm) < 1e-6)
                for (const Operation& b : p.linee)
                    if (b.x == b.x2 && std::abs(lunghezzaLinea(b) - 10 * TwipsAlMm) < 1e-6 &&
                        std::abs((a.x + a.x2) / 2 - b.x) < 1e-6 && std::abs((b.y + b.y2) / 2 - a.y) < 1e-6)
                        p.croci.push_back({b.x, a.y});
            if (a.thickness > 10 && std::min(a.y, a.y2) < superficie.printableHeight() - 2 * 280 + 1e-6)
                p.tratti.push_back(a);
        }
    }
    return pagine;
}

// A fitting's parts each at full size across their pages: every stroke, taken back to the part through the cross at
// the page's top left, lies on the part's outline, and together the pages draw all of it; the crosses of pages side
// by side fall on the same points of the part; every page has its 100 mm bar. The cover lists each part and says
// why a pressed fitting has none; a section has no place in the report.
TEST(StampaSviluppi, EachPartPrintsAtFullSizeAndItsPagesMeetAtTheirCrosses) {
    auto computo = std::make_unique<Computo>();
    impostaPezzo(computo->Tronchi[1], pezzi_esempio::riduzioneR);
    computo->Tronchi[2].Tipo = "R", computo->Tronchi[2].Larghezza = 500, computo->Tronchi[2].Altezza = 300;
    computo->Tronchi[2].Lunghezza = 1, computo->Tronchi[2].Montaggio = "B", computo->Tronchi[2].Isolamento = "N";
    impostaPezzo(computo->Tronchi[3], pezzi_esempio::curvaC);
    computo->NumTronchi = 3;
    RecordingSurface superficie;
    ASSERT_EQ(StampaSviluppi(superficie, *computo, {}, ","), std::nullopt);

    const Sviluppo sviluppo = quintavo::sviluppo(pezzi_esempio::riduzioneR);
    std::vector<std::string> copertina;
    for (const Operation& o : superficie.texts())
        if (o.page == 1)
            copertina.push_back(o.text);
    for (const Parte& parte : sviluppo.parti)
        EXPECT_NE(std::ranges::find(copertina, parte.nome), copertina.end()) << parte.nome;
    EXPECT_NE(std::ranges::find(copertina, "curva liscia: pezzo stampato"), copertina.end());
    EXPECT_EQ(std::ranges::find(copertina, "2"), copertina.end()) << "the section has no line";

    const std::vector<PaginaParte> pagine = pagineDelleParti(superficie);
    for (const Parte& parte : sviluppo.parti) {
        SCOPED_TRACE(parte.nome);
        // The part's extent, its allowances included, as its pages are laid over it.
        double minX = INFINITY, maxY = -INFINITY;
        const auto estendi = [&](const Polilinea& linea) {
            for (const Punto& p : linea)
                minX = std::min(minX, p.x), maxY = std::max(maxY, p.y);
        };
        estendi(parte.contorno);
        for (const Polilinea& striscia : parte.sormonti)
            estendi(striscia);
        std::vector<const PaginaParte*> sue;
        for (const PaginaParte& p : pagine)
            if (p.parte == parte.nome)
                sue.push_back(&p);
        ASSERT_FALSE(sue.empty());
        const double passoX = A4PrintableWidthTwips / TwipsAlMm - SovrapposizioneMm;

        // The strokes back on the part, in its own mm: the page's top left cross is the part's cross (colonna, fila).
        std::vector<Segmento> disegnati;
        for (const PaginaParte* p : sue) {
            ASSERT_FALSE(p->croci.empty());
            const Punto croce = *std::ranges::min_element(p->croci, {}, [](Punto c) { return c.x + c.y; });
            const double passoY = [&] {
                double y = INFINITY;
                for (const Punto& c : p->croci)
                    if (c.y > croce.y + 1)
                        y = std::min(y, c.y - croce.y);
                return y / TwipsAlMm;
            }();
            const Punto suParte{minX + (p->colonna - 1) * passoX + SovrapposizioneMm / 2,
                                maxY - (p->fila - 1) * passoY - SovrapposizioneMm / 2};
            const auto sullaParte = [&](double x, double y) {
                return Punto{suParte.x + (x - croce.x) / TwipsAlMm, suParte.y - (y - croce.y) / TwipsAlMm};
            };
            for (const Operation& t : p->tratti) {
                const Segmento s{sullaParte(t.x, t.y), sullaParte(t.x2, t.y2)};
                EXPECT_LT(distanzaDalContorno(s.da, parte.contorno), 0.01);
                EXPECT_LT(distanzaDalContorno(s.a, parte.contorno), 0.01);
                disegnati.push_back(s);
            }
            // A page's crosses are a page apart across and down, less the overlap.
            for (const Punto& c : p->croci)
                EXPECT_LT(std::fmod(std::abs(c.x - croce.x) / TwipsAlMm + 1e-6, passoX), 1e-3);
        }
        for (std::size_t i = 0; i < parte.contorno.size(); ++i) {
            const Punto a = parte.contorno[i], b = parte.contorno[(i + 1) % parte.contorno.size()];
            for (double t = 0; t <= 1; t += 0.125) {
                const Punto q = a + t * (b - a);
                const bool coperto =
                    std::ranges::any_of(disegnati, [&](const Segmento& s) { return distanza(q, s.da, s.a) < 0.01; });
                EXPECT_TRUE(coperto) << q.x << ", " << q.y;
            }
        }
    }
    // Every page but the cover has its check bar, 100 mm long.
    for (int pagina = 2; pagina <= superficie.pages(); ++pagina)
        EXPECT_TRUE(std::ranges::any_of(pagine[pagina - 1].linee,
                                        [](const Operation& o) {
                                            return o.y == o.y2 &&
                                                   std::abs(lunghezzaLinea(o) - BarraDiControlloMm * TwipsAlMm) < 1e-6;
                                        }))
            << "page " << pagina;
}

} // namespace
} // namespace quintavo
