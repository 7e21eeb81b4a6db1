// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/pezzo.h"

#include <array>

// The worked fittings of the tests and the benchmarks: every kind, two of the transition, two of the round elbow
// and of the rectangular reducer.
namespace quintavo::pezzi_esempio {

using enum TipoPezzo;
// Fields not named keep the defaults of Pezzo's declaration; montaggio takes B, N and F and
// isolamento S and N across the fittings, so each of these values is met.
inline const Pezzo curvaR{
    .tipo = CurvaRettangolare, .W = 500, .H = 300, .Ri = 100, .montaggio = "B", .isolamento = "S"};
inline const Pezzo curvaC{.tipo = CurvaCircolare, .D = 400, .Rc = 400, .montaggio = "N", .isolamento = "S"};
// The same kind as curvaC but with segmenti at 5; it, and not curvaC, stands for the round elbow
// in UnoPerTipo.
inline const Pezzo curvaSegmenti{
    .tipo = CurvaCircolare, .D = 300, .Rc = 300, .segmenti = 5, .montaggio = "F", .isolamento = "N"};
// From 800 by 400 to 400 by 300 over L 400, both sides narrowing, with the default direzione.
inline const Pezzo riduzioneR{.tipo = RiduzioneRettangolare,
                              .W = 800,
                              .H = 400,
                              .w = 400,
                              .h = 300,
                              .L = 400,
                              .montaggio = "F",
                              .isolamento = "S"};
// The second rectangular reducer: direzione is Altezza, and the width and the height each drop by
// 200.
inline const Pezzo riduzionePiana{.tipo = RiduzioneRettangolare,
                                  .W = 600,
                                  .H = 400,
                                  .w = 400,
                                  .h = 200,
                                  .L = 300,
                                  .direzione = Direzione::Altezza,
                                  .montaggio = "B",
                                  .isolamento = "N"};
inline const Pezzo riduzioneC{
    .tipo = RiduzioneCircolare, .D = 400, .d = 250, .L = 300, .montaggio = "N", .isolamento = "S"};
// raccordo and raccordoFlange share W, H and L and differ in d, 500 against 400, and in montaggio
// and isolamento.
inline const Pezzo raccordo{
    .tipo = RaccordoQuadroTondo, .W = 600, .H = 300, .d = 500, .L = 400, .montaggio = "B", .isolamento = "S"};
inline const Pezzo raccordoFlange{
    .tipo = RaccordoQuadroTondo, .W = 600, .H = 300, .d = 400, .L = 400, .montaggio = "F", .isolamento = "N"};
// An offset e of 150 along Altezza, on a 400 by 300 section.
inline const Pezzo salto{.tipo = Salto,
                         .W = 400,
                         .H = 300,
                         .L = 400,
                         .e = 150,
                         .direzione = Direzione::Altezza,
                         .montaggio = "B",
                         .isolamento = "S"};
inline const Pezzo staccoR{
    .tipo = StaccoRettangolare, .W = 600, .H = 400, .w = 300, .h = 200, .m = 100, .montaggio = "B", .isolamento = "N"};
inline const Pezzo staccoC{.tipo = StaccoCircolare, .D = 500, .d = 300, .m = 100, .montaggio = "N", .isolamento = "S"};
inline const Pezzo bragaR{.tipo = BragaRettangolare,
                          .W = 500,
                          .H = 400,
                          .w = 300,
                          .h = 200,
                          .L = 600,
                          .m = 150,
                          .montaggio = "F",
                          .isolamento = "N"};
// The only fitting here with quantita set, at 2; the others keep the default.
inline const Pezzo bragaC{
    .tipo = BragaCircolare, .D = 400, .d = 250, .L = 500, .m = 100, .quantita = 2, .montaggio = "N", .isolamento = "S"};
inline const Pezzo tappoR{.tipo = TappoRettangolare, .W = 300, .H = 200, .s = 50, .montaggio = "B", .isolamento = "N"};
inline const Pezzo tappoC{.tipo = TappoCircolare, .D = 400, .s = 50, .montaggio = "N", .isolamento = "S"};

// A fitting like p but for what modifica changes in it.
template <class Modifica> Pezzo cambiato(Pezzo p, Modifica modifica) {
    // p is taken by value, so the named fitting passed in stays as it is; modifica must take a
    // Pezzo& for its change to show, as in cambiato(curvaR, [](Pezzo& p) { p.W = 600; }).
    modifica(p);
    return p;
}

// One fitting of each kind, in the order of the kinds.
inline const std::array<Pezzo, TipiPezzo.size()> UnoPerTipo = {curvaR,  curvaSegmenti, riduzioneR, riduzioneC, raccordo, salto,
                                                 staccoR, staccoC,       bragaR,     bragaC,     tappoR,   tappoC};

} // namespace quintavo::pezzi_esempio
