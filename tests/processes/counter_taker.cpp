// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/contatore_preventivi.h"

#include <cstdio>
#include <QCoreApplication>
#include <string>

// counter_taker FOLDER N: takes N quote numbers of 2026 from the counter in FOLDER, as a user's program gives out the
// proposed number, one line each.
int main(int argc, char* argv[]) {
    QCoreApplication applicazione(argc, argv);
    if (argc != 3)
        return 2;
    const QString cartella = QString::fromLocal8Bit(argv[1]);
    for (int n = std::stoi(argv[2]); n > 0; --n) {
        const auto esito = quintavo::registraNumero(cartella, "", true, 2026);
        const auto* numero = std::get_if<std::string>(&esito);
        if (!numero)
            return 1;
        std::printf("%s\n", numero->c_str());
    }
    std::fflush(stdout);
}
