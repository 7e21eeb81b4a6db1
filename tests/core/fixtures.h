// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/computo.h"
#include "formats/file_computo.h"
#include "parameters/costanti.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace quintavo::test {

// The parameters of the worked examples the computation is checked against.
inline Costanti costantiEsempio() {
    Costanti c;
    c.Parametro1 = 300, c.Parametro2 = 600, c.Parametro3 = 1000, c.Parametro4 = 1500, c.Parametro5 = 2000;
    c.Parametro6 = 2500;
    c.Peso6 = 4.71, c.Peso8 = 6.28, c.Peso10 = 7.85, c.Peso12 = 9.42, c.Peso15 = 11.78, c.Peso20 = 15.7;
    c.Flangia20 = 500, c.PesoFlangia20 = 1.9, c.PesoFlangia30 = 2.6, c.PesoBulloni = 0.6, c.PesoBaionetta = 1.5;
    c.ParametroLunghezza = 1.5;
    c.ParametroC1 = 250, c.ParametroC2 = 450, c.ParametroC3 = 800, c.ParametroC4 = 1000, c.ParametroC5 = 1250;
    c.ParametroC6 = 1600;
    c.Niples2 = 100, c.SFlangia2 = 3, c.LFlangia2 = 30;
    c.ParametroLunghezzaC = 3;
    c.PesoFerro = 7.85;
    return c;
}

inline Tronco rettangolare(double w, double h, double l, const char* montaggio, const char* isolamento) {
    Tronco t;
    t.Tipo = "R", t.Larghezza = w, t.Altezza = h, t.Lunghezza = l, t.Montaggio = montaggio, t.Isolamento = isolamento;
    return t;
}

inline Tronco circolare(double d, double l, const char* montaggio, const char* isolamento) {
    Tronco t;
    t.Tipo = "C", t.Diametro = d, t.Lunghezza = l, t.Montaggio = montaggio, t.Isolamento = isolamento;
    return t;
}

// An estimate is large (667 slots); tests keep it on the heap.
inline std::unique_ptr<Computo> nuovoComputo() { return std::make_unique<Computo>(); }

// An estimate file as the program wrote it before it kept prices with the estimate: the same records without the
// prices record.
inline std::string fileSenzaPrezzi(const Computo& computo, const Costanti& costanti) {
    std::string bytes = scriviFileComputo(computo, costanti, Prezzi{});
    const std::size_t prezzi = bytes.find("\r\n\"Prezzi\",") + 2;
    bytes.erase(prezzi, bytes.find("\r\n", prezzi) + 2 - prezzi);
    return bytes;
}

// Reads an estimate file for the cases that look only at its sections and parameters.
inline std::optional<Errore> leggiSoloComputo(std::string_view bytes, Computo& computo, Costanti& costanti) {
    std::optional<Prezzi> prezzi;
    return leggiFileComputo(bytes, computo, costanti, prezzi);
}
inline std::optional<Errore> caricaSoloComputo(const std::filesystem::path& path, Computo& computo,
                                               Costanti& costanti) {
    std::optional<Prezzi> prezzi;
    return caricaFileComputo(path, computo, costanti, prezzi);
}

} // namespace quintavo::test
