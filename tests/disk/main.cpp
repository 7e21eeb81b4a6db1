// SPDX-License-Identifier: GPL-3.0-or-later
#include "mounts.h"
#include "test_application.h"

int main(int argc, char* argv[]) {
    // Before any thread exists: the mounts the tests make stay private to this process.
    quintavo::test::entraInSpazioDiMontaggioPrivato();
    return quintavo::test::eseguiProveConFinestre(argc, argv);
}
