// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/programma.h"

#include <memory>

namespace quintavo {

namespace {
std::unique_ptr<Programma> istanza = std::make_unique<Programma>();
}

Programma& programma() { return *istanza; }

// In place, so references that windows and tests hold stay valid; the blank copy lives on the heap because
// an estimate is too large for the stack.
void reimpostaProgramma() { *istanza = std::move(*std::make_unique<Programma>()); }

} // namespace quintavo
