// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <QGuiApplication>

namespace quintavo {

// Fonts need a QGuiApplication; the benchmark program has none of its own.
inline void ensureApplication() {
    static int argc = 1;
    static char name[] = "quintavo_bench";
    static char* argv[] = {name, nullptr};
    static const auto application = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return std::make_unique<QGuiApplication>(argc, argv);
    }();
}

} // namespace quintavo
