// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace quintavo {

// What went wrong, in Italian, ready for the window that shows it to the user.
struct Errore {
    std::string messaggio;
};

} // namespace quintavo
