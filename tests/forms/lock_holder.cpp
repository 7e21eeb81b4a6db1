// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/blocco_computo.h"

#include <cstdio>
#include <QCoreApplication>
#include <QThread>

// lock_holder FILE: holds the lock of the estimate FILE, as another program that has it open, until it is killed.
int main(int argc, char* argv[]) {
    QCoreApplication applicazione(argc, argv);
    if (argc != 2)
        return 2;
    auto presa = quintavo::BloccoComputo::prendi(QString::fromLocal8Bit(argv[1]));
    if (!std::holds_alternative<quintavo::BloccoComputo>(presa))
        return 1;
    std::puts("pronto");
    std::fflush(stdout);
    for (;;)
        QThread::sleep(60);
}
