// SPDX-License-Identifier: GPL-3.0-or-later
#include "computation/sviluppi.h"

#include "computation/pezzi_speciali.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <numbers>
#include <utility>

namespace quintavo {

namespace {

constexpr double Pi = std::numbers::pi;

// The widest step along a curve, as an angle of its circle: a polygon of such steps falls short of its circle by
// less than 0.02 % of the area, so that a small part keeps the area the weight counts.
constexpr double PassoMassimo = Pi / 96; // 1.875°

// How far a sampled curve may stray from a chord at the chord's middle: a little less than the error, for the
// chords across a sharp bend, which stray a little farther elsewhere.
constexpr double ScartoMedio = 0.8 * ErroreCorda;

// Vertices closer than this are one: a collar of 0, a throat of radius 0, a generator of no length.
constexpr double Coincidenza = 1e-9;

// More halvings of a step than any curve of a fitting needs.
constexpr int MassimiDimezzamenti = 20;

// A round part's seam allowance: the 30 mm of girth the weight adds to a round duct.
constexpr double SormontoTondo = SormontoNiples * 1000;

double radianti(double gradi) { return gradi * Pi / 180; }

Punto versore(double angolo) { return {std::cos(angolo), std::sin(angolo)}; }

void aggiungi(Polilinea& linea, Punto p) {
    if (linea.empty() || distanza(linea.back(), p) > Coincidenza)
        linea.push_back(p);
}

// How many equal chords an arc of the given radius and angle takes.
int passi(double raggio, double angolo) {
    double passo = PassoMassimo;
    if (raggio > ErroreCorda / 2)
        passo = std::min(passo, 2 * std::acos(1 - ErroreCorda / raggio));
    return std::max(1, static_cast<int>(std::ceil(angolo / passo)));
}

template <class Curva>
void dimezza(const Curva& curva, double ta, Punto a, double tb, Punto b, int profondita, Polilinea& linea) {
    const double tm = (ta + tb) / 2;
    const Punto m = curva(tm);
    if (profondita > 0 && distanza(m, a, b) > ScartoMedio) {
        dimezza(curva, ta, a, tm, m, profondita - 1, linea);
        dimezza(curva, tm, m, tb, b, profondita - 1, linea);
    } else {
        linea.push_back(b);
    }
}

// The points of a plane curve from t0 to t1: at least one every passo of t, and each chord halved while the curve
// strays from its middle by more than ScartoMedio. For the curves that are not arcs of a circle: a mitre's cut, a
// saddle and its hole.
template <class Curva> Polilinea campiona(const Curva& curva, double t0, double t1, double passo) {
    const int n = std::max(1, static_cast<int>(std::ceil((t1 - t0) / passo)));
    Polilinea linea{curva(t0)};
    for (int k = 1; k <= n; ++k) {
        const double ta = t0 + (t1 - t0) * (k - 1) / n, tb = t0 + (t1 - t0) * k / n;
        dimezza(curva, ta, linea.back(), tb, curva(tb), MassimiDimezzamenti, linea);
    }
    return linea;
}

// The part of a polygon where (q - p)·d is not negative: on one side of the line through p square to d.
Polilinea taglia(const Polilinea& poligono, Punto p, Punto d) {
    const auto lato = [&](Punto q) { return (q.x - p.x) * d.x + (q.y - p.y) * d.y; };
    Polilinea parte;
    for (std::size_t i = 0; i < poligono.size(); ++i) {
        const Punto a = poligono[i], b = poligono[(i + 1) % poligono.size()];
        const double la = lato(a), lb = lato(b);
        if (la >= 0)
            aggiungi(parte, a);
        if ((la < 0) != (lb < 0))
            aggiungi(parte, a + (la / (la - lb)) * (b - a));
    }
    if (parte.size() > 1 && distanza(parte.back(), parte.front()) <= Coincidenza)
        parte.pop_back();
    return parte;
}

// The allowance strip of the given width outside the outline along its stretch primo to ultimo: the offset of the
// stretch, mitred at its bends, then the stretch back, cut square to the stretch at its two ends. A bend into the
// part after a short edge (a collar's side, on a leaning face) takes the offsets past the end: the cut keeps the
// strip within its seam. For a stretch that turns less than a right angle, as a seam does.
Polilinea striscia(const Polilinea& contorno, std::size_t primo, std::size_t ultimo, double larghezza) {
    const std::size_t lati = ultimo - primo;
    const auto vertice = [&](std::size_t i) { return contorno[(primo + i) % contorno.size()]; };
    std::vector<Punto> normali(lati);
    for (std::size_t i = 0; i < lati; ++i) {
        const Punto d = vertice(i + 1) - vertice(i);
        normali[i] = (1 / std::hypot(d.x, d.y)) * Punto{d.y, -d.x};
    }
    Polilinea s;
    aggiungi(s, vertice(0) + larghezza * normali[0]);
    for (std::size_t i = 1; i < lati; ++i) {
        const Punto a = normali[i - 1], b = normali[i];
        aggiungi(s, vertice(i) + (larghezza / (1 + a.x * b.x + a.y * b.y)) * (a + b));
    }
    aggiungi(s, vertice(lati) + larghezza * normali[lati - 1]);
    for (std::size_t i = lati + 1; i-- > 0;)
        aggiungi(s, vertice(i));
    const auto avanti = [](Punto n) { return Punto{-n.y, n.x}; }; // an edge's way, from its outward normal
    return taglia(taglia(s, vertice(0), avanti(normali[0])), vertice(lati), -1 * avanti(normali[lati - 1]));
}

// An edge of a part, and what it meets.
struct Orlo {
    Polilinea punti = {};    // left to right, or bottom to top; none for a straight side between its neighbours' ends
    std::string giunto = {}; // the stretch of the same name it is joined to
    bool bocca = false;      // the end of a collar, at a mouth of the fitting
    double sormonto = 0;     // the width of the seam allowance it carries
};

// A part as it is drawn: its outline vertex by vertex, its stretches marked as they are drawn, its allowances
// drawn once the outline is closed.
class Disegno {
public:
    Disegno(std::string nome, int numero) {
        parte_.nome = std::move(nome);
        parte_.numero = numero;
    }

