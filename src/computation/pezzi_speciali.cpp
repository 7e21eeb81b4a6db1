// SPDX-License-Identifier: GPL-3.0-or-later
#include "computation/pezzi_speciali.h"

#include "common/numbers.h"
#include "computation/regole_lamiera.h"
#include "document/genere.h"
#include "document/misure_tronco.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace quintavo {

namespace {

constexpr double Pi = std::numbers::pi;

// Past 15 pieces a mitred elbow is a smooth one; a mitre that turned more than 90 degrees would cut the duct
// along its length.
constexpr int MassimoSegmenti = 15;
constexpr double MassimaPiega = 90;
constexpr int MassimaQuantita = 9999;

// How much a row holds, bounded as a section's size and length bound it: its sheet, seams included, and for each
// open mouth a band of its girth 200 mm wide, about what its joint weighs in the heaviest class. The largest section
// (3000 x 3000 mm, 50 m, flanged every 1.5 m as delivered) holds 608 m² of sheet and 33 joints, 768 m² in all: no
// row may hold more. With the delivered parameters a row so bounded weighs less than 15 000 kg, and 666 of them
// less than ten million kilograms.
constexpr double FasciaGiunto = 0.2; // m
constexpr double PerimetroTroncoMassimo = 2 * (MisuraLarghezza.massimo + MisuraAltezza.massimo) / 1000;
constexpr double DistanzaMontaggioConsegnata = 1.5;
constexpr double MisuraMassimaRiga =
    (PerimetroTroncoMassimo + 4 * Sormonto / 1000) * MisuraLunghezza.massimo +
    MisuraLunghezza.massimo / DistanzaMontaggioConsegnata * 2 * PerimetroTroncoMassimo * FasciaGiunto;

// Whether a check holds a fitting to the bounds of a new row too, or only to the rules of its shape.
enum class Limiti { Forma, NuovaRiga };

// A size refused, named as the messages name it: a second mouth's with the words of its kind.
ProblemaPezzo misuraRifiutata(const Pezzo& p, Campo campo, std::string motivo) {
    const DescrizioneCampo& c = descrizione(campo);
    return {ProblemaPezzo::Valore::Misura, campo,
            std::string(c.nome) + std::string(c.secondaBocca ? descrizione(p.tipo).secondaBocca : ""),
            std::move(motivo)};
}

// Why a field's value is refused. The computation checks every fitting each time, so the rules give this and the
// words are written only for a value refused.
enum class Rifiuto {
    Nessuno,
    Negativo,
    SottoMetaDiametro,
    FuoriAngolo,
    Segmenti,
    PieghePoche,
    Direzione,
    NonPositivo,
    Oltre
};

// The comparisons are written so that a value that is not a number fails them.
Rifiuto rifiuto(const Pezzo& p, Campo campo, Limiti limiti) {
    const DescrizioneCampo& c = descrizione(campo);
    const auto oltre = [&] {
        return limiti == Limiti::NuovaRiga && p.*c.valore > c.massimo ? Rifiuto::Oltre : Rifiuto::Nessuno;
    };
    switch (campo) {
    case Campo::RaggioInterno:
    case Campo::Collare:
        return p.*c.valore >= 0 ? oltre() : Rifiuto::Negativo;
    case Campo::RaggioAsse:
        return p.Rc >= p.D / 2 ? oltre() : Rifiuto::SottoMetaDiametro;
    case Campo::Angolo:
        return p.angolo >= 1 && p.angolo <= 180 ? Rifiuto::Nessuno : Rifiuto::FuoriAngolo;
    case Campo::Segmenti:
        if (p.segmenti == 0)
            return Rifiuto::Nessuno;
        if (p.segmenti < 2 || p.segmenti > MassimoSegmenti)
            return Rifiuto::Segmenti;
        return p.angolo / (p.segmenti - 1) > MassimaPiega ? Rifiuto::PieghePoche : Rifiuto::Nessuno;
    case Campo::Direzione:
        return p.tipo == TipoPezzo::Salto && p.direzione == Direzione::Centrata ? Rifiuto::Direzione : Rifiuto::Nessuno;
    default:
        return p.*c.valore > 0 ? oltre() : Rifiuto::NonPositivo;
    }
}

std::string motivo(Rifiuto rifiuto, const DescrizioneCampo& c) {
    switch (rifiuto) {
    case Rifiuto::Nessuno:
        break;
    case Rifiuto::Negativo:
        return "non può essere negativo";
    case Rifiuto::SottoMetaDiametro:
        return "non può essere minore di metà del diametro";
    case Rifiuto::FuoriAngolo:
        return "da 1 a 180 gradi";
    case Rifiuto::Segmenti:
        return "0 per una curva liscia, oppure da 2 a " + std::to_string(MassimoSegmenti);
    case Rifiuto::PieghePoche:
        return "troppo pochi per l'angolo, ogni giunto piega al massimo di 90 gradi";
    case Rifiuto::Direzione:
        return "in altezza o in larghezza";
    case Rifiuto::NonPositivo:
        return "deve essere maggiore di 0 mm";
    case Rifiuto::Oltre:
        return "al più " + numberText(c.massimo) + " mm";
    }
    return {};
}

// A branch is cut into one face of its duct, across the duct's width W and along its length.
std::optional<ProblemaPezzo> controllaDerivazione(const Pezzo& p) {
    const bool braga = p.tipo == TipoPezzo::BragaRettangolare || p.tipo == TipoPezzo::BragaCircolare;
    switch (p.tipo) {
    case TipoPezzo::StaccoRettangolare:
    case TipoPezzo::BragaRettangolare:
        if (p.w > p.W)
            return misuraRifiutata(p, Campo::Larghezza2, "non può superare la larghezza del condotto");
        if (braga && p.h > p.L)
            return misuraRifiutata(p, Campo::Altezza2, "non può superare la lunghezza");
        return std::nullopt;
    case TipoPezzo::StaccoCircolare:
    case TipoPezzo::BragaCircolare:
        if (p.d > p.D)
            return misuraRifiutata(p, Campo::Diametro2, "non può superare il diametro del condotto");
        if (braga && p.d > p.L)
            return misuraRifiutata(p, Campo::Diametro2, "non può superare la lunghezza");
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

// A round branch is cut to the saddle of its duct's surface, whose height under the branch's girth is
// √(R² − r² sin² φ); a branch m long on average cannot be shorter than the saddle is deep on average, R less that
// mean height, (2/π) R E(r/R), about 0.36 R when the branch is as large as the duct.
double staccoMinimo(const Pezzo& p) {
    const double R = p.D / 2;
    return R - 2 / Pi * R * std::comp_ellint_2(std::min(1.0, p.d / p.D));
}

double radianti(double gradi) { return gradi * Pi / 180; }

// Four plane trapezoids between two rectangles with parallel sides, the second one's centre moved by ex across
// the width and ey across the height: each face slants by how far its own edge moves.
double areaTrapezi(double W, double H, double w, double h, double L, double ex, double ey) {
    const auto falda = [L](double spostamento) { return std::hypot(L, spostamento); };
    return (W + w) / 2 * (falda(ey + (H - h) / 2) + falda(ey - (H - h) / 2)) +
           (H + h) / 2 * (falda(ex + (W - w) / 2) + falda(ex - (W - w) / 2));
}

// The 15-point Kronrod rule on [-1, 1] and the 7-point Gauss rule inside it, which shares its odd nodes: the
// difference of the two bounds the error of the first. Nodes from the outside in, the centre last.
constexpr std::array<double, 8> NodiKronrod{0.991455371120812639206854697526329, 0.949107912342758524526189684047851,
                                            0.864864423359769072789712788640926, 0.741531185599394439863864773280788,
                                            0.586087235467691130294144845693013, 0.405845151377397166906606412076961,
                                            0.207784955007898467600689403773245, 0};
constexpr std::array<double, 8> PesiKronrod{0.022935322010529224963732008058970, 0.063092092629978553290700663189204,
                                            0.104790010322250183839876322541518, 0.140653259715525918745189590510238,
                                            0.169004726639267902826583426598550, 0.190350578064785409913256402421014,
                                            0.204432940075298892414161999234649, 0.209482141084727828012999174891714};
constexpr std::array<double, 4> PesiGauss{0.129484966168869693270611432679082, 0.279705391489276667901467771423780,
                                          0.381830050505118944950369775488975, 0.417959183673469387755102040816327};

// The 15-point rule's value on [a, b], and how far the 7-point one is from it: a bound on its error.
struct Stima {
    double valore, scarto;
};

template <class F> Stima regolaKronrod(const F& f, double a, double b) {
    const double centro = (a + b) / 2, mezzo = (b - a) / 2;
    const double f0 = f(centro);
    double kronrod = PesiKronrod[7] * f0, gauss = PesiGauss[3] * f0;
    for (std::size_t i = 0; i < 7; ++i) {
        const double coppia = f(centro - mezzo * NodiKronrod[i]) + f(centro + mezzo * NodiKronrod[i]);
        kronrod += PesiKronrod[i] * coppia;
        if (i % 2 == 1)
            gauss += PesiGauss[i / 2] * coppia;
    }
    return {kronrod * mezzo, std::fabs(kronrod - gauss) * mezzo};
}

// Adaptive Gauss-Kronrod: a smooth integrand takes one rule of 15 points, a bend is halved until each half agrees.
// A value that is not a number ends the refinement instead of running it to the bottom.
template <class F> double adattiva(const F& f, double a, double b, Stima intero, double tolleranza, int profondita) {
    if (profondita == 0 || !(intero.scarto > tolleranza))
        return intero.valore;
    const double centro = (a + b) / 2;
    return adattiva(f, a, centro, regolaKronrod(f, a, centro), tolleranza / 2, profondita - 1) +
           adattiva(f, centro, b, regolaKronrod(f, centro, b), tolleranza / 2, profondita - 1);
}

// The integral to ten significant digits and more.
template <class F> double integrale(const F& f, double a, double b) {
    const Stima intero = regolaKronrod(f, a, b);
    return adattiva(f, a, b, intero, 1e-10 * std::fabs(intero.valore), 30);
}

// Four plane triangles, each from a side of the rectangle to the point of the circle nearest it, and four cones,
// each from a corner to the quarter of the circle between two of those points. With the circle's points
// P(φ) = (r cos φ, r sin φ, L) and the corner A = (W/2, H/2, 0), a cone's area ∫ ½|(P − A) × P′| dφ is
// ∫ ½ r √(L² + (r − W/2 cos φ − H/2 sin φ)²) dφ, which has no closed form.
double areaQuadroTondo(double W, double H, double d, double L) {
    const double r = d / 2;
    const double triangoli = W * std::hypot(L, (H - d) / 2) + H * std::hypot(L, (W - d) / 2);
    // Over the angle φ the cone's strip is r / 2 · √(L² + (r − W/2 cos φ − H/2 sin φ)²) dφ; with t = tan(φ/2) the
    // cosine and sine are (1 − t²)/(1 + t²) and 2t/(1 + t²), and dφ = 2 dt/(1 + t²): no trigonometry at each point.
    const auto cono = [&](double t) {
        const double q = 1 / (1 + t * t);
        const double scarto = r - (W / 2 * (1 - t * t) + H * t) * q;
        return r * q * std::sqrt(L * L + scarto * scarto);
    };
    // The four corners are mirror images of one another.
    return triangoli + 4 * integrale(cono, 0, 1);
}

double lunghezzaAsseMm(const Pezzo& p) {
    const double theta = radianti(p.angolo);
    switch (p.tipo) {
    case TipoPezzo::CurvaRettangolare:
        return (p.Ri + p.W / 2) * theta;
    case TipoPezzo::CurvaCircolare: {
        if (p.segmenti == 0)
            return p.Rc * theta;
        // Two half pieces at the ends and n - 2 whole ones: n - 1 whole pieces, each turning θ / (n - 1).
        const int interi = p.segmenti - 1;
        return interi * 2 * p.Rc * std::tan(theta / (2 * interi));
    }
    case TipoPezzo::Salto:
        return std::hypot(p.L, p.e);
    case TipoPezzo::StaccoRettangolare:
    case TipoPezzo::StaccoCircolare:
        return p.m;
    case TipoPezzo::TappoRettangolare:
    case TipoPezzo::TappoCircolare:
        return p.s;
    case TipoPezzo::RiduzioneRettangolare:
    case TipoPezzo::RiduzioneCircolare:
    case TipoPezzo::RaccordoQuadroTondo:
    case TipoPezzo::BragaRettangolare:
    case TipoPezzo::BragaCircolare:
        return p.L;
    }
    return 0;
}

// The mouth of largest perimeter, the first of them on a tie.
Bocca maggioreDi(const Bocche& b) { return *std::ranges::max_element(b, {}, &Bocca::perimetro); }

// mm², collars left out; b are the fitting's mouths.
double areaCorpo(const Pezzo& p, const Bocche& b) {
    switch (p.tipo) {
    case TipoPezzo::CurvaRettangolare:
    case TipoPezzo::CurvaCircolare:
        // The outline is centred on the axis and a strip of wall grows in length evenly across the bend, so the
        // wall is as long as the axis on average: Pappus' theorem along an arc, and the same on mitred pieces.
        return b[0].perimetro() * lunghezzaAsseMm(p);
    case TipoPezzo::RiduzioneRettangolare:
        return areaTrapezi(p.W, p.H, p.w, p.h, p.L, p.direzione == Direzione::Larghezza ? (p.W - p.w) / 2 : 0,
                           p.direzione == Direzione::Altezza ? (p.H - p.h) / 2 : 0);
    case TipoPezzo::Salto:
        return areaTrapezi(p.W, p.H, p.W, p.H, p.L, p.direzione == Direzione::Larghezza ? p.e : 0,
                           p.direzione == Direzione::Altezza ? p.e : 0);
    case TipoPezzo::RiduzioneCircolare:
        return Pi * (p.D + p.d) / 2 * std::hypot(p.L, (p.D - p.d) / 2);
    case TipoPezzo::RaccordoQuadroTondo:
        return areaQuadroTondo(p.W, p.H, p.d, p.L);
    case TipoPezzo::StaccoRettangolare:
    case TipoPezzo::StaccoCircolare:
        return b[0].perimetro() * p.m;
    case TipoPezzo::BragaRettangolare:
    case TipoPezzo::BragaCircolare:
        // The hole cut for the branch stays in: that sheet is bought all the same.
        return b[0].perimetro() * p.L + b[2].perimetro() * p.m;
    case TipoPezzo::TappoRettangolare:
        return p.W * p.H + b[0].perimetro() * p.s;
    case TipoPezzo::TappoCircolare:
        return Pi * p.D * p.D / 4 + b[0].perimetro() * p.s;
    }
    return 0;
}

int classeBocca(const Bocca& b, const RegoleLamiera& regole) {
    return b.circolare() ? regole.classeCircolare(b.D) : regole.classeRettangolare(b.W, b.H);
}

// mq, with the collars of the open mouths.
double areaConCollari(const Pezzo& p, const Bocche& bocche) {
    double area = areaCorpo(p, bocche);
    for (const Bocca& b : bocche)
        if (b.aperta)
            area += b.perimetro() * p.a;
    return area / 1e6;
}

// A transition is cut from one sheet that has to suit both ducts it joins.
int classePezzo(const Pezzo& p, const Bocche& bocche, const Bocca& maggiore, const RegoleLamiera& regole) {
    if (p.tipo != TipoPezzo::RaccordoQuadroTondo)
        return classeBocca(maggiore, regole);
    int classe = 0;
    for (const Bocca& b : bocche)
        classe = std::max(classe, classeBocca(b, regole));
    return classe;
}

// The seam allowance of a straight section of the mouth's size, as a factor on the sheet.
double sormonto(const Bocca& b, bool flangiata) {
    if (b.circolare()) {
        const double giro = Pi * b.D / 1000;
        return flangiata ? (b.D + SormontoFlangia) / b.D : (giro + SormontoNiples) / giro;
    }
    return sviluppoRettangolare(b.W, b.H) / (b.W + b.H);
}

// Half the joint a straight section of the mouth's size carries per mounting distance: a section of exactly that
// length has one joint, and its two ends share it.
double mezzoGiunto(const Bocca& b, bool flangiata, const RegoleLamiera& regole) {
    if (!b.circolare())
        return regole.giuntoRettangolare(b.W, b.H, flangiata) / 2;
    const Costanti& c = regole.costanti();
    const int k = regole.classeCircolare(b.D);
    const ClasseSpessore& classe = ClassiSpessore[k];
    if (flangiata) {
        // One ring of the pair.
        const double larghezza = c.*classe.lFlangia;
        return Pi * (b.D + larghezza) * larghezza * (c.*classe.sFlangia) * c.PesoFerro / 1e6;
    }
    // Half a nipple: a band of the duct's girth, half the nipple's length long.
    return (Pi * b.D / 1000 + SormontoNiples) * regole.pesoLamiera(k) * (c.*classe.niples) / 2000;
}

// The sheet one fitting takes, in mq, from its area with the collars: with the turn-overs of its round flanged
// mouths, times the seam allowance of a section of its largest mouth.
double lamiera(const Pezzo& p, const Bocche& bocche, const Bocca& maggiore, double area) {
    const bool flangiata = lettera(p.montaggio) == 'F';
    for (const Bocca& b : bocche)
        if (flangiata && b.aperta && b.circolare())
            area += b.perimetro() * RisvoltoFlangia / 1e6;
    return area * sormonto(maggiore, flangiata);
}

// What one fitting counts toward its row's bound.
double misuraPezzo(const Pezzo& p) {
    const Bocche bocche = quintavo::bocche(p);
    double misura = lamiera(p, bocche, maggioreDi(bocche), areaConCollari(p, bocche));
    for (const Bocca& b : bocche)
        if (b.aperta)
            misura += b.perimetro() / 1000 * FasciaGiunto;
    return misura;
}

double fattoreIsolamentoEsterno(const Bocca& b) {
    return b.circolare() ? (b.D + Isolante) / b.D : (b.W + b.H + Isolante) / (b.W + b.H);
}

// The outer insulation of a row of quantita fittings of one area each.
std::optional<double> isolamentoEsterno(double area, const Bocca& maggiore, int quantita) {
    return decimi(area * fattoreIsolamentoEsterno(maggiore), quantita);
}

RisultatoPezzo fallito(std::string problema) {
    RisultatoPezzo r;
    r.problema = std::move(problema);
    return r;
}

} // namespace

namespace {

std::optional<ProblemaPezzo> controlla(const Pezzo& pezzo, Limiti limiti) {
    using enum ProblemaPezzo::Valore;
    for (Campo campo : descrizione(pezzo.tipo).campi)
        if (const Rifiuto r = rifiuto(pezzo, campo, limiti); r != Rifiuto::Nessuno)
            return misuraRifiutata(pezzo, campo, motivo(r, descrizione(campo)));
    if (auto problema = controllaDerivazione(pezzo))
        return problema;
    const char montaggio = lettera(pezzo.montaggio), isolamento = lettera(pezzo.isolamento);
    if (montaggio != 'F' && montaggio != (montaggioCircolare(pezzo.tipo) ? 'N' : 'B'))
        return ProblemaPezzo{.valore = Montaggio,
                             .nome = "Montaggio",
                             .motivo = montaggioCircolare(pezzo.tipo) ? "N (nipples) o F (flangia)"
                                                                      : "B (baionetta) o F (flangia)"};
    if (isolamento != 'S' && isolamento != 'N')
        return ProblemaPezzo{.valore = Isolamento, .nome = "Isolamento", .motivo = "S o N"};
    const auto quantita = [](std::string motivo) {
        return ProblemaPezzo{.valore = Quantita, .nome = "Quantità", .motivo = std::move(motivo)};
    };
    if (pezzo.quantita < 1 || pezzo.quantita > MassimaQuantita)
        return quantita("un numero intero da 1 a " + std::to_string(MassimaQuantita));
    // Within its sizes one fitting holds less than the largest section: only a row of more is measured. A file
    // saved before the saddle's bound keeps its round branches as they were.
    if (limiti == Limiti::Forma)
        return std::nullopt;
    const bool derivazioneTonda = pezzo.tipo == TipoPezzo::StaccoCircolare || pezzo.tipo == TipoPezzo::BragaCircolare;
    if (derivazioneTonda && pezzo.m < staccoMinimo(pezzo))
        return misuraRifiutata(pezzo, Campo::LunghezzaStacco,
                               "almeno " + numberText(std::ceil(staccoMinimo(pezzo))) +
                                   " mm, quanto è profonda in media la sella sul condotto");
    if (const int massima = pezzo.quantita > 1 ? quantitaMassima(pezzo) : 1; pezzo.quantita > massima)
        return quantita(
            "al più " + std::to_string(massima) +
            " pezzi di questa misura, perché una riga non abbia più lamiera e giunti del tronco più grande");
    return std::nullopt;
}

} // namespace

std::optional<ProblemaPezzo> controllaPezzo(const Pezzo& pezzo) { return controlla(pezzo, Limiti::NuovaRiga); }

std::optional<ProblemaPezzo> controllaForma(const Pezzo& pezzo) { return controlla(pezzo, Limiti::Forma); }

int quantitaMassima(const Pezzo& pezzo) {
    return static_cast<int>(std::min<double>(MassimaQuantita, std::floor(MisuraMassimaRiga / misuraPezzo(pezzo))));
}

std::optional<double> isolamentoEsterno(const Pezzo& pezzo) {
    const Bocche b = bocche(pezzo);
    return isolamentoEsterno(areaConCollari(pezzo, b), maggioreDi(b), pezzo.quantita);
}

std::optional<double> isolamentoEsterno(double isoInt, const Bocca& maggiore) {
    return decimi(isoInt * fattoreIsolamentoEsterno(maggiore));
}

void impostaPezzo(Tronco& tronco, const Pezzo& pezzo) {
    const Bocca maggiore = boccaMaggiore(pezzo);
    tronco.Larghezza = tronco.Altezza = tronco.Diametro = std::nullopt;
    if (maggiore.circolare())
        tronco.Diametro = maggiore.D;
    else
        tronco.Larghezza = maggiore.W, tronco.Altezza = maggiore.H;
    tronco.Lunghezza = roundHalfEven(10 * lunghezzaAsse(pezzo)) / 10;
    assegnaPezzo(tronco, pezzo);
}

Bocche bocche(const Pezzo& p) {
    const Bocca primaR{.W = p.W, .H = p.H}, primaC{.D = p.D};
    const Bocca secondaR{.W = p.w, .H = p.h}, secondaC{.D = p.d};
    switch (p.tipo) {
    case TipoPezzo::CurvaRettangolare:
    case TipoPezzo::Salto:
        return {primaR, primaR};
    case TipoPezzo::CurvaCircolare:
        return {primaC, primaC};
    case TipoPezzo::RiduzioneRettangolare:
        return {primaR, secondaR};
    case TipoPezzo::RiduzioneCircolare:
        return {primaC, secondaC};
    case TipoPezzo::RaccordoQuadroTondo:
        return {primaR, secondaC};
    case TipoPezzo::StaccoRettangolare:
        return {secondaR};
    case TipoPezzo::StaccoCircolare:
        return {secondaC};
    case TipoPezzo::BragaRettangolare:
        return {primaR, primaR, secondaR};
    case TipoPezzo::BragaCircolare:
        return {primaC, primaC, secondaC};
    case TipoPezzo::TappoRettangolare:
        return {{.W = p.W, .H = p.H, .aperta = false}};
    case TipoPezzo::TappoCircolare:
        return {{.D = p.D, .aperta = false}};
    }
    return {};
}

Bocca boccaMaggiore(const Pezzo& pezzo) { return maggioreDi(bocche(pezzo)); }

double lunghezzaAsse(const Pezzo& pezzo) { return lunghezzaAsseMm(pezzo) / 1000; }

double areaLamiera(const Pezzo& pezzo) { return areaConCollari(pezzo, bocche(pezzo)); }

RisultatoPezzo calcolaPezzo(const Pezzo& pezzo, const Costanti& costanti) {
    return calcolaPezzo(pezzo, RegoleLamiera(costanti));
}

RisultatoPezzo calcolaPezzo(const Pezzo& pezzo, const RegoleLamiera& regole) {
    const Costanti& costanti = regole.costanti();
    if (auto problema = controllaForma(pezzo))
        return fallito(problema->messaggio());
    // A parameter set without a mounting distance gives no joint to share out, and no section of the shape.
    const Bocche estremi = bocche(pezzo);
    for (const Bocca& b : estremi) {
        if (b.circolare() && !(costanti.ParametroLunghezzaC > 0))
            return fallito("la distanza di montaggio dei circolari deve essere maggiore di 0");
        if (!b.circolare() && !(costanti.ParametroLunghezza > 0))
            return fallito("la distanza di montaggio dei rettangolari deve essere maggiore di 0");
    }

    const bool flangiata = lettera(pezzo.montaggio) == 'F';
    const Bocca maggiore = maggioreDi(estremi);
    const int classe = classePezzo(pezzo, estremi, maggiore, regole);
    const double area = areaConCollari(pezzo, estremi);
    // The sheet is not rounded to the kilogram, as a section's is: a small fitting would weigh nothing.
    double peso = lamiera(pezzo, estremi, maggiore, area) * regole.pesoLamiera(classe);
    for (const Bocca& b : estremi)
        if (b.aperta)
            peso += mezzoGiunto(b, flangiata, regole);

    // A row of equal fittings weighs one of them to the tenth times their number, as many rows of one would.
    RisultatoPezzo r;
    const std::optional<double> pesoRiga = decimi(peso, pezzo.quantita);
    if (!pesoRiga)
        return fallito("il peso è troppo grande");
    r.peso = *pesoRiga;
    if (lettera(pezzo.isolamento) == 'S') {
        const std::optional<double> esterna = isolamentoEsterno(area, maggiore, pezzo.quantita);
        const std::optional<double> interna = decimi(area, pezzo.quantita);
        if (!interna || !esterna)
            return fallito("l'area dell'isolamento è troppo grande");
        r.isoInt = *interna, r.isoExt = *esterna;
    }
    r.spessore = ClassiSpessore[classe].etichetta;
    return r;
}

} // namespace quintavo
