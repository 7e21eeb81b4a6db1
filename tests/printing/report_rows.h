// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "printing/recording_surface.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace quintavo::test {

// The texts of a report's table printed at one height of page 1, left to right, as (x, text); the tables are
// in Courier New 9.
using RigaStampata = std::vector<std::pair<double, std::string>>;

inline RigaStampata rigaTabella(const RecordingSurface& surface, double y) {
    RigaStampata campi;
    for (const RecordingSurface::Operation& text : surface.texts())
        if (text.page == 1 && text.y == y) {
            EXPECT_EQ(text.fontName, "Courier New") << text.text;
            EXPECT_EQ(text.fontSize, 9) << text.text;
            campi.emplace_back(text.x, text.text);
        }
    return campi;
}

} // namespace quintavo::test
