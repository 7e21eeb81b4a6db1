// SPDX-License-Identifier: GPL-3.0-or-later
#include "computation/pezzi_speciali.h"
#include "computation/sviluppi.h"
#include "fixtures.h"
#include "pezzi_esempio.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <numbers>
#include <string>
#include <vector>

namespace quintavo {
namespace {

using namespace pezzi_esempio;
constexpr double Pi = std::numbers::pi;

struct Caso {
    const char* nome;
    Pezzo pezzo;
    OpzioniSviluppo opzioni;
};

// Every kind at its example's sizes, at the smallest and the largest the checks accept, and where a part meets a
// limit of its shape: a throat of no radius, mitres of 45°, a branch as wide as its duct, four walls instead of two
// halves, a round end wider than the rectangle. A round branch is as long as its saddle is deep at least, as a new
// row must be: a shorter one, read from a file, takes more sheet than the weight counts, as a test below shows.
const std::vector<Caso>& casi() {
    static const std::vector<Caso> tutti = {
        {"rectangular elbow", curvaR, {}},
        {"smallest rectangular elbow",
         cambiato(curvaR, [](Pezzo& p) { p.W = p.H = 1, p.Ri = 0, p.angolo = 1, p.a = 0; }),
         {}},
        {"largest rectangular elbow",
         cambiato(curvaR, [](Pezzo& p) { p.W = p.H = 3000, p.Ri = p.a = 6000, p.angolo = 180; }),
         {}},
        {"elbow with a throat of no radius", cambiato(curvaR, [](Pezzo& p) { p.Ri = 0, p.angolo = 135; }), {}},
        {"elbow of 30° without collars", cambiato(curvaR, [](Pezzo& p) { p.angolo = 30, p.a = 0; }), {}},
        {"mitred elbow", curvaSegmenti, {}},
        {"two segments", cambiato(curvaSegmenti, [](Pezzo& p) { p.D = 2000, p.Rc = 1000, p.segmenti = 2; }), {}},
        {"fifteen segments of 1°",
         cambiato(curvaSegmenti, [](Pezzo& p) { p.D = 1, p.Rc = 0.5, p.segmenti = 15, p.angolo = 1, p.a = 0; }),
         {}},
        {"largest mitred elbow",
         cambiato(curvaSegmenti, [](Pezzo& p) { p.D = 2000, p.Rc = p.a = 6000, p.segmenti = 15, p.angolo = 180; }),
         {}},
        {"mitres of 45° on a throat of no radius",
         cambiato(curvaSegmenti, [](Pezzo& p) { p.Rc = 150, p.segmenti = 3, p.angolo = 180, p.a = 0; }),
         {}},
        {"centred reducer", riduzioneR, {}},
        {"reducer with a flat face", riduzionePiana, {}},
        {"reducer moved across the width",
         cambiato(riduzioneR, [](Pezzo& p) { p.direzione = Direzione::Larghezza; }),
         {}},
        {"largest to smallest, short",
         cambiato(riduzioneR, [](Pezzo& p) { p.W = p.H = 3000, p.w = p.h = 1, p.L = 1; }),
         {}},
        {"smallest to largest, long, without collars",
         cambiato(riduzioneR,
                  [](Pezzo& p) {
                      p.W = p.H = 1, p.w = p.h = 3000, p.L = 6000, p.a = 0, p.direzione = Direzione::Larghezza;
                  }),
         {}},
        {"straight rectangular reducer", cambiato(riduzioneR, [](Pezzo& p) { p.w = p.W, p.h = p.H; }), {}},
        {"round reducer", riduzioneC, {}},
        {"straight round reducer", cambiato(riduzioneC, [](Pezzo& p) { p.d = p.D; }), {}},
        {"smallest to largest round, short", cambiato(riduzioneC, [](Pezzo& p) { p.D = 1, p.d = 2000, p.L = 1; }), {}},
        {"nearly straight round reducer",
         cambiato(riduzioneC, [](Pezzo& p) { p.D = 2000, p.d = 1999.99, p.L = 6000, p.a = 6000; }),
         {}},
        {"round reducer without collars", cambiato(riduzioneC, [](Pezzo& p) { p.a = 0; }), {}},
        {"transition", raccordo, {}},
        {"transition with flanges", raccordoFlange, {}},
        {"transition in two halves", raccordo, {.raccordoInDueMeta = true}},
        {"transition standing on its short side", cambiato(raccordo, [](Pezzo& p) { p.W = 300, p.H = 600; }), {}},
        {"transition to a round wider than the rectangle",
         cambiato(raccordo, [](Pezzo& p) { p.W = 300, p.H = 200, p.d = 1000, p.L = 300; }),
         {}},
        {"largest flat transition", cambiato(raccordo, [](Pezzo& p) { p.W = 3000, p.H = 1, p.d = 1, p.L = 1; }), {}},
        {"smallest rectangle to largest round, long",
         cambiato(raccordo, [](Pezzo& p) { p.W = p.H = 1, p.d = 2000, p.L = 6000, p.a = 0; }),
         {.raccordoInDueMeta = true}},
        {"offset in height", salto, {}},
        {"offset across the width, short",
         cambiato(salto, [](Pezzo& p) { p.direzione = Direzione::Larghezza, p.e = 6000, p.L = 1; }),
         {}},
        {"largest offset", cambiato(salto, [](Pezzo& p) { p.W = p.H = 3000, p.L = p.e = p.a = 6000; }), {}},
        {"rectangular take-off", staccoR, {}},
        {"take-off of four walls as wide as its duct",
         cambiato(staccoR, [](Pezzo& p) { p.W = p.H = p.w = p.h = 3000, p.m = 6000; }),
         {}},
        {"smallest take-off", cambiato(staccoR, [](Pezzo& p) { p.w = p.h = p.m = 1, p.a = 0; }), {}},
        {"round take-off", staccoC, {}},
        {"round take-off as wide as its duct", cambiato(staccoC, [](Pezzo& p) { p.D = p.d = 2000, p.m = 1000; }), {}},
        {"smallest round take-off", cambiato(staccoC, [](Pezzo& p) { p.D = p.d = p.m = 1, p.a = 0; }), {}},
        {"thin round take-off on the largest duct", cambiato(staccoC, [](Pezzo& p) { p.D = 2000, p.d = p.m = 1; }), {}},
        {"rectangular tee", bragaR, {}},
        {"rectangular tee of four walls",
         cambiato(bragaR, [](Pezzo& p) { p.W = p.H = p.w = p.h = 3000, p.L = p.m = 6000; }),
         {}},
        {"smallest rectangular tee",
         cambiato(bragaR, [](Pezzo& p) { p.W = p.H = p.L = p.w = p.h = p.m = 1, p.a = 0; }),
         {}},
        {"round tee", bragaC, {}},
        {"round tee of equal ducts", cambiato(bragaC, [](Pezzo& p) { p.D = p.d = p.L = 2000, p.m = 800; }), {}},
        {"round tee, branch nearly as wide", cambiato(bragaC, [](Pezzo& p) { p.d = 399; }), {}},
        {"smallest round tee", cambiato(bragaC, [](Pezzo& p) { p.D = p.d = p.L = p.m = 1, p.a = 0; }), {}},
        {"rectangular cap", tappoR, {}},
        {"smallest rectangular cap", cambiato(tappoR, [](Pezzo& p) { p.W = p.H = p.s = 1; }), {}},
        {"largest rectangular cap", cambiato(tappoR, [](Pezzo& p) { p.W = p.H = 3000, p.s = 6000; }), {}},
        {"round cap", tappoC, {}},
        {"smallest round cap", cambiato(tappoC, [](Pezzo& p) { p.D = p.s = 1; }), {}},
        {"largest round cap", cambiato(tappoC, [](Pezzo& p) { p.D = 2000, p.s = 6000; }), {}},
    };
    return tutti;
}

double areaNetta(const Sviluppo& s) {
    double somma = 0;
    for (const Parte& parte : s.parti)
        somma += parte.numero * area(parte.contorno);
    return somma;
}

// Two lengths of one stretch, as two parts have it: the chords of an arc against the straight edge it is rolled to.
double tolleranza(double lunghezza) { return std::max(0.1, 0.0005 * lunghezza); }

TEST(Sviluppi, TheCasesAreFittingsTheChecksAcceptOfEveryKind) {
    std::vector<bool> tipi(TipiPezzo.size());
    for (const Caso& k : casi()) {
        EXPECT_EQ(controllaPezzo(k.pezzo), std::nullopt) << k.nome;
        tipi[static_cast<std::size_t>(k.pezzo.tipo)] = true;
    }
    EXPECT_EQ(std::ranges::count(tipi, true), std::ssize(TipiPezzo));
}

// The hole of a tee is not taken off: the weight keeps its sheet.
TEST(Sviluppi, TheNetAreaIsTheOneTheWeightCounts) {
    for (const Caso& k : casi()) {
        const Sviluppo s = sviluppo(k.pezzo, k.opzioni);
        ASSERT_FALSE(s.parti.empty()) << k.nome;
        EXPECT_EQ(s.nonSviluppato, "") << k.nome;
        const double peso = areaLamiera(k.pezzo) * 1e6;
        EXPECT_NEAR(areaNetta(s), peso, 0.001 * peso) << k.nome;
    }
}

// Every joined stretch meets stretches of its name and length, as many on the other side: the pattern folds back
// into the fitting. The stretches at the mouths make up the girths of its mouths.
TEST(Sviluppi, ThePatternFoldsBackIntoItsFitting) {
    for (const Caso& k : casi()) {
        const Sviluppo s = sviluppo(k.pezzo, k.opzioni);
        std::map<std::string, std::vector<double>> giunti;
        double allaBocca = 0;
        for (const Parte& parte : s.parti) {
            for (const Bordo& b : parte.bordi)
                for (int i = 0; i < parte.numero; ++i)
                    giunti[b.nome].push_back(lunghezza(parte, b));
            for (const Bordo& b : parte.bocche)
                allaBocca += parte.numero * lunghezza(parte, b);
        }
        for (const auto& [nome, lunghezze] : giunti) {
            EXPECT_EQ(lunghezze.size() % 2, 0u) << k.nome << ": " << nome;
            for (double l : lunghezze)
                EXPECT_NEAR(l, lunghezze.front(), tolleranza(l)) << k.nome << ": " << nome;
        }
        double giri = 0;
        for (const Bocca& b : bocche(k.pezzo))
            giri += b.perimetro();
        // Save a sharp throat without collars, which has no sheet along the mouths' inner sides.
        if (k.pezzo.tipo == TipoPezzo::CurvaRettangolare && k.pezzo.Ri == 0 && k.pezzo.a == 0)
            giri -= 2 * k.pezzo.H;
        EXPECT_NEAR(allaBocca, giri, tolleranza(giri)) << k.nome;
    }
}

// The stretches the weight's shape is joined along, by kind: a missing join or a mislaid name shows here.
TEST(Sviluppi, EachKindIsJoinedAlongItsSeams) {
    const auto nomi = [](const Pezzo& p) {
        std::vector<std::string> n;
        for (const Parte& parte : sviluppo(p).parti)
            for (const Bordo& b : parte.bordi)
                if (std::ranges::find(n, b.nome) == n.end())
                    n.push_back(b.nome);
        std::ranges::sort(n);
        return n;
    };
    using V = std::vector<std::string>;
    EXPECT_EQ(nomi(curvaR), (V{"Dorso", "Gola"}));
    EXPECT_EQ(nomi(curvaSegmenti), (V{"Cucitura segmento di estremità", "Cucitura segmento intermedio", "Giunto"}));
    EXPECT_EQ(nomi(riduzioneR), (V{"Spigolo inferiore destro", "Spigolo inferiore sinistro", "Spigolo superiore destro",
                                   "Spigolo superiore sinistro"}));
    EXPECT_EQ(nomi(riduzioneC), (V{"Collare bocca 1", "Collare bocca 2", "Cucitura collare bocca 1",
                                   "Cucitura collare bocca 2", "Cucitura cono"}));
    EXPECT_EQ(nomi(raccordo), (V{"Collare rettangolare", "Collare tondo", "Cucitura collare rettangolare",
                                 "Cucitura collare tondo", "Cucitura raccordo"}));
    EXPECT_EQ(nomi(salto), nomi(riduzioneR));
    EXPECT_EQ(nomi(staccoR), (V{"Spigolo stacco"}));
    EXPECT_EQ(nomi(staccoC), (V{"Cucitura stacco"}));
    EXPECT_EQ(nomi(bragaR), (V{"Innesto", "Spigolo condotto", "Spigolo derivazione"}));
    EXPECT_EQ(nomi(cambiato(bragaR, [](Pezzo& p) { p.w = 500, p.h = 600, p.L = 600; })),
              (V{"Innesto faccia", "Innesto fianco", "Spigolo condotto", "Spigolo derivazione"}));
    EXPECT_EQ(nomi(bragaC), (V{"Cucitura condotto", "Cucitura derivazione", "Innesto"}));
    EXPECT_EQ(nomi(tappoR), (V{"Angolo"}));
    EXPECT_EQ(nomi(tappoC), (V{"Cucitura bordo", "Fondo"}));
}

double orientamento(Punto a, Punto b, Punto c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

bool siIncrociano(Punto a, Punto b, Punto c, Punto d) {
    return orientamento(a, b, c) * orientamento(a, b, d) < 0 && orientamento(c, d, a) * orientamento(c, d, b) < 0;
}

// Two edges that cross, or two vertices that are one: either makes a polygon that is not simple.
std::string difetto(const Polilinea& l) {
    const std::size_t n = l.size();
    if (n < 3)
        return "fewer than three vertices";
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = i + 1; j < n; ++j) {
            if (distanza(l[i], l[j]) < 1e-6)
                return "vertices " + std::to_string(i) + " and " + std::to_string(j) + " are one";
            if (j > i + 1 && (i > 0 || j + 1 < n) && siIncrociano(l[i], l[(i + 1) % n], l[j], l[(j + 1) % n]))
                return "edges " + std::to_string(i) + " and " + std::to_string(j) + " cross";
        }
    }
    return "";
}

bool dentro(Punto p, const Polilinea& l) {
    bool d = false;
    for (std::size_t i = 0, j = l.size() - 1; i < l.size(); j = i++)
        if ((l[i].y > p.y) != (l[j].y > p.y) && p.x < l[j].x + (p.y - l[j].y) / (l[i].y - l[j].y) * (l[i].x - l[j].x))
            d = !d;
    return d;
}

// Outside the polygon, or on its edge.
bool fuoriDa(Punto p, const Polilinea& l) {
    for (std::size_t i = 0; i < l.size(); ++i)
        if (distanza(p, l[i], l[(i + 1) % l.size()]) < 1e-6)
            return true;
    return !dentro(p, l);
}

bool incrocia(const Polilinea& a, const Polilinea& b) {
    for (std::size_t i = 0; i < a.size(); ++i)
        for (std::size_t j = 0; j < b.size(); ++j)
            if (siIncrociano(a[i], a[(i + 1) % a.size()], b[j], b[(j + 1) % b.size()]))
                return true;
    return false;
}

// A polygon the nesting and the drawing take as it is: simple, counter-clockwise, its holes clockwise and inside,
// its allowances outside. Usual sizes, where a real fitting's pattern lies flat without overlapping itself.
TEST(Sviluppi, OutlinesAreSimplePolygons) {
    const Pezzo pezzi[] = {
        curvaR,
        cambiato(curvaR, [](Pezzo& p) { p.Ri = 0, p.angolo = 45; }),
        curvaSegmenti,
        cambiato(curvaSegmenti, [](Pezzo& p) { p.Rc = 150, p.segmenti = 3, p.angolo = 180, p.a = 0; }),
        riduzioneR,
        riduzionePiana,
        // A side leaning 56° with collars shorter than the allowance is wide.
        cambiato(riduzioneR, [](Pezzo& p) { p.h = 100, p.L = 100, p.direzione = Direzione::Larghezza, p.a = 5; }),
        riduzioneC,
        cambiato(riduzioneC, [](Pezzo& p) { p.d = 400; }),
        raccordo,
        raccordoFlange,
        salto,
        staccoR,
        staccoC,
        bragaR,
        cambiato(bragaR, [](Pezzo& p) { p.W = 1200, p.H = 800, p.w = 800, p.h = 500; }),
        bragaC,
        cambiato(bragaC, [](Pezzo& p) { p.d = 400; }),
        tappoR,
        tappoC,
    };
    for (const Pezzo& pezzo : pezzi)
        for (const Parte& parte : sviluppo(pezzo).parti) {
            const std::string nome = std::string(descrizione(pezzo.tipo).nome) + ", " + parte.nome;
            const Polilinea& c = parte.contorno;
            EXPECT_EQ(difetto(c), "") << nome;
            EXPECT_GT(area(c), 0) << nome;
            for (const Polilinea& foro : parte.fori) {
                EXPECT_EQ(difetto(foro), "") << nome;
                EXPECT_LT(area(foro), 0) << nome;
                EXPECT_TRUE(std::ranges::all_of(foro, [&](Punto p) { return dentro(p, c); })) << nome;
                EXPECT_FALSE(incrocia(foro, c)) << nome;
            }
            for (const Polilinea& s : parte.sormonti) {
                EXPECT_EQ(difetto(s), "") << nome;
                EXPECT_GT(area(s), 0) << nome;
                EXPECT_FALSE(incrocia(s, c)) << nome;
                EXPECT_TRUE(std::ranges::all_of(s, [&](Punto p) { return fuoriDa(p, c); })) << nome;
            }
            for (const Bordo& b : parte.bordi)
                EXPECT_TRUE(b.primo <= b.ultimo && b.primo < (b.foro < 0 ? c : parte.fori[b.foro]).size()) << nome;
        }
}

// The farthest the true curve strays from any chord of the polyline drawn for it, traced between each chord's ends
// at their angles on the curve. Only the chord's ends are taken from the pattern: where a part lies is its own.
double erroreCorde(const Polilinea& linea, const std::function<double(Punto)>& angolo,
                   const std::function<Punto(double)>& curva) {
    double peggiore = 0, prima = angolo(linea.front());
    for (std::size_t i = 0; i + 1 < linea.size(); ++i) {
        double dopo = angolo(linea[i + 1]);
        dopo += 2 * Pi * std::round((prima - dopo) / (2 * Pi));
        for (int k = 0; k <= 16; ++k)
            peggiore = std::max(peggiore, distanza(curva(prima + (dopo - prima) * k / 16), linea[i], linea[i + 1]));
        prima = dopo;
    }
    return peggiore;
}

// The stretch's vertices in order, the first again at the end of a whole loop.
Polilinea tratto(const Parte& parte, const std::string& nome) {
    const auto b = std::ranges::find(parte.bordi, nome, &Bordo::nome);
    if (b == parte.bordi.end()) {
        ADD_FAILURE() << parte.nome << " has no " << nome;
        return {{}, {}};
    }
    const Polilinea& l = b->foro < 0 ? parte.contorno : parte.fori[b->foro];
    Polilinea t;
    for (std::size_t i = b->primo; i <= b->ultimo; ++i)
        t.push_back(l[i % l.size()]);
    return t;
}

const Parte& parte(const Sviluppo& s, const std::string& nome) {
    static const Parte nessuna;
    const auto p = std::ranges::find(s.parti, nome, &Parte::nome);
    if (p == s.parti.end()) {
        ADD_FAILURE() << "no part " << nome;
        return nessuna;
    }
    return *p;
}

double erroreArco(const Polilinea& arco) {
    const Punto a = arco.front(), b = arco[arco.size() / 2], c = arco.back();
    const double d = 2 * (a.x * (b.y - c.y) + b.x * (c.y - a.y) + c.x * (a.y - b.y));
    const double a2 = a.x * a.x + a.y * a.y, b2 = b.x * b.x + b.y * b.y, c2 = c.x * c.x + c.y * c.y;
    const Punto centro{(a2 * (b.y - c.y) + b2 * (c.y - a.y) + c2 * (a.y - b.y)) / d,
                       (a2 * (c.x - b.x) + b2 * (a.x - c.x) + c2 * (b.x - a.x)) / d};
    const double raggio = distanza(a, centro);
    return erroreCorde(
        arco, [&](Punto p) { return std::atan2(p.y - centro.y, p.x - centro.x); },
        [&](double t) {
            return centro + raggio * Punto{std::cos(t), std::sin(t)};
        });
}

// A side leaning 56°, from 400 to 100 over 100: where it bends into its short collars the allowance's offsets meet
// past the collars' ends. The strip keeps its width along the seam, and stops at the mouths.
TEST(Sviluppi, AnAllowanceStopsAtTheMouths) {
    const Pezzo ripida =
        cambiato(riduzioneR, [](Pezzo& p) { p.h = 100, p.L = 100, p.direzione = Direzione::Larghezza, p.a = 5; });
    const Sviluppo s = sviluppo(ripida);
    const Parte& fianco = parte(s, "Fianco destro");
    ASSERT_EQ(fianco.bocche.size(), 2u);
    ASSERT_EQ(fianco.sormonti.size(), 2u);
    const double falda = std::hypot(150, 100); // the leaning edge between the collars
    for (const Polilinea& striscia : fianco.sormonti) {
        for (const Bordo& b : fianco.bocche) {
            // Each mouth runs along the outline counter-clockwise: the part is on its left.
            const Punto da = fianco.contorno[b.primo], a = fianco.contorno[b.ultimo % fianco.contorno.size()];
            for (Punto p : striscia)
                EXPECT_GE((a.x - da.x) * (p.y - da.y) - (a.y - da.y) * (p.x - da.x), -1e-9);
        }
        EXPECT_GT(area(striscia), Sormonto * falda);
        EXPECT_LT(area(striscia), Sormonto * (falda + 2 * 5 + Sormonto));
    }
}

TEST(Sviluppi, ArcsAreDrawnWithinTheChordError) {
    // The heel of the largest elbow's cheek: as many chords as the error asks, not one more.
    const Pezzo curva = cambiato(curvaR, [](Pezzo& p) { p.W = 3000, p.Ri = 6000, p.angolo = 180, p.a = 0; });
    const Polilinea dorso = tratto(parte(sviluppo(curva), "Guancia"), "Dorso");
    EXPECT_LE(erroreArco(dorso), ErroreCorda);
    EXPECT_EQ(dorso.size() - 1, std::ceil(Pi / (2 * std::acos(1 - ErroreCorda / 9000)))); // 472

    // A cone's outer arc, a cap's bottom.
    const Parte cono = parte(sviluppo(cambiato(riduzioneC, [](Pezzo& p) { p.D = 2000, p.d = 1000; })), "Cono");
    EXPECT_LE(erroreArco(tratto(cono, "Collare bocca 1")), ErroreCorda);
    EXPECT_LE(erroreArco(tratto(parte(sviluppo(tappoC), "Fondo"), "Fondo")), ErroreCorda);

    // A transition's round end is no arc once flat, but it bends less there than the circle does: its chords are
    // the circle's, none longer than a chord that strays ErroreCorda from the circle.
    const Polilinea tondo = tratto(parte(sviluppo(raccordo), "Raccordo"), "Collare tondo");
    const double corda = 2 * std::sqrt(2 * 250 * ErroreCorda - ErroreCorda * ErroreCorda);
    for (std::size_t i = 0; i + 1 < tondo.size(); ++i)
        EXPECT_LE(distanza(tondo[i], tondo[i + 1]), corda) << i;
    // Chords straying e from a circle fall short of its girth by 2π e / 3 in all.
    EXPECT_NEAR(lunghezza(tondo, 0, tondo.size() - 1), Pi * 500, 2 * Pi / 3 * ErroreCorda);
}

// The curves that are not arcs: a mitre's cut at its steepest, 45°, and the saddle of a branch and its hole where
// they bend most, on a duct as wide as the branch or nearly.
TEST(Sviluppi, CutCurvesAreDrawnWithinTheChordError) {
    const Pezzo curva = cambiato(curvaSegmenti, [](Pezzo& p) { p.D = 2000, p.Rc = 1000, p.segmenti = 2; });
    const Polilinea giunto = tratto(parte(sviluppo(curva), "Segmento di estremità"), "Giunto");
    const auto mitra = [](double phi) { return 1000 - 1000 * std::cos(phi); }; // (Rc - r cos φ) tan 45°
    const double base = mitra(giunto.front().x / 1000) - giunto.front().y;
    EXPECT_LE(erroreCorde(
                  giunto, [](Punto p) { return p.x / 1000; },
                  [&](double t) {
                      return Punto{1000 * t, mitra(t) - base};
                  }),
              ErroreCorda);

    for (const double d : {2000.0, 1999.0, 1900.0, 500.0}) {
        const Sviluppo s = sviluppo(cambiato(bragaC, [d](Pezzo& p) { p.D = 2000, p.d = d, p.L = 2000, p.m = 800; }));
        const double R = 1000, r = d / 2;
        const auto altezza = [&](double phi) {
            return std::sqrt(std::max(0.0, R * R - std::pow(r * std::sin(phi), 2)));
        };
        const Polilinea sella = tratto(parte(s, "Derivazione"), "Innesto");
        const double media = altezza(0) - sella.front().y;
        EXPECT_LE(erroreCorde(
                      sella, [&](Punto p) { return p.x / r; },
                      [&](double t) {
                          return Punto{r * t, altezza(t) - media};
                      }),
                  ErroreCorda)
            << d;
        const Polilinea foro = tratto(parte(s, "Condotto"), "Innesto");
        const auto [sinistra, destra] = std::ranges::minmax(foro, {}, &Punto::x);
        const auto [sotto, sopra] = std::ranges::minmax(foro, {}, &Punto::y);
        const Punto centro{(sinistra.x + destra.x) / 2, (sotto.y + sopra.y) / 2};
        EXPECT_LE(
            erroreCorde(
                foro, [&](Punto p) { return std::atan2(R / r * std::sin((p.x - centro.x) / R), (p.y - centro.y) / r); },
                [&](double t) {
                    return centro + Punto{R * std::asin(std::clamp(r / R * std::sin(t), -1.0, 1.0)), r * std::cos(t)};
                }),
            ErroreCorda)
            << d;
    }
}

double quota(const Parte& parte, const std::string& nome) {
    const auto q = std::ranges::find(parte.quote, nome, &Quota::nome);
    EXPECT_NE(q, parte.quote.end()) << parte.nome << ": " << nome;
    return q == parte.quote.end() ? NAN : q->valore;
}

double lunghezzaTratto(const Parte& parte, const std::string& nome) {
    const auto b = std::ranges::find(parte.bordi, nome, &Bordo::nome);
    EXPECT_NE(b, parte.bordi.end()) << parte.nome << ": " << nome;
    return b == parte.bordi.end() ? NAN : lunghezza(parte, *b);
}

// W 500, H 300, Ri 100, 90°, collars of 50.
TEST(Sviluppi, ARectangularElbowByHand) {
    const Sviluppo s = sviluppo(curvaR);
    ASSERT_EQ(s.parti.size(), 3u);
    const Parte &guancia = parte(s, "Guancia"), &gola = parte(s, "Gola"), &dorso = parte(s, "Dorso");
    EXPECT_EQ(guancia.numero, 2);
    EXPECT_EQ(gola.numero, 1);
    // The ring sector π/4 (600² - 100²) = 274 889.4 and the collars 2 · 500 · 50: the chords fall short of the outer
    // arc by less than two thirds of the chord error over its 942.5 mm, and stand out of the inner one a little.
    const double esatta = Pi / 4 * (600 * 600 - 100 * 100) + 2 * 500 * 50;
    EXPECT_LT(area(guancia.contorno), esatta);
    EXPECT_GT(area(guancia.contorno), esatta - 2.0 / 3 * ErroreCorda * 600 * Pi / 2);
    // The strips: 100 · π/2 + 2 · 50 = 257.08 and 600 · π/2 + 100 = 1042.48, both 300 wide, with a 40 mm allowance
    // along each side.
    EXPECT_NEAR(lunghezzaTratto(gola, "Gola"), 257.0796, 1e-4);
    EXPECT_NEAR(lunghezzaTratto(dorso, "Dorso"), 1042.4778, 1e-4);
    EXPECT_NEAR(area(gola.contorno), 257.0796 * 300, 0.1);
    EXPECT_NEAR(area(dorso.contorno), 1042.4778 * 300, 0.1);
    ASSERT_EQ(dorso.sormonti.size(), 2u);
    EXPECT_NEAR(area(dorso.sormonti[0]), 1042.4778 * Sormonto, 0.1);
    EXPECT_TRUE(guancia.sormonti.empty());
    EXPECT_NEAR(lunghezzaTratto(guancia, "Gola"), 257.0796, 0.01);
    EXPECT_NEAR(lunghezzaTratto(guancia, "Dorso"), 1042.4778, 0.1);
}

// Ø300 on an axis of 300, 90° in three segments: each whole one turns 45°, its mitres lean by 22.5°.
TEST(Sviluppi, AMitredElbowByHand) {
    const Sviluppo s = sviluppo(cambiato(curvaSegmenti, [](Pezzo& p) { p.segmenti = 3; }));
    ASSERT_EQ(s.parti.size(), 2u);
    const Parte &estremo = parte(s, "Segmento di estremità"), &intero = parte(s, "Segmento intermedio");
    EXPECT_EQ(estremo.numero, 2);
    EXPECT_EQ(intero.numero, 1);
    const double t = std::tan(Pi / 8);
    EXPECT_NEAR(quota(estremo, "Ordinata 0°"), (300 - 150) * t, 1e-9); // 62.13
    EXPECT_NEAR(quota(estremo, "Ordinata 90°"), 300 * t, 1e-9);        // 124.26
    EXPECT_NEAR(quota(estremo, "Ordinata 180°"), 450 * t, 1e-9);       // 186.40
    EXPECT_NEAR(quota(intero, "Ordinata 0°"), 2 * 150 * t, 1e-9);
    EXPECT_NEAR(quota(intero, "Ordinata 90°"), 2 * 300 * t, 1e-9);
    EXPECT_EQ(estremo.quote.size(), 13u);
    // The whole segment is π · 300 around and 2 · 300 · tan 22.5° long on average; an end one half that and its
    // collar.
    EXPECT_NEAR(area(intero.contorno), Pi * 300 * 2 * 300 * t, 1e-6 * area(intero.contorno));
    EXPECT_NEAR(area(estremo.contorno), Pi * 300 * (300 * t + 50), 1e-6 * area(estremo.contorno));
    EXPECT_NEAR(lunghezzaTratto(estremo, "Cucitura segmento di estremità"), 50 + 150 * t, 1e-9);
}

TEST(Sviluppi, ASmoothElbowIsPressedNotDeveloped) {
    const Sviluppo s = sviluppo(curvaC);
    EXPECT_TRUE(s.parti.empty());
    EXPECT_EQ(s.nonSviluppato, "curva liscia: pezzo stampato");
    EXPECT_EQ(sviluppo(cambiato(curvaR, [](Pezzo& p) { p.W = 0; })).nonSviluppato,
              "Larghezza: deve essere maggiore di 0 mm");
}

// 600 x 400 to 400 x 200, 300 long, moved in height so that its top face is flat: that face is a trapezoid 300 high,
// the bottom one leans on 200 over 300, each side is a trapezoid with its top flush with one end of its base,
// leaning 100 over 300.
TEST(Sviluppi, AReducerByHand) {
    const Sviluppo s = sviluppo(riduzionePiana);
    ASSERT_EQ(s.parti.size(), 4u);
    const Parte &sopra = parte(s, "Faccia superiore"), &sotto = parte(s, "Faccia inferiore");
    const Parte& fianco = parte(s, "Fianco destro");
    EXPECT_NEAR(area(sopra.contorno), 500 * 300 + 50 * 1000, 1e-6);
    EXPECT_NEAR(area(sotto.contorno), 500 * std::hypot(300, 200) + 50 * 1000, 1e-6);
    EXPECT_NEAR(area(fianco.contorno), 300 * std::hypot(300, 100) + 50 * 600, 1e-6);
    EXPECT_EQ(sopra.pieghe.size(), 0u); // its collars run on in its plane
    EXPECT_EQ(sotto.pieghe.size(), 2u);
    // The corner from (300, -200) to (200, 0) at 300: √(100² + 200² + 300²), and the two collars.
    EXPECT_NEAR(lunghezzaTratto(sotto, "Spigolo inferiore destro"), std::sqrt(140000) + 100, 1e-9);
    EXPECT_NEAR(lunghezzaTratto(fianco, "Spigolo inferiore destro"), std::sqrt(140000) + 100, 1e-9);
    EXPECT_EQ(fianco.sormonti.size(), 2u);
    EXPECT_TRUE(sopra.sormonti.empty());

    // An offset of 150 in height: the top and bottom are rectangles 400 x √(400² + 150²), the sides parallelograms.
    const Sviluppo o = sviluppo(salto);
    EXPECT_NEAR(area(parte(o, "Faccia superiore").contorno), 400 * (std::hypot(400, 150) + 100), 1e-6);
    const Polilinea& lato = parte(o, "Fianco sinistro").contorno;
    EXPECT_NEAR(area(lato), 300 * (400 + 100), 1e-6);
    EXPECT_NEAR(lunghezzaTratto(parte(o, "Fianco sinistro"), "Spigolo superiore sinistro"), std::hypot(400, 150) + 100,
                1e-9);
}

// Ø400 to Ø250, 300 long: slant √(300² + 75²) = 309.23, the apex 309.23 · 200 / 75 = 824.62 from the large mouth,
// the sector 2π · 75 / 309.23 = 87.31°.
TEST(Sviluppi, ARoundReducerByHand) {
    const Sviluppo s = sviluppo(riduzioneC);
    ASSERT_EQ(s.parti.size(), 3u);
    const Parte& cono = parte(s, "Cono");
    const double falda = std::hypot(300, 75), raggio = falda * 200 / 75, settore = 2 * Pi * 75 / falda;
    EXPECT_NEAR(quota(cono, "Raggio esterno"), 824.6211, 1e-4);
    EXPECT_NEAR(quota(cono, "Raggio interno"), 824.6211 - 309.2329, 1e-4);
    EXPECT_NEAR(quota(cono, "Corda esterna"), 2 * raggio * std::sin(settore / 2), 1e-9);
    EXPECT_NEAR(settore * 180 / Pi, 87.31, 0.01);
    EXPECT_NEAR(lunghezzaTratto(cono, "Cucitura cono"), falda, 1e-9);
    EXPECT_NEAR(lunghezzaTratto(cono, "Collare bocca 1"), Pi * 400, 0.05);
    EXPECT_NEAR(lunghezzaTratto(parte(s, "Collare bocca 2"), "Collare bocca 2"), Pi * 250, 1e-9);
    EXPECT_EQ(parte(s, "Collare bocca 1").sormonti.size(), 1u);

    const Sviluppo dritto = sviluppo(cambiato(riduzioneC, [](Pezzo& p) { p.d = 400; }));
    ASSERT_EQ(dritto.parti.size(), 1u);
    EXPECT_NEAR(area(parte(dritto, "Virola").contorno), Pi * 400 * 400, 1e-6);
}

// 600 x 300 to Ø500, 400 long: from the corner (300, 150, 0) to the round end's point over the short side
// (250, 0, 400), √(50² + 150² + 400²) = 430.12; to the one over the long side (0, 250, 400),
// √(300² + 100² + 400²) = 509.90. The seam runs up the middle of a short side: √(400² + 50²) = 403.11.
TEST(Sviluppi, ATransitionByHand) {
    const Sviluppo s = sviluppo(raccordo);
    ASSERT_EQ(s.parti.size(), 3u);
    const Parte& corpo = parte(s, "Raccordo");
    EXPECT_NEAR(quota(corpo, "Linea 0°"), std::sqrt(185000), 1e-9);
    EXPECT_NEAR(quota(corpo, "Linea 90°"), std::sqrt(260000), 1e-9);
    EXPECT_EQ(corpo.quote.size(), 7u);
    EXPECT_NEAR(lunghezzaTratto(corpo, "Cucitura raccordo"), std::hypot(400, 50), 1e-9);
    EXPECT_NEAR(lunghezzaTratto(corpo, "Collare rettangolare"), 1800, 1e-9);
    EXPECT_EQ(corpo.pieghe.size(), 8u); // the edges between the triangles and the cones
    EXPECT_EQ(corpo.sormonti.size(), 1u);
    const Parte& collare = parte(s, "Collare rettangolare");
    EXPECT_EQ(collare.pieghe.size(), 4u);
    EXPECT_NEAR(area(collare.contorno), 1800 * 50, 1e-6);
    EXPECT_NEAR(area(parte(s, "Collare tondo").contorno), Pi * 500 * 50, 1e-6);

    // Seamed on both short sides: two equal halves, each with half of each collar.
    const Sviluppo meta = sviluppo(raccordo, {.raccordoInDueMeta = true});
    EXPECT_EQ(parte(meta, "Metà raccordo").numero, 2);
    EXPECT_NEAR(area(parte(meta, "Metà raccordo").contorno), area(corpo.contorno) / 2, 1e-6 * area(corpo.contorno));
    EXPECT_NEAR(lunghezzaTratto(parte(meta, "Collare rettangolare"), "Collare rettangolare"), 900, 1e-9);
    EXPECT_EQ(parte(meta, "Collare rettangolare").pieghe.size(), 2u);
}

// 500 x 400 with a branch 300 x 200, 600 long: each half of the duct is 900 + 40 wide, within one seam, and so is
// each of the branch's. The hole is in the middle of the top face and of the length.
TEST(Sviluppi, ATeeByHand) {
    const Sviluppo s = sviluppo(bragaR);
    ASSERT_EQ(s.parti.size(), 3u);
    const Parte& conForo = parte(s, "Metà condotto con foro");
    EXPECT_EQ(conForo.numero, 1);
    EXPECT_EQ(parte(s, "Metà condotto").numero, 1);
    EXPECT_EQ(parte(s, "Metà derivazione").numero, 2);
    EXPECT_NEAR(area(conForo.contorno), 900 * 700, 1e-6);
    ASSERT_EQ(conForo.fori.size(), 1u);
    EXPECT_EQ(conForo.fori[0], (Polilinea{{100, 450}, {400, 450}, {400, 250}, {100, 250}}));
    EXPECT_NEAR(area(parte(s, "Metà derivazione").contorno), 500 * 200, 1e-6);
    EXPECT_EQ(conForo.pieghe.size(), 1u);

    // Ø400 with Ø250: the hole spans 2 · 200 · asin(125 / 200) of the girth, and its outline is as long as the
    // saddle of the branch.
    const Sviluppo t = sviluppo(bragaC);
    const Polilinea& foro = parte(t, "Condotto").fori.at(0);
    const auto [sinistra, destra] = std::ranges::minmax(foro, {}, &Punto::x);
    EXPECT_NEAR(destra.x - sinistra.x, 400 * std::asin(0.625), 1e-9);
    EXPECT_NEAR(lunghezzaTratto(parte(t, "Condotto"), "Innesto"), lunghezzaTratto(parte(t, "Derivazione"), "Innesto"),
                0.1);
    // The saddle dips from the crown (0°) to the sides (90°) by 200 - √(200² - 125²) = 43.88.
    const Parte& derivazione = parte(t, "Derivazione");
    EXPECT_NEAR(quota(derivazione, "Ordinata 90°") - quota(derivazione, "Ordinata 0°"), 200 - std::sqrt(24375), 1e-9);
}

TEST(Sviluppi, CapsByHand) {
    // 300 x 200 with a skirt of 50, folded down on the four sides; the W sides' skirts close the corners.
    const Sviluppo r = sviluppo(tappoR);
    ASSERT_EQ(r.parti.size(), 1u);
    EXPECT_NEAR(area(r.parti[0].contorno), 300 * 200 + 1000 * 50, 1e-6);
    EXPECT_EQ(r.parti[0].pieghe.size(), 4u);
    EXPECT_EQ(r.parti[0].sormonti.size(), 4u);
    EXPECT_NEAR(area(r.parti[0].sormonti[0]), 50 * Sormonto, 1e-9);

    const Sviluppo c = sviluppo(tappoC);
    EXPECT_NEAR(area(parte(c, "Fondo").contorno), Pi * 200 * 200, 0.0002 * Pi * 200 * 200);
    EXPECT_NEAR(area(parte(c, "Bordo").contorno), Pi * 400 * 50, 1e-6);
}

// A round branch as wide as its duct dips 500 (1 - 2/π) = 181.8 below its crown on average: shorter than that it
// cannot be made, and no new row may be. One read from a file has a pattern of that length at least, more sheet than
// the weight counts.
TEST(Sviluppi, ARoundBranchShorterThanItsSaddleIsDevelopedAsLongAsTheSaddle) {
    const Pezzo corto = cambiato(staccoC, [](Pezzo& p) { p.D = p.d = 1000, p.m = 50; });
    EXPECT_TRUE(controllaPezzo(corto));
    EXPECT_FALSE(controllaForma(corto));
    const Sviluppo s = sviluppo(corto);
    const Parte& stacco = s.parti.at(0);
    EXPECT_NEAR(quota(stacco, "Ordinata 0°"), 0, 1e-9);
    EXPECT_NEAR(area(stacco.contorno), Pi * 1000 * (500 * (1 - 2 / Pi) + 50), 0.0001 * area(stacco.contorno));
    EXPECT_GT(area(stacco.contorno), 2 * areaLamiera(corto) * 1e6);
}

// As the weight of a section counts them: a rectangular one in two halves, past the limit of one seam with two
// allowances each; a round one with nipples longer by a nipple, with flanges by the turn-overs of two rings.
TEST(Sviluppi, AStraightSectionsSheet) {
    const Costanti c = test::costantiEsempio();
    const RegoleLamiera regole(c);
    EXPECT_EQ(spezzoneRettangolare(500, 300, regole), (Spezzone{840, 1500, 2}));
    EXPECT_EQ(spezzoneRettangolare(800, 400, regole), (Spezzone{1280, 1500, 2}));
    const Spezzone niples = spezzoneCircolare(400, false, regole), flange = spezzoneCircolare(400, true, regole);
    EXPECT_NEAR(niples.larghezza, Pi * 400 + 30, 1e-9);
    EXPECT_EQ(niples.lunghezza, 3100); // the 8/10 class's nipple of 100
    EXPECT_NEAR(flange.larghezza, Pi * 400 + 30, 1e-3);
    EXPECT_EQ(flange.lunghezza, 3020);
    EXPECT_EQ(spezzoneCircolare(200, false, regole).lunghezza, 3000); // no nipple length in the 6/10 class
}

} // namespace
} // namespace quintavo
