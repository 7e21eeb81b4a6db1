// SPDX-License-Identifier: GPL-3.0-or-later
#include "test_application.h"

// Hands the whole run to the shared runner of window tests.
int main(int argc, char* argv[]) { return quintavo::test::eseguiProveConFinestre(argc, argv); }
