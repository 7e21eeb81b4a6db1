// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/file_su_disco.h"
#include "formats/file_computo.h"

#include <cstdio>
#include <memory>
#include <QString>

// save_loop FILE: saves a full estimate over FILE again and again, each time with another client, the way the
// program saves, until someone kills it.
int main(int argc, char* argv[]) {
    if (argc != 2)
        return 2;
    using namespace quintavo;
    auto computo = std::make_unique<Computo>();
    for (int n = 1; n <= MassimoTronchi; ++n) {
        Tronco& t = computo->Tronchi[n];
        t.Tipo = "R", t.Larghezza = 500 + n, t.Altezza = 300, t.Lunghezza = 1.5, t.Montaggio = "F";
        t.Isolamento = "S", t.Spessore = "8/10", t.Peso = 20.5, t.IsoInt = 2.4;
    }
    computo->NumTronchi = MassimoTronchi;
    const QString percorso = QString::fromLocal8Bit(argv[1]);
    for (long giro = 0;; ++giro) {
        computo->Cliente = "giro " + std::to_string(giro);
        const std::string bytes = scriviFileComputo(*computo, Costanti{}, Prezzi{});
        if (scriviFileIntero(percorso, bytes))
            return 1;
        if (giro == 0)
            std::puts("pronto"), std::fflush(stdout);
    }
}