    void punto(Punto p) { aggiungi(parte_.contorno, p); }
    std::size_t ultimo() const { return parte_.contorno.size() - 1; }
    // The first vertex again, reached by going around.
    std::size_t chiusura() const { return parte_.contorno.size(); }

    void segna(const Orlo& orlo, std::size_t primo, std::size_t ultimo) {
        if (orlo.bocca)
            parte_.bocche.push_back({"Bocca", primo, ultimo});
        else if (!orlo.giunto.empty())
            parte_.bordi.push_back({orlo.giunto, primo, ultimo});
        if (orlo.sormonto > 0)
            sormonti_.push_back({{orlo.giunto, primo, ultimo}, orlo.sormonto});
    }

    Parte& parte() { return parte_; }

    // A seam of no length closes the outline on its first vertex, which is then not repeated; stretches of no
    // length are left out.
    Parte chiudi() && {
        Polilinea& c = parte_.contorno;
        if (const std::size_t n = c.size(); n > 1 && distanza(c.back(), c.front()) <= Coincidenza) {
            c.pop_back();
            const auto rinumera = [n](Bordo& b) {
                b.primo -= b.primo >= n;
                b.ultimo -= b.ultimo >= n;
            };
            std::ranges::for_each(parte_.bordi, rinumera);
            std::ranges::for_each(parte_.bocche, rinumera);
            for (auto& s : sormonti_)
                rinumera(s.first);
        }
        const auto vuoto = [](const Bordo& b) { return b.ultimo == b.primo; };
        std::erase_if(parte_.bordi, vuoto);
        std::erase_if(parte_.bocche, vuoto);
        for (const auto& [tratto, larghezza] : sormonti_)
            if (!vuoto(tratto))
                parte_.sormonti.push_back(striscia(c, tratto.primo, tratto.ultimo, larghezza));
        return std::move(parte_);
    }

private:
    Parte parte_;
    std::vector<std::pair<Bordo, double>> sormonti_;
};

// The four edges of a band or a face, each sharing its ends with its neighbours.
struct Orli {
    Orlo basso = {}, destro = {}, alto = {}, sinistro = {};
};

// Goes around counter-clockwise: along the bottom, up the right, back along the top, down the left.
Parte traccia(std::string nome, int numero, const Orli& o, std::vector<Segmento> pieghe = {}) {
    Disegno d(std::move(nome), numero);
    for (Punto p : o.basso.punti)
        d.punto(p);
    const std::size_t basso = d.ultimo();
    for (std::size_t i = 1; i + 1 < o.destro.punti.size(); ++i)
        d.punto(o.destro.punti[i]);
    d.punto(o.alto.punti.back());
    const std::size_t destro = d.ultimo();
    for (auto i = std::ssize(o.alto.punti) - 2; i >= 0; --i)
        d.punto(o.alto.punti[i]);
    const std::size_t alto = d.ultimo();
    for (auto i = std::ssize(o.sinistro.punti) - 2; i >= 1; --i)
        d.punto(o.sinistro.punti[i]);
    d.segna(o.basso, 0, basso);
    d.segna(o.destro, basso, destro);
    d.segna(o.alto, destro, alto);
    d.segna(o.sinistro, alto, d.chiusura());
    d.parte().pieghe = std::move(pieghe);
    return std::move(d).chiudi();
}

Polilinea dritto(double giro, double y) { return {{0, y}, {giro, y}}; }

// A band rolled or folded around a duct, girth along x, closed by the seam of its two ends: the right one carries
// the allowance.
Parte fascia(std::string nome, int numero, Orlo basso, Orlo alto, const std::string& cucitura, double sormonto,
             std::vector<Segmento> pieghe = {}) {
    return traccia(
        std::move(nome), numero,
        {std::move(basso), {.giunto = cucitura, .sormonto = sormonto}, std::move(alto), {.giunto = cucitura}},
        std::move(pieghe));
}

// A collar of its own, joined to the stretch of its name: where the fitting's end is curved in its pattern, a
// cone's or a transition's, the collar's straight edge cannot run on from it.
Parte collare(const std::string& nome, const std::string& cucitura, int numero, double giro, double a, double sormonto,
              std::vector<Segmento> pieghe = {}) {
    return fascia(nome, numero, {.punti = dritto(giro, 0), .giunto = nome}, {.punti = dritto(giro, a), .bocca = true},
                  cucitura, sormonto, std::move(pieghe));
}

std::vector<Quota> ogni15Gradi(const char* nome, int fino, auto valore) {
    std::vector<Quota> quote;
    for (int gradi = 0; gradi <= fino; gradi += 15)
        quote.push_back({nome + std::to_string(gradi) + "°", valore(radianti(gradi))});
    return quote;
}

// The cheeks are the ring sector in the plane of the bend, the throat and the heel the strips rolled between them;
// these carry the allowances of the four seams. Every part runs on straight by the collar at both mouths.
void curvaRettangolare(const Pezzo& p, std::vector<Parte>& parti) {
    const double theta = radianti(p.angolo), a = p.a, Ri = p.Ri, Re = p.Ri + p.W;
    const int n = passi(Re, theta);
    // The second mouth's direction from the centre of the bend, and the way its collar runs on.
    const Punto fine = versore(theta), avanti{-fine.y, fine.x};
    Orli guancia{.basso = {.punti = {{Ri, -a}, {Re, -a}}, .bocca = true},
                 .destro = {.punti = {{Re, -a}}, .giunto = "Dorso"},
                 .alto = {.punti = {Ri * fine + a * avanti, Re * fine + a * avanti}, .bocca = true},
                 .sinistro = {.punti = {{Ri, -a}}, .giunto = "Gola"}};
    for (int k = 0; k <= n; ++k) {
        const Punto u = versore(theta * k / n);
        guancia.destro.punti.push_back(Re * u);
        guancia.sinistro.punti.push_back(Ri * u);
    }
    guancia.destro.punti.push_back(guancia.alto.punti.back());
    guancia.sinistro.punti.push_back(guancia.alto.punti.front());
    parti.push_back(traccia("Guancia", 2, guancia));

    for (const auto& [nome, raggio] : {std::pair{"Gola", Ri}, std::pair{"Dorso", Re}}) {
        const double giro = raggio * theta + 2 * a;
        if (giro <= 0) // the cheeks meet at a point
            continue;
        // A throat of no radius is a sharp corner where the collars meet.
        std::vector<Segmento> pieghe;
        if (raggio == 0)
            pieghe.push_back({{a, 0}, {a, p.H}});
        parti.push_back(traccia(nome, 1,
                                {.basso = {.punti = dritto(giro, 0), .giunto = nome, .sormonto = Sormonto},
                                 .destro = {.bocca = true},
                                 .alto = {.punti = dritto(giro, p.H), .giunto = nome, .sormonto = Sormonto},
                                 .sinistro = {.bocca = true}},
                                std::move(pieghe)));
    }
}

// Two half segments at the ends and n - 2 whole ones, each whole one turning θ / (n - 1): a mitre plane leans by
// half that. Each segment is rolled with its seam at the throat; the ordinates are its lengths along the
// generators from the throat (0°) to the heel (180°), the collar left out.
void curvaCircolare(const Pezzo& p, Sviluppo& s) {
    if (p.segmenti == 0) {
        s.nonSviluppato = "curva liscia: pezzo stampato";
        return;
    }
    const double r = p.D / 2, giro = Pi * p.D;
    const int interi = p.segmenti - 1;
    const double pendenza = std::tan(radianti(p.angolo) / (2 * interi));
    // Half a whole segment's length along its generator at the angle φ of the girth.
    const auto mezzo = [&](double phi) { return (p.Rc - r * std::cos(phi)) * pendenza; };
    const Polilinea taglio = campiona([&](double phi) { return Punto{r * phi, mezzo(phi)}; }, 0, 2 * Pi, PassoMassimo);
    Parte estremo = fascia("Segmento di estremità", 2, {.punti = dritto(giro, -p.a), .bocca = true},
                           {.punti = taglio, .giunto = "Giunto"}, "Cucitura segmento di estremità", SormontoTondo);
    estremo.quote = ogni15Gradi("Ordinata ", 180, mezzo);
    s.parti.push_back(std::move(estremo));
    if (interi == 1)
        return;
    Polilinea opposto = taglio;
    for (Punto& q : opposto)
        q.y = -q.y;
    Parte intero = fascia("Segmento intermedio", interi - 1, {.punti = std::move(opposto), .giunto = "Giunto"},
                          {.punti = taglio, .giunto = "Giunto"}, "Cucitura segmento intermedio", SormontoTondo);
    intero.quote = ogni15Gradi("Ordinata ", 180, [&](double phi) { return 2 * mezzo(phi); });
    s.parti.push_back(std::move(intero));
}

// A plane face of a rectangular reducer or offset, its first mouth's edge base long on the x axis, the second's cima
// long, parallel to it and falda away, its middle moved along it by spostamento; scarto is how far the face leans out
// of the axis' direction. The collars run on square to both mouths, folded off a leaning face.
Parte faccia(const char* nome, double base, double cima, double spostamento, double scarto, const Pezzo& p,
             const char* spigoloSinistro, const char* spigoloDestro, double sormonto) {
    const double a = p.a, falda = std::hypot(p.L, scarto), x0 = (base - cima) / 2 + spostamento;
    std::vector<Segmento> pieghe;
    if (a > 0 && scarto != 0)
        pieghe = {{{0, 0}, {base, 0}}, {{x0, falda}, {x0 + cima, falda}}};
    return traccia(nome, 1,
                   {.basso = {.punti = {{0, -a}, {base, -a}}, .bocca = true},
                    .destro = {.punti = {{base, -a}, {base, 0}, {x0 + cima, falda}, {x0 + cima, falda + a}},
                               .giunto = spigoloDestro,
                               .sormonto = sormonto},
                    .alto = {.punti = {{x0, falda + a}, {x0 + cima, falda + a}}, .bocca = true},
                    .sinistro = {.punti = {{0, -a}, {0, 0}, {x0, falda}, {x0, falda + a}},
                                 .giunto = spigoloSinistro,
                                 .sormonto = sormonto}},
                   std::move(pieghe));
}

// The second mouth w x h has its middle moved by ex across the width and ey across the height. The sides carry the
// allowances of the four seams.
void riduzioneRettangolare(const Pezzo& p, double w, double h, double ex, double ey, std::vector<Parte>& parti) {
    parti.push_back(faccia("Faccia superiore", p.W, w, ex, ey + (h - p.H) / 2, p, "Spigolo superiore sinistro",
                           "Spigolo superiore destro", 0));
    parti.push_back(faccia("Faccia inferiore", p.W, w, ex, ey - (h - p.H) / 2, p, "Spigolo inferiore sinistro",
                           "Spigolo inferiore destro", 0));
    parti.push_back(faccia("Fianco destro", p.H, h, ey, ex + (w - p.W) / 2, p, "Spigolo inferiore destro",
                           "Spigolo superiore destro", Sormonto));
    parti.push_back(faccia("Fianco sinistro", p.H, h, ey, ex - (w - p.W) / 2, p, "Spigolo inferiore sinistro",
                           "Spigolo superiore sinistro", Sormonto));
}

// The frustum's ring sector, or a rolled shell when both mouths are equal.
void riduzioneCircolare(const Pezzo& p, std::vector<Parte>& parti) {
    if (p.D == p.d) {
        parti.push_back(fascia("Virola", 1, {.punti = dritto(Pi * p.D, 0), .bocca = true},
                               {.punti = dritto(Pi * p.D, p.L + 2 * p.a), .bocca = true}, "Cucitura virola",
                               SormontoTondo));
        return;
    }
    const double Rg = std::max(p.D, p.d) / 2, Rp = std::min(p.D, p.d) / 2, falda = std::hypot(p.L, Rg - Rp);
    const double raggio = falda * Rg / (Rg - Rp), settore = 2 * Pi * (Rg - Rp) / falda;
    const int n = passi(Rg, 2 * Pi);
    // Points of the arcs from the middle of the inner one, without the difference of two great radii: a slender
    // cone's centre is far away.
    const auto arco = [&](double rho, double oltre) {
        Polilinea linea;
        for (int k = 0; k <= n; ++k) {
            const double t = settore * (static_cast<double>(k) / n - 0.5), s = std::sin(t / 2);
            linea.push_back({oltre - 2 * rho * s * s, rho * std::sin(t)});
        }
        return linea;
    };
    const bool collari = p.a > 0;
    const std::string maggiore = p.D > p.d ? "Collare bocca 1" : "Collare bocca 2";
    const std::string minore = p.D > p.d ? "Collare bocca 2" : "Collare bocca 1";
    Parte cono =
        traccia("Cono", 1,
                {.basso = {.punti = arco(raggio, falda), .giunto = collari ? maggiore : "", .bocca = !collari},
                 .destro = {.giunto = "Cucitura cono", .sormonto = SormontoTondo},
                 .alto = {.punti = arco(raggio - falda, 0), .giunto = collari ? minore : "", .bocca = !collari},
                 .sinistro = {.giunto = "Cucitura cono"}});
    cono.quote = {{"Raggio esterno", raggio},
                  {"Raggio interno", raggio - falda},
                  {"Corda esterna", 2 * raggio * std::sin(settore / 2)}};
    parti.push_back(std::move(cono));
    if (collari) {
        parti.push_back(collare("Collare bocca 1", "Cucitura collare bocca 1", 1, Pi * p.D, p.a, SormontoTondo));
        parti.push_back(collare("Collare bocca 2", "Cucitura collare bocca 2", 1, Pi * p.d, p.a, SormontoTondo));
    }
}

struct Punto3 {
    double x = 0, y = 0, z = 0;
};

double distanza(const Punto3& a, const Punto3& b) { return std::hypot(b.x - a.x, b.y - a.y, b.z - a.z); }

// The point at distance da from a and db from b, on the right of the way from a to b.
Punto terzo(Punto a, Punto b, double da, double db) {
    const double d = distanza(a, b);
    const Punto u = (1 / d) * (b - a), destra{u.y, -u.x};
    const double lungo = (da * da - db * db + d * d) / (2 * d);
    return a + lungo * u + std::sqrt(std::max(0.0, da * da - lungo * lungo)) * destra;
}

// Four plane triangles, each from a side to the round end's point over its middle, and four cones between them,
// each a fan of lines from a corner to its quarter of the round end, laid flat one triangle after another from the
// seam in the middle of a short side. The quote are the fan's true lengths, the same at every corner: from the
// point over the short side (0°) to the one over the long side (90°). The collars are bands of their own.
void raccordo(const Pezzo& p, bool dueMeta, std::vector<Parte>& parti) {
    const double lungo = std::max(p.W, p.H), corto = std::min(p.W, p.H), r = p.d / 2;
    const int quarti = dueMeta ? 2 : 4, numero = dueMeta ? 2 : 1;
    const std::array<Punto3, 4> angoli{{{lungo / 2, corto / 2, 0},
                                        {-lungo / 2, corto / 2, 0},
                                        {-lungo / 2, -corto / 2, 0},
                                        {lungo / 2, -corto / 2, 0}}};
    const auto tondo = [&](double phi) { return Punto3{r * std::cos(phi), r * std::sin(phi), p.L}; };
    const int n = passi(r, Pi / 2);

    // The rectangle's end runs along the bottom, the round end above; each triangle is laid on the far side of the
    // line it shares with the last.
    Punto3 R{lungo / 2, 0, 0}, Q = tondo(0);
    Orli o{.basso = {.punti = {{0, 0}}}, .alto = {.punti = {{0, distanza(R, Q)}}}};
    std::vector<Segmento> pieghe;
    const auto stendi = [&](const Punto3& nuovo, bool rettangolo) {
        const Punto f = terzo(o.basso.punti.back(), o.alto.punti.back(), distanza(R, nuovo), distanza(Q, nuovo));
        (rettangolo ? R : Q) = nuovo;
        (rettangolo ? o.basso : o.alto).punti.push_back(f);
    };
    const auto piega = [&] { pieghe.push_back({o.basso.punti.back(), o.alto.punti.back()}); };
    for (int k = 0; k < quarti; ++k) {
        stendi(angoli[k], true);
        piega();
        for (int i = 1; i <= n; ++i)
            stendi(tondo(Pi / 2 * (k + static_cast<double>(i) / n)), false);
        piega();
    }
    stendi({dueMeta ? -lungo / 2 : lungo / 2, 0, 0}, true);

    const bool collari = p.a > 0;
    o.basso.giunto = collari ? "Collare rettangolare" : "";
    o.basso.bocca = !collari;
    o.alto.giunto = collari ? "Collare tondo" : "";
    o.alto.bocca = !collari;
    o.destro = {.giunto = "Cucitura raccordo", .sormonto = Sormonto};
    o.sinistro = {.giunto = "Cucitura raccordo"};
    Parte corpo = traccia(dueMeta ? "Metà raccordo" : "Raccordo", numero, o, std::move(pieghe));
    corpo.quote = ogni15Gradi("Linea ", 90, [&](double phi) { return distanza(angoli[0], tondo(phi)); });
    parti.push_back(std::move(corpo));
    if (!collari)
        return;
    // The rectangular collar is folded at the corners, from the seam in the middle of a short side.
    std::vector<Segmento> spigoli;
    double x = corto / 2;
    for (int k = 0; k < quarti; ++k) {
        spigoli.push_back({{x, 0}, {x, p.a}});
        x += k % 2 == 0 ? lungo : corto;
    }
    parti.push_back(collare("Collare rettangolare", "Cucitura collare rettangolare", numero,
                            2 * (lungo + corto) / numero, p.a, Sormonto, std::move(spigoli)));
    parti.push_back(collare("Collare tondo", "Cucitura collare tondo", numero, Pi * p.d / numero, p.a, SormontoTondo));
}

// A straight rectangular duct is made as a straight section's sheet is: two halves folded to an L, each W + H
// with one seam allowance, while that stays within the limit of one seam; else four flat walls.
bool inDueMeta(double W, double H) { return W + H + Sormonto <= LimiteSormonto; }

// The name of the stretch of a wall's edge that is joined to a hole's side: a half's edge covers a face and a side.
std::string lato(const std::string& innesto, bool dueMeta, bool faccia) {
    return dueMeta ? innesto : innesto + (faccia ? " faccia" : " fianco");
}

// The walls of a straight rectangular duct W x H, lunghezza long, from the edge basso to the edge alto: the first
// wall's girth starts with a W face. Named "Metà nome", or "Faccia nome" and "Fianco nome".
std::vector<Parte> pareti(const std::string& nome, double W, double H, double lunghezza, const Orlo& basso,
                          const Orlo& alto) {
    const bool dueMeta = inDueMeta(W, H);
    const auto parete = [&](const char* parte, double giro, bool faccia, std::vector<Segmento> pieghe) {
        Orlo b = basso, a = alto;
        if (!basso.giunto.empty())
            b.giunto = lato(basso.giunto, dueMeta, faccia);
        b.punti = dritto(giro, 0);
        a.punti = dritto(giro, lunghezza);
        return fascia(parte + (" " + nome), 2, std::move(b), std::move(a), "Spigolo " + nome, Sormonto,
                      std::move(pieghe));
    };
    if (dueMeta)
        return {parete("Metà", W + H, true, {{{W, 0}, {W, lunghezza}}})};
    return {parete("Faccia", W, true, {}), parete("Fianco", H, false, {})};
}

// The hole of a branch w x h in the middle of the first wall's W face, clockwise from its corner where a w side
// starts; its sides are joined to the branch's walls, as they go around.
void foroRettangolare(Parte& parete, const Pezzo& p) {
    const double x0 = (p.W - p.w) / 2, y0 = p.a + (p.L - p.h) / 2;
    parete.fori.push_back({{x0, y0 + p.h}, {x0 + p.w, y0 + p.h}, {x0 + p.w, y0}, {x0, y0}});
    const bool dueMeta = inDueMeta(p.w, p.h);
    for (std::size_t k = 0; k < 4; k += dueMeta ? 2 : 1)
        parete.bordi.push_back({lato("Innesto", dueMeta, k % 2 == 0), k, k + (dueMeta ? 2 : 1), 0});
}

// A take-off's or a tee's rectangular branch on a face of its duct: a straight duct cut square, joined to the hole
// by its edge innesto when the duct is part of the fitting.
void derivazioneRettangolare(const Pezzo& p, const char* nome, const char* innesto, std::vector<Parte>& parti) {
    std::ranges::move(pareti(nome, p.w, p.h, p.m + p.a, {.giunto = innesto}, {.bocca = true}),
                      std::back_inserter(parti));
}

// A round branch, rolled with its seam over the duct's crown and cut to the saddle of the duct's surface under it,
// at the angle φ of its girth from the duct's axis. It is m long on average, as the weight counts it; a saddle
// deeper than that leaves the crown with no length. The ordinates are its lengths from 0° to 180°, the collar left
// out.
void derivazioneTonda(const Pezzo& p, const char* nome, const char* cucitura, const char* innesto,
                      std::vector<Parte>& parti) {
    const double R = p.D / 2, r = p.d / 2;
    const auto sella = [&](double phi) {
        const double s = r * std::sin(phi);
        return std::sqrt(std::max(0.0, R * R - s * s));
    };
    Polilinea base = campiona([&](double phi) { return Punto{r * phi, sella(phi)}; }, 0, 2 * Pi, PassoMassimo);
    // The mean height of the saddle as the polygon has it, so that the area is exact.
    double somma = 0;
    for (std::size_t i = 0; i + 1 < base.size(); ++i)
        somma += (base[i].y + base[i + 1].y) / 2 * (base[i + 1].x - base[i].x);
    const double media = somma / (2 * Pi * r);
    double corona = 0;
    for (Punto& q : base)
        corona = std::max(corona, q.y -= media);
    const double m = std::max(p.m, corona);
    Parte derivazione = fascia(nome, 1, {.punti = std::move(base), .giunto = innesto},
                               {.punti = dritto(2 * Pi * r, m + p.a), .bocca = true}, cucitura, SormontoTondo);
    derivazione.quote = ogni15Gradi("Ordinata ", 180, [&](double phi) { return m + media - sella(phi); });
    parti.push_back(std::move(derivazione));
}

// The duct of a tee, rolled with its seam under the branch; the hole is the branch's saddle on the duct's girth.
void condottoTondo(const Pezzo& p, std::vector<Parte>& parti) {
    const double R = p.D / 2, r = p.d / 2, giro = Pi * p.D;
    Parte condotto = fascia("Condotto", 1, {.punti = dritto(giro, 0), .bocca = true},
                            {.punti = dritto(giro, p.L + 2 * p.a), .bocca = true}, "Cucitura condotto", SormontoTondo);
    Polilinea foro = campiona(
        [&](double phi) {
            const double s = std::clamp(r / R * std::sin(phi), -1.0, 1.0);
            return Punto{giro / 2 + R * std::asin(s), p.a + p.L / 2 + r * std::cos(phi)};
        },
        0, 2 * Pi, PassoMassimo);
    foro.pop_back();
    condotto.bordi.push_back({"Innesto", 0, foro.size(), 0});
    condotto.fori.push_back(std::move(foro));
    parti.push_back(std::move(condotto));
}

// The duct of a rectangular tee: the half or the face with the hole is a part of its own.
void condottoRettangolare(const Pezzo& p, std::vector<Parte>& parti) {
    std::vector<Parte> condotto = pareti("condotto", p.W, p.H, p.L + 2 * p.a, {.bocca = true}, {.bocca = true});
    Parte conForo = condotto.front();
    conForo.nome += " con foro";
    conForo.numero = condotto.front().numero = 1;
    foroRettangolare(conForo, p);
    parti.push_back(std::move(conForo));
    std::ranges::move(condotto, std::back_inserter(parti));
}

// The face with its skirt in one piece, folded down at the face's sides; each corner is closed by the allowance on
// the skirt of a W side.
void tappoRettangolare(const Pezzo& p, std::vector<Parte>& parti) {
    const std::array<Punto, 4> angoli{{{0, 0}, {p.W, 0}, {p.W, p.H}, {0, p.H}}};
    Disegno d("Tappo", 1);
    const Orlo spigolo{.giunto = "Angolo"}, conSormonto{.giunto = "Angolo", .sormonto = Sormonto}, bocca{.bocca = true};
    for (std::size_t k = 0; k < 4; ++k) {
        const Punto da = angoli[k], a = angoli[(k + 1) % 4];
        const Punto fuori = (p.s / distanza(da, a)) * Punto{a.y - da.y, da.x - a.x};
        const Orlo& estremo = k % 2 == 0 ? conSormonto : spigolo;
        d.punto(da);
        d.punto(da + fuori);
        d.segna(estremo, d.ultimo() - 1, d.ultimo());
        d.punto(a + fuori);
        d.segna(bocca, d.ultimo() - 1, d.ultimo());
        d.segna(estremo, d.ultimo(), d.ultimo() + 1);
        d.parte().pieghe.push_back({da, a});
    }
    parti.push_back(std::move(d).chiudi());
}

void tappoCircolare(const Pezzo& p, std::vector<Parte>& parti) {
    const int n = passi(p.D / 2, 2 * Pi);
    Parte fondo;
    fondo.nome = "Fondo";
    for (int k = 0; k < n; ++k)
        fondo.contorno.push_back((p.D / 2) * versore(2 * Pi * k / n));
    fondo.bordi.push_back({"Fondo", 0, fondo.contorno.size()});
    parti.push_back(std::move(fondo));
    parti.push_back(fascia("Bordo", 1, {.punti = dritto(Pi * p.D, 0), .giunto = "Fondo"},
                           {.punti = dritto(Pi * p.D, p.s), .bocca = true}, "Cucitura bordo", SormontoTondo));
}

} // namespace

Sviluppo sviluppo(const Pezzo& p, const OpzioniSviluppo& opzioni) {
    Sviluppo s;
    if (auto problema = controllaForma(p)) {
        s.nonSviluppato = problema->messaggio();
        return s;
    }
    const bool larghezza = p.direzione == Direzione::Larghezza, altezza = p.direzione == Direzione::Altezza;
    switch (p.tipo) {
    case TipoPezzo::CurvaRettangolare:
        curvaRettangolare(p, s.parti);
        break;
    case TipoPezzo::CurvaCircolare:
        curvaCircolare(p, s);
        break;
    case TipoPezzo::RiduzioneRettangolare:
        riduzioneRettangolare(p, p.w, p.h, larghezza ? (p.W - p.w) / 2 : 0, altezza ? (p.H - p.h) / 2 : 0, s.parti);
        break;
    case TipoPezzo::Salto:
        riduzioneRettangolare(p, p.W, p.H, larghezza ? p.e : 0, altezza ? p.e : 0, s.parti);
        break;
    case TipoPezzo::RiduzioneCircolare:
        riduzioneCircolare(p, s.parti);
        break;
    case TipoPezzo::RaccordoQuadroTondo:
        raccordo(p, opzioni.raccordoInDueMeta, s.parti);
        break;
    case TipoPezzo::StaccoRettangolare:
        derivazioneRettangolare(p, "stacco", "", s.parti);
        break;
    case TipoPezzo::StaccoCircolare:
        derivazioneTonda(p, "Stacco", "Cucitura stacco", "", s.parti);
        break;
    case TipoPezzo::BragaRettangolare:
        condottoRettangolare(p, s.parti);
        derivazioneRettangolare(p, "derivazione", "Innesto", s.parti);
        break;
    case TipoPezzo::BragaCircolare:
        condottoTondo(p, s.parti);
        derivazioneTonda(p, "Derivazione", "Cucitura derivazione", "Innesto", s.parti);
        break;
    case TipoPezzo::TappoRettangolare:
        tappoRettangolare(p, s.parti);
        break;
    case TipoPezzo::TappoCircolare:
        tappoCircolare(p, s.parti);
        break;
    }
    return s;
}

double lunghezza(const Parte& parte, const Bordo& bordo) {
    return lunghezza(bordo.foro < 0 ? parte.contorno : parte.fori[bordo.foro], bordo.primo, bordo.ultimo);
}

Spezzone spezzoneRettangolare(double W, double H, const RegoleLamiera& regole) {
    return {sviluppoRettangolare(W, H), regole.costanti().ParametroLunghezza * 1000, 2};
}

Spezzone spezzoneCircolare(double D, bool flangiata, const RegoleLamiera& regole) {
    const Costanti& c = regole.costanti();
    const double montaggio = c.ParametroLunghezzaC * 1000;
    if (flangiata)
        return {Pi * (D + SormontoFlangia), montaggio + 2 * RisvoltoFlangia, 1};
    return {Pi * D + SormontoTondo, montaggio + c.*ClassiSpessore[regole.classeCircolare(D)].niples, 1};
}

} // namespace quintavo
