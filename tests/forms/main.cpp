#include "test_application.h"

int main(int argc, char* argv[]) { return quintavo::test::eseguiProveConFinestre(argc, argv); }
