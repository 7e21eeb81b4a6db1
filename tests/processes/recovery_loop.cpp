// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/cartelle.h"
#include "forms/documento/documento_computo.h"
#include "forms/documento/ripristino_automatico.h"

#include <cstdio>
#include <QCoreApplication>
#include <string>

// recovery_loop FOLDER: with FOLDER as the user's configuration folder, changes a new estimate's client again and
// again ("giro 1", "giro 2", ...) and writes its recovery copy after each change, telling the number of each copy
// written on a line of its own, until someone kills it.
int main(int argc, char* argv[]) {
    QCoreApplication applicazione(argc, argv);
    if (argc != 2)
        return 2;
    using namespace quintavo;
    setUserConfigFolder(QString::fromLocal8Bit(argv[1]));
    DocumentoComputo documento;
    documento.nuovo(FileParametri{}, Prezzi{}, "14/12/2026");
    RipristinoAutomatico ripristino(documento, nullptr);
    bool scritta = false;
    QObject::connect(&ripristino, &RipristinoAutomatico::copiaScritta, [&scritta] { scritta = true; });
    for (long giro = 1;; ++giro) {
        documento.esegui(QStringLiteral("Cliente"),
                         [giro](Programma& p) { p.computo.Cliente = "giro " + std::to_string(giro); });
        scritta = false;
        ripristino.scriviOra();
        if (!scritta)
            return 1;
        std::printf("%ld\n", giro);
        std::fflush(stdout);
    }
}
