// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/stampa_sviluppi.h"

#include "computation/parti_affiancate.h"
#include "document/genere.h"
#include "document/pezzo.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace quintavo {

namespace {

// 1440 twips to the inch over 25.4 mm to the inch, about 56.69 twips per mm.
constexpr double TwipsPerMm = 1440 / 25.4;
constexpr double Riga = 280;         // twips between two lines of 10-point text
constexpr double Testata = 2 * Riga; // the lines over a part's page
constexpr double Piede = 2 * Riga;   // the check bar under it
// The length of each arm of a register cross, measured from its centre.
constexpr double Croce = 5 * TwipsPerMm;
constexpr double Contorno = 12, Sottile = 4; // twips of stroke
constexpr double Trattino = 4 * TwipsPerMm;  // of a fold line's dashes

// x0,y0 is the top-left corner and x1,y1 the bottom-right, in page twips with y growing downwards.
struct Rettangolo {
    double x0, y0, x1, y1;
};

// Liang and Barsky's clipping of the segment ab to the rectangle, on the page: nothing when it lies outside.
bool ritaglia(Punto& a, Punto& b, const Rettangolo& r) {
    // t0 and t1 bound the kept stretch as fractions of ab measured from a.
    double t0 = 0, t1 = 1;
    const double dx = b.x - a.x, dy = b.y - a.y;
    // Each pair is p, the segment's direction against one edge, and q, how far a lies inside that
    // edge; the edges come left, right, top, bottom.
    for (const auto& [p, q] : {std::pair{-dx, a.x - r.x0}, {dx, r.x1 - a.x}, {-dy, a.y - r.y0}, {dy, r.y1 - a.y}}) {
        // Parallel to this edge: if a lies outside it there is nothing to draw, and if inside the
        // edge sets no bound.
        if (p == 0) {
            if (q < 0)
                return false;
            continue;
        }
        const double t = q / p;
        // When p < 0 the segment enters across this edge, raising the start; otherwise it leaves,
        // lowering the end. With a.x = -100, b.x = 100 and x0 = 0, t = -100 / -200 = 0.5, so the
        // left half is cut off.
        if (p < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        // Entering after leaving means the segment misses the rectangle.
        if (t0 > t1)
            return false;
    }
    // b is set before a because both new ends are computed from the old a.
    b = {a.x + t1 * dx, a.y + t1 * dy};
    a = {a.x + t0 * dx, a.y + t0 * dy};
    return true;
}

// The drawing area of a part's page, between its heading and its check bar. twips
Rettangolo areaDisegno(const PageSurface& pagina) {
    // Full printable width, and the height less the heading lines above and the check bar's band
    // below.
    return {0, Testata, pagina.printableWidth(), pagina.printableHeight() - Piede};
}

// A part's page: the stretch of the part, in mm, whose upper left corner is at the drawing area's.
class Foglio {
public:
    // angolo is the point of the part, in mm, that lands on the drawing area's top-left corner.
    Foglio(PageSurface& pagina, Punto angolo) : pagina_(pagina), angolo_(angolo), area_(areaDisegno(pagina)) {}

    // The part's y grows upwards, the page's downwards.
    Punto sullaPagina(Punto p) const {
        // With angolo (0, 300), the part's point (10, 300) lands about 567 twips right of x0, at
        // y0.
        return {area_.x0 + (p.x - angolo_.x) * TwipsPerMm, area_.y0 + (angolo_.y - p.y) * TwipsPerMm};
    }

    void segmento(Punto a, Punto b, double spessore, bool tratteggiato = false) {
        Punto da = sullaPagina(a), fino = sullaPagina(b);
        // Clipping happens in page twips, so no stroke reaches over the heading or the check bar.
        if (!ritaglia(da, fino, area_))
            return;
        if (!tratteggiato) {
            pagina_.drawLine(da.x, da.y, fino.x, fino.y, spessore);
            return;
        }
        // Dashes and gaps, both Trattino long, alternate along the clipped segment; the last dash
        // is cut short at the end.
        const double lunghezza = std::hypot(fino.x - da.x, fino.y - da.y);
        for (double s = 0; s < lunghezza; s += 2 * Trattino) {
            const double e = std::min(lunghezza, s + Trattino);
            pagina_.drawLine(da.x + (fino.x - da.x) * s / lunghezza, da.y + (fino.y - da.y) * s / lunghezza,
                             da.x + (fino.x - da.x) * e / lunghezza, da.y + (fino.y - da.y) * e / lunghezza, spessore);
        }
    }

    // The modulo joins the last point back to the first; an empty line draws nothing.
    void chiusa(const Polilinea& linea, double spessore) {
        for (std::size_t i = 0; i < linea.size(); ++i)
            segmento(linea[i], linea[(i + 1) % linea.size()], spessore);
    }

    void croce(Punto centro) {
        const Punto c = sullaPagina(centro);
        // A cross is drawn whole or not at all: its centre must lie in the area, though its arms
        // may reach Croce beyond it.
        if (c.x < area_.x0 || c.x > area_.x1 || c.y < area_.y0 || c.y > area_.y1)
            return;
        pagina_.drawLine(c.x - Croce, c.y, c.x + Croce, c.y, Sottile);
        pagina_.drawLine(c.x, c.y - Croce, c.x, c.y + Croce, Sottile);
    }

private:
    PageSurface& pagina_;
    Punto angolo_;
    Rettangolo area_;
};

// The line is taken by value, so the part's own outline stays unshifted.
Polilinea spostata(Polilinea linea, Punto di) {
    for (Punto& p : linea)
        p = p - di;
    return linea;
}

// Rounded to the nearest whole mm for the cover's sizes and its overlap note.
std::string intero(double mm) { return std::to_string(std::lround(mm)); }

// A row's fitting with its parts, as the cover lists it and the pages draw it.
struct PezzoDaStampare {
    // The row's number in the estimate, printed on the cover and on every part page.
    int riga;
    const Pezzo* pezzo;
    std::string spessore;
    // Computed once when the rows are gathered, then read by both the cover and the part pages.
    Sviluppo sviluppo;
};

// y is taken by reference but only read; callers move it themselves.
void stampaInTesta(PageSurface& pagina, double& y, double x, const std::string& testo) {
    pagina.setPosition(x, y);
    pagina.printLine(testo);
}

// The cover: every part of the rows chosen, with its size and how many to cut; a pressed fitting by its reason.
void stampaCopertina(PageSurface& pagina, const Computo& computo, const std::vector<PezzoDaStampare>& pezzi,
                     std::string_view separatore) {
    // Left edges of the six columns, in twips.
    constexpr double Colonne[] = {0, 700, 3900, 4900, 8100, 9000};
    // Prints the headings at y and moves y down one line; it runs on the first page and after each
    // page break.
    const auto intestazione = [&](double& y) {
        pagina.setBold(true);
        const char* titoli[] = {"Riga", "Pezzo", "Spessore", "Parte", "Pezzi", "Ingombro (mm)"};
        for (std::size_t c = 0; c < std::size(titoli); ++c)
            stampaInTesta(pagina, y, Colonne[c], titoli[c]);
        pagina.setBold(false);
        y += Riga;
    };
    double y = 0;
    pagina.setBold(true);
    pagina.setFontSize(14);
    stampaInTesta(pagina, y, 0, "Sviluppi dei pezzi speciali");
    pagina.setFontSize(10);
    pagina.setBold(false);
    y += 2 * Riga;
    stampaInTesta(pagina, y, 0, "Cliente: " + computo.Cliente);
    y += Riga;
    stampaInTesta(pagina, y, 0, "Cantiere: " + computo.Cantiere);
    y += Riga;
    stampaInTesta(pagina, y, 0,
                  "Parti a grandezza vera in mm, collari compresi, sormonti fuori dal contorno; ogni foglio si "
                  "sovrappone al vicino per " +
                      intero(SovrapposizioneMm) + " mm.");
    y += 2 * Riga;
    intestazione(y);
    const auto rigaTabella = [&](const std::vector<std::string>& celle) {
        // A row that would pass the printable height starts a new page, which opens again with the
        // headings.
        if (y + Riga > pagina.printableHeight()) {
            pagina.newPage();
            y = 0;
            intestazione(y);
        }
        for (std::size_t c = 0; c < celle.size(); ++c)
            stampaInTesta(pagina, y, Colonne[c], celle[c]);
        y += Riga;
    };
    for (const PezzoDaStampare& p : pezzi) {
        const std::string tipo(descrizione(p.pezzo->tipo).nome);
        // A fitting without parts gets one row whose Parte cell holds the reason it is not
        // developed.
        if (p.sviluppo.parti.empty()) {
            rigaTabella({std::to_string(p.riga), tipo, p.spessore, p.sviluppo.nonSviluppato});
            continue;
        }
        // Each part's count is multiplied by the fitting's quantity: 2 of a part on 3 fittings
        // prints 6.
        for (const ParteAffiancata& a : affianca(p.sviluppo, 0))
            rigaTabella({std::to_string(p.riga), tipo, p.spessore, a.parte->nome,
                         std::to_string(a.parte->numero * p.pezzo->quantita),
                         intero(a.larghezza) + " \u00D7 " + intero(a.altezza)});
        // Under each developed fitting, a row with its measures in the second column.
        rigaTabella({"", testoMisure(*p.pezzo, separatore)});
    }
}

// One part at full size on as many pages as it takes, left to right, then top to bottom.
void stampaParte(PageSurface& pagina, const PezzoDaStampare& pezzo, const ParteAffiancata& affiancata) {
    const Parte& parte = *affiancata.parte;
    // The part's lower left corner, its allowances included.
    const Punto minimo = Punto{affiancata.sinistra, 0} - affiancata.spostamento;
    const double larghezza = affiancata.larghezza, altezza = affiancata.altezza;
    const Rettangolo area = areaDisegno(pagina);
    // Each sheet advances by the drawing area less the overlap, so neighbouring sheets share
    // SovrapposizioneMm of the part.
    const double passoX = (area.x1 - area.x0) / TwipsPerMm - SovrapposizioneMm;
    const double passoY = (area.y1 - area.y0) / TwipsPerMm - SovrapposizioneMm;
    // A part exactly as wide as one drawing area needs one column, because larghezza less the
    // overlap equals passoX. At least one sheet is printed even for a zero size.
    const int colonne = std::max(1, static_cast<int>(std::ceil((larghezza - SovrapposizioneMm) / passoX)));
    const int file = std::max(1, static_cast<int>(std::ceil((altezza - SovrapposizioneMm) / passoY)));
    const Polilinea contorno = spostata(parte.contorno, minimo);
    for (int fila = 0; fila < file; ++fila)
        for (int colonna = 0; colonna < colonne; ++colonna) {
            // Every sheet opens a new page, the first one too, so nothing is drawn over the cover.
            pagina.newPage();
            double y = 0;
            stampaInTesta(pagina, y, 0,
                          "Riga " + std::to_string(pezzo.riga) + " - " +
                              std::string(descrizione(pezzo.pezzo->tipo).nome) + " - " + parte.nome + " - " +
                              std::to_string(parte.numero * pezzo.pezzo->quantita) + " pz - " + pezzo.spessore);
            y += Riga;
            // With 3 columns and 2 rows, the second sheet of the second row is numbered 1 * 3 + 1
            // + 1, giving "Foglio 5 di 6".
            stampaInTesta(pagina, y, 0,
                          "Foglio " + std::to_string(fila * colonne + colonna + 1) + " di " +
                              std::to_string(file * colonne) + " (colonna " + std::to_string(colonna + 1) + ", fila " +
                              std::to_string(fila + 1) + " dall'alto)");
            // The sheet's corner in part mm: one passoX to the right per column, and one passoY
            // down from the part's top per row.
            Foglio foglio(pagina, {colonna * passoX, altezza - fila * passoY});
            foglio.chiusa(contorno, Contorno);
            for (const Polilinea& foro : parte.fori)
                foglio.chiusa(spostata(foro, minimo), Contorno);
            for (const Polilinea& striscia : parte.sormonti)
                foglio.chiusa(spostata(striscia, minimo), Sottile);
            for (const Segmento& piega : parte.pieghe)
                foglio.segmento(piega.da - minimo, piega.a - minimo, Sottile, true);
            // The crosses sit half the overlap inside each seam between pages: both pages show them.
            for (int i = 0; i <= colonne; ++i)
                for (int j = 0; j <= file; ++j)
                    foglio.croce({i * passoX + SovrapposizioneMm / 2, altezza - j * passoY - SovrapposizioneMm / 2});
            // The check bar, with a tick at each end.
            const double yBarra = pagina.printableHeight() - Riga;
            const double lunga = BarraDiControlloMm * TwipsPerMm;
            pagina.drawLine(0, yBarra, lunga, yBarra, Contorno);
            pagina.drawLine(0, yBarra - Riga / 2, 0, yBarra, Contorno);
            pagina.drawLine(lunga, yBarra - Riga / 2, lunga, yBarra, Contorno);
            // The note goes one line above the bar, to the right of its end.
            double yTesto = yBarra - Riga;
            stampaInTesta(pagina, yTesto, lunga + 200, "100 mm: stampare al 100 %, senza adattare alla pagina");
        }
}

} // namespace

std::optional<Errore> StampaSviluppi(PageSurface& pagina, const Computo& computo, const std::vector<int>& righe,
                                     std::string_view separatoreDecimale) {
    std::vector<PezzoDaStampare> pezzi;
    // Rows whose tronco yields no fitting are dropped without notice.
    const auto aggiungi = [&](int n) {
        const Tronco& tronco = computo.Tronchi[n];
        if (const Pezzo* pezzo = pezzoDi(tronco))
            pezzi.push_back({n, pezzo, tronco.Spessore.value_or(""), sviluppo(*pezzo)});
    };
    // No rows chosen means every row from 1 to NumTronchi, counting from 1 here.
    if (righe.empty())
        for (int n = 1; n <= computo.NumTronchi; ++n)
            aggiungi(n);
    // Chosen rows outside 1 to NumTronchi are skipped; a row given twice is printed twice, in the
    // order given.
    for (int n : righe)
        if (n >= 1 && n <= computo.NumTronchi)
            aggiungi(n);
    pagina.setFontName(DefaultFontName);
    pagina.setFontSize(10);
    // The cover comes first. The part pages follow, calling affianca with the same arguments as
    // the cover, so the listed sizes match the drawn ones.
    stampaCopertina(pagina, computo, pezzi, separatoreDecimale);
    for (const PezzoDaStampare& pezzo : pezzi)
        for (const ParteAffiancata& affiancata : affianca(pezzo.sviluppo, 0))
            stampaParte(pagina, pezzo, affiancata);
    return pagina.endDocument();
}

} // namespace quintavo
