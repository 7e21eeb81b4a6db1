// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/continued_surface.h"
#include "printing/measuring_surface.h"
#include "printing/recording_surface.h"

#include <gtest/gtest.h>
#include <vector>

namespace quintavo {
namespace {

using Kind = RecordingSurface::Kind;

// Page and position of one recorded text. The defaulted == lets vectors of them be compared
// directly.
struct Where {
    int page;
    double x, y;
    bool operator==(const Where&) const = default;
};

// Collects the texts in the order they were printed.
std::vector<Where> placesOfTexts(const RecordingSurface& surface) {
    std::vector<Where> places;
    for (const auto& text : surface.texts())
        places.push_back({text.page, text.x, text.y});
    return places;
}

// The line advances by the height of the font in force when the line is printed, 23 twips per
// point: at 8 points from 1500 to 1684 (184), at 12 points by 276 to 1960. An empty line still
// advances, and x returns to 0 after the first explicit position.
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

// newPage puts the position back at (0, 0); page numbers start at 1, so one break gives 2 pages.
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
    // The flow breaks again because the explicit position of 5000 lies past the page height, so
    // "dopo" opens page 3.
    surface.printLine("dopo");
    EXPECT_EQ(
        placesOfTexts(surface),
        (std::vector<Where>{{1, 0, 0}, {1, 0, 230}, {1, 0, 460}, {1, 0, 690}, {2, 0, 0}, {2, 300, 5000}, {3, 0, 0}}));
    // Breaks made by the flow are no operations of the caller.
    for (const auto& operation : surface.operations())
        EXPECT_NE(operation.kind, Kind::NewPage);
}

// endDocument returns no error until failAtEnd has stored one, then returns that error.
TEST(RecordingSurface, EndDocumentReportsTheFailureItWasGiven) {
    RecordingSurface surface;
    EXPECT_FALSE(surface.endDocument().has_value());
    surface.failAtEnd(Errore{"carta finita"});
    const auto errore = surface.endDocument();
    ASSERT_TRUE(errore.has_value());
    EXPECT_EQ(errore->messaggio, "carta finita");
}

// Every shape and picture the quote draws, in one run: what a surface is asked to draw next to its texts.
void drawEverything(PageSurface& surface) {
    surface.setPosition(100, 200);
    surface.setBold(true);
    surface.drawLine(0, 10, 500, 10, 15);
    surface.drawBox(600, 700, 300, 400, 20);
    surface.fillBox(50, 60, 70, 80, 0.875);
    surface.drawPicture("logo.png", 1000, 1100, 400, 200);
    // "manca.png" is never registered with addPicture, so the surfaces treat it as unreadable.
    surface.drawPicture("manca.png", 0, 0, 10, 10);
    surface.printLine("a");
}

TEST(RecordingSurface, ShapesAndPicturesAreRecordedWhereAskedAndLeaveThePositionAlone) {
    RecordingSurface surface;
    surface.addPicture("logo.png", {800, 400});
    drawEverything(surface);

    // Expects exactly one operation of the kind. It returns an empty Operation when none is found,
    // so the later checks fail instead of reading past the end.
    const auto shape = [&](Kind kind) {
        const auto found = surface.operationsOf(kind);
        EXPECT_EQ(found.size(), 1u);
        return found.empty() ? RecordingSurface::Operation{} : found.front();
    };
    const auto line = shape(Kind::Line);
    EXPECT_EQ((std::vector<double>{line.x, line.y, line.x2, line.y2, line.thickness}),
              (std::vector<double>{0, 10, 500, 10, 15}));
    // drawBox and fillBox take a corner plus width and height, and record the far corner: 600 +
    // 300 and 700 + 400 give 900, 1100; 50 + 70 and 60 + 80 give 120, 140.
    const auto box = shape(Kind::Box);
    EXPECT_EQ((std::vector<double>{box.x, box.y, box.x2, box.y2, box.thickness}),
              (std::vector<double>{600, 700, 900, 1100, 20}));
    const auto fill = shape(Kind::Fill);
    EXPECT_EQ((std::vector<double>{fill.x, fill.y, fill.x2, fill.y2, fill.grey}),
              (std::vector<double>{50, 60, 120, 140, 0.875}));
    // Only the picture it can read is drawn.
    const auto picture = shape(Kind::Picture);
    EXPECT_EQ(picture.text, "logo.png");
    // The picture's far corner is likewise 1000 + 400, 1100 + 200.
    EXPECT_EQ((std::vector<double>{picture.x, picture.y, picture.x2, picture.y2}),
              (std::vector<double>{1000, 1100, 1400, 1300}));
    ASSERT_TRUE(surface.pictureSize("logo.png"));
    EXPECT_EQ(surface.pictureSize("logo.png")->width, 800);
    EXPECT_FALSE(surface.pictureSize("manca.png"));

    // Shapes and pictures leave the position alone: the single text still prints at 100, 200 on
    // page 1, in bold.
    ASSERT_EQ(surface.texts().size(), 1u);
    EXPECT_EQ(placesOfTexts(surface), (std::vector<Where>{{1, 100, 200}}));
    EXPECT_TRUE(surface.texts().front().bold);
}

TEST(ContinuedSurface, HandsEveryDrawingToItsTarget) {
    RecordingSurface target;
    target.addPicture("logo.png", {800, 400});
    ContinuedSurface continued(target);
    drawEverything(continued);
    // Each call, including setBold (the Bold kind), reaches the target exactly once.
    for (Kind kind : {Kind::Bold, Kind::Line, Kind::Box, Kind::Fill, Kind::Picture, Kind::Text})
        EXPECT_EQ(target.operationsOf(kind).size(), 1u) << int(kind);
    EXPECT_EQ(continued.printableHeight(), target.printableHeight());
    EXPECT_TRUE(continued.pictureSize("logo.png"));
}

// The dry run measures with the target's fonts, and leaves nothing on its pages.
TEST(MeasuringSurface, MeasuresInTheTargetsFontAndDrawsNothing) {
    RecordingSurface target(5000);
    target.addPicture("logo.png", {800, 400});
    MeasuringSurface measuring(target);
    measuring.setFontSize(20);
    // The width comes from the target's measure: 3 characters at 200 twips each at size 20.
    EXPECT_EQ(measuring.textWidth("abc"), 600);
    EXPECT_EQ(measuring.printableHeight(), 5000);
    EXPECT_TRUE(measuring.pictureSize("logo.png"));
    EXPECT_FALSE(measuring.pictureSize("manca.png"));
    // None of these calls reaches the target, not even newPage or endDocument, so the target keeps
    // its single page.
    drawEverything(measuring);
    measuring.newPage();
    EXPECT_FALSE(measuring.endDocument());
    for (Kind kind :
         {Kind::Position, Kind::Text, Kind::Line, Kind::Box, Kind::Fill, Kind::Picture, Kind::NewPage, Kind::End})
        EXPECT_TRUE(target.operationsOf(kind).empty()) << int(kind);
    EXPECT_EQ(target.pages(), 1);
}

} // namespace
} // namespace quintavo
