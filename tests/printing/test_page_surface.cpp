// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/recording_surface.h"

#include <gtest/gtest.h>
#include <vector>

namespace quintavo {
namespace {

using Kind = RecordingSurface::Kind;

struct Where {
    int page;
    double x, y;
    bool operator==(const Where&) const = default;
};

std::vector<Where> placesOfTexts(const RecordingSurface& surface) {
    std::vector<Where> places;
    for (const auto& text : surface.texts())
        places.push_back({text.page, text.x, text.y});
    return places;
}

TEST(RecordingSurface, PrintingMovesToTheLeftEdgeOneLineOfTheCurrentFontLower) {
    RecordingSurface surface;
    surface.setPosition(2200, 1500);
    surface.setFontSize(8);
    surface.printLine("a");
    surface.setFontSize(12);
    surface.printLine("");
    surface.printLine("b");
    EXPECT_EQ(placesOfTexts(surface), (std::vector<Where>{{1, 2200, 1500}, {1, 0, 1684}, {1, 0, 1960}}));
}

TEST(RecordingSurface, NewPageReturnsToTheTopLeftCorner) {
    RecordingSurface surface;
    surface.setPosition(500, 9000);
    surface.newPage();
    surface.printLine("a");
    EXPECT_EQ(placesOfTexts(surface), (std::vector<Where>{{2, 0, 0}}));
    EXPECT_EQ(surface.pages(), 2);
}

TEST(RecordingSurface, TextFlowContinuesOnANewPageButExplicitPositionsStay) {
    // Lines of 230 twips on a page 1000 high: four fit, the fifth starts page 2.
    RecordingSurface surface(1000);
    for (int i = 0; i < 5; ++i)
        surface.printLine("riga");
    surface.setPosition(300, 5000); // below the page, but placed there on purpose
    surface.printLine("posta");
    surface.printLine("dopo");
    EXPECT_EQ(
        placesOfTexts(surface),
        (std::vector<Where>{{1, 0, 0}, {1, 0, 230}, {1, 0, 460}, {1, 0, 690}, {2, 0, 0}, {2, 300, 5000}, {3, 0, 0}}));
    // Breaks made by the flow are no operations of the caller.
    for (const auto& operation : surface.operations())
        EXPECT_NE(operation.kind, Kind::NewPage);
}

TEST(RecordingSurface, EndDocumentReportsTheFailureItWasGiven) {
    RecordingSurface surface;
    EXPECT_FALSE(surface.endDocument().has_value());
    surface.failAtEnd(Errore{"carta finita"});
    const auto errore = surface.endDocument();
    ASSERT_TRUE(errore.has_value());
    EXPECT_EQ(errore->messaggio, "carta finita");
}

} // namespace
} // namespace quintavo
