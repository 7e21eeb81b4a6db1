#include "document/programma.h"

#include <memory>

namespace quintavo {

namespace {
std::unique_ptr<Programma> istanza = std::make_unique<Programma>();
}

Programma& programma() { return *istanza; }

void reimpostaProgramma() { istanza = std::make_unique<Programma>(); }

} // namespace quintavo
