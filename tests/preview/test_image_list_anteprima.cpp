// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/editors/preview/image_list_anteprima.h"

#include <functional>
#include <gtest/gtest.h>

using namespace quintavo;

namespace {

// The exact colours the tests compare pixels against. green is the mask colour that the fixture
// sets through colorFromNumber(65280), and blue and liningBlue are the mark and lining colours. A
// pixel matches only when all three channels are equal.
const QRgb green = qRgb(0, 255, 0);
const QRgb white = qRgb(255, 255, 255);
const QRgb blue = qRgb(0, 0, 255);
const QRgb liningBlue = qRgb(0, 128, 255);

// One parameter of PictureSetTest. Each list is a subset of keys, split by role, so each test
// walks only the pictures it makes a claim about.
struct PictureSet {
    const char* name;
    // Passed to the ImageListAnteprima constructor; it picks which set the list holds.
    FormaCondotto forma;
    QStringList keys; // in stored order
    QStringList canvases;
    QStringList marked; // the canvases with a dimension mark
    QStringList ducts;
};

// The rectangular set. "Bianco" is the only canvas without a mark. The four ducts are the two
// joints, each plain and insulated, spelled as chiaveCondotto builds them.
const PictureSet rectangular{
    "Rettangolare",
    FormaCondotto::Rettangolare,
    {"Altezza", "Lunghezza", "Larghezza", "Rettangolare Baionetta", "Rettangolare Baionetta Isolamento",
     "Rettangolare Flangia", "Rettangolare Flangia Isolamento", "Bianco"},
    {"Altezza", "Lunghezza", "Larghezza", "Bianco"},
    {"Altezza", "Lunghezza", "Larghezza"},
    {"Rettangolare Baionetta", "Rettangolare Baionetta Isolamento", "Rettangolare Flangia",
     "Rettangolare Flangia Isolamento"},
};

// keys() is compared with this list in order, so "Bianco" must stay second here, between
// "Diametro" and "Lunghezza".
const PictureSet circular{
    "Circolare",
    FormaCondotto::Circolare,
    {"Diametro", "Bianco", "Lunghezza", "Circolare Flangia", "Circolare Flangia Isolamento", "Circolare Niples",
     "Circolare Niples Isolamento"},
    {"Diametro", "Bianco", "Lunghezza"},
    {"Diametro", "Lunghezza"},
    {"Circolare Flangia", "Circolare Flangia Isolamento", "Circolare Niples", "Circolare Niples Isolamento"},
};

// gtest finds PrintTo by argument-dependent lookup to show a parameter in failure messages;
// printing the name keeps them readable.
void PrintTo(const PictureSet& set, std::ostream* out) { *out << set.name; }

// Scans row by row and counts the pixels for which test holds; a null or empty picture gives 0.
// For an indexed picture, pixel() returns the colour-table entry, so colours compare as QRgb.
int countPixels(const QImage& picture, const std::function<bool(QRgb)>& test) {
    int count = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            count += test(picture.pixel(x, y)) ? 1 : 0;
    return count;
}

// True when at least one pixel equals colour in every channel; the scan always covers the whole
// picture.
bool hasColour(const QImage& picture, QRgb colour) {
    return countPixels(picture, [colour](QRgb pixel) { return pixel == colour; }) > 0;
}

// Runs once per PictureSet. Each test gets a fresh list for the parameter's forma, with the mask
// colour already set.
class PictureSetTest : public ::testing::TestWithParam<PictureSet> {
protected:
    // The mask colour must be set before overlay is used.
    // WithoutMaskColourTheDuctPictureCoversTheCanvas builds a list without it and gets the duct
    // unchanged.
    PictureSetTest() : list(GetParam().forma) { list.setMaskColor(colorFromNumber(65280)); }

    ImageListAnteprima list;
};

// The keys must match in stored order, not only as a set. Every picture has the editors' 223 x 135
// size in 8-bit indexed format.
TEST_P(PictureSetTest, HoldsEveryKeyInOrderAsAnIndexedPictureOfTheEditorsSize) {
    EXPECT_EQ(list.keys(), GetParam().keys);
    for (const QString& key : GetParam().keys) {
        SCOPED_TRACE(key.toStdString());
        const QImage picture = list.image(key);
        EXPECT_EQ(picture.size(), QSize(223, 135));
        EXPECT_EQ(picture.format(), QImage::Format_Indexed8);
        EXPECT_LE(picture.colorCount(), 256);
    }
}

TEST_P(PictureSetTest, CanvasesAreWhiteWithOneBlueMarkAndNoMaskColour) {
    for (const QString& key : GetParam().canvases) {
        SCOPED_TRACE(key.toStdString());
        const QImage canvas = list.image(key);
        // No canvas may contain the mask colour.
        EXPECT_FALSE(hasColour(canvas, green));
        // The mark is pure blue with pale blue soft edges; nothing else stands on the white.
        EXPECT_EQ(countPixels(canvas, [](QRgb p) { return p != white && !(qBlue(p) == 255 && qRed(p) == qGreen(p)); }),
                  0);
        // Pure blue appears only in the canvases listed in marked; for "Bianco" the expectation is
        // false.
        EXPECT_EQ(hasColour(canvas, blue), GetParam().marked.contains(key));
    }
}

TEST_P(PictureSetTest, DuctsStandOnMaskGreenAndOnlyInsulatedOnesShowTheLining) {
    for (const QString& key : GetParam().ducts) {
        SCOPED_TRACE(key.toStdString());
        const QImage duct = list.image(key);
        // Only the four corners are sampled; each must be exactly the mask green.
        for (const QPoint corner : {QPoint(0, 0), QPoint(222, 0), QPoint(0, 134), QPoint(222, 134)})
            EXPECT_EQ(duct.pixel(corner), green);
        // Insulation is read from the key's suffix alone, as chiaveCondotto writes it.
        const bool insulated = key.endsWith(QStringLiteral(" Isolamento"));
        // Both the pure blue and the lining blue (0, 128, 255) appear on insulated ducts and on no
        // plain one.
        EXPECT_EQ(hasColour(duct, blue), insulated);
        EXPECT_EQ(hasColour(duct, liningBlue), insulated);
        // Outlines and the metal are black and greys.
        EXPECT_TRUE(hasColour(duct, qRgb(0, 0, 0)));
    }
}

// The lining only fills the front opening: an insulated duct covers exactly the same pixels as the plain one.
TEST_P(PictureSetTest, InsulatedDuctHasThePlainDuctsOutline) {
    const PictureSet& set = GetParam();
    // false and true are the two joints. For example, chiaveCondotto(Rettangolare, true, true) is
    // "Rettangolare Flangia Isolamento", and with insulation false it is "Rettangolare Flangia".
    for (const bool flange : {false, true}) {
        const QImage plain = list.image(chiaveCondotto(set.forma, flange, false));
        const QImage insulated = list.image(chiaveCondotto(set.forma, flange, true));
        // A null picture would give zero rows and pass the loop unseen, so both must exist first.
        ASSERT_FALSE(plain.isNull());
        ASSERT_FALSE(insulated.isNull());
        // Only whether each pixel is mask green is compared; colours inside the outline may
        // differ. ASSERT stops at the first of up to 223 × 135 = 30105 mismatches.
        for (int y = 0; y < plain.height(); ++y)
            for (int x = 0; x < plain.width(); ++x)
                ASSERT_EQ(plain.pixel(x, y) == green, insulated.pixel(x, y) == green) << x << ", " << y;
    }
}

TEST_P(PictureSetTest, OverlayShowsTheCanvasWhereTheDuctIsMaskGreen) {
    for (const QString& canvasKey : GetParam().canvases)
        for (const QString& ductKey : GetParam().ducts) {
            // The trace names the failing pair, since every canvas is tried with every duct.
            SCOPED_TRACE((canvasKey + " / " + ductKey).toStdString());
            const QImage canvas = list.image(canvasKey);
            const QImage duct = list.image(ductKey);
            const QImage composed = list.overlay(canvasKey, ductKey);
            ASSERT_EQ(composed.size(), QSize(223, 135));
            for (int y = 0; y < composed.height(); ++y)
                for (int x = 0; x < composed.width(); ++x) {
                    // Where the duct pixel is mask green, the canvas pixel shows; elsewhere the
                    // duct's own pixel does. For example, duct corner (0, 0) is green, so the
                    // composed (0, 0) equals the canvas there.
                    const QRgb expected = duct.pixel(x, y) == green ? canvas.pixel(x, y) : duct.pixel(x, y);
                    // pixel() returns QRgb whatever the format, so only colours are compared, not
                    // the overlay's image format.
                    ASSERT_EQ(composed.pixel(x, y), expected) << x << ", " << y;
                }
        }
}

// Any canvas goes with any duct of its set: no duct picture hides a pixel of a mark.
TEST_P(PictureSetTest, MarksLieOnTheGreenOfEveryDuct) {
    // Only marked canvases are checked, because "Bianco" has no pixel that is not white.
    for (const QString& canvasKey : GetParam().marked) {
        const QImage canvas = list.image(canvasKey);
        for (const QString& ductKey : GetParam().ducts) {
            SCOPED_TRACE((canvasKey + " / " + ductKey).toStdString());
            const QImage duct = list.image(ductKey);
            for (int y = 0; y < canvas.height(); ++y)
                for (int x = 0; x < canvas.width(); ++x) {
                    // Every non-white canvas pixel, including the pale edges of a mark, needs mask
                    // green in the duct at the same place.
                    if (canvas.pixel(x, y) != white) {
                        ASSERT_EQ(duct.pixel(x, y), green) << x << ", " << y;
                    }
                }
        }
    }
}

// Lookup is exact and case-sensitive: "bianco" misses while "Bianco" is stored. An unknown key on
// either side of overlay gives a null picture.
TEST_P(PictureSetTest, UnknownKeysGiveNullPictures) {
    const QString duct = GetParam().ducts.front();
    EXPECT_TRUE(list.image(QStringLiteral("Ovale")).isNull());
    EXPECT_TRUE(list.overlay(QStringLiteral("Ovale"), duct).isNull());
    EXPECT_TRUE(list.overlay(QStringLiteral("Bianco"), QStringLiteral("Ovale")).isNull());
    EXPECT_TRUE(list.image(QStringLiteral("bianco")).isNull());
}

// With no mask colour set, no duct pixel lets the canvas through. overlay then equals the duct
// picture converted to RGB32, whatever the canvas is.
TEST_P(PictureSetTest, WithoutMaskColourTheDuctPictureCoversTheCanvas) {
    ImageListAnteprima unmasked(GetParam().forma);
    const QString duct = GetParam().ducts.front();
    EXPECT_EQ(unmasked.overlay(GetParam().marked.front(), duct),
              list.image(duct).convertToFormat(QImage::Format_RGB32));
}

// The name generator suffixes the test names with the set names instead of 0 and 1.
INSTANTIATE_TEST_SUITE_P(Sets, PictureSetTest, ::testing::Values(rectangular, circular),
                         [](const auto& info) { return std::string(info.param.name); });

// The two sets share the names "Bianco" and "Lunghezza" but not their pictures.
TEST(ImageListAnteprimaTest, SetsKeepTheirOwnLengthPicture) {
    // Both lists hold "Lunghezza", but each resolves it in its own set; a key found only in the
    // other set gives a null picture.
    const ImageListAnteprima rect(FormaCondotto::Rettangolare);
    const ImageListAnteprima circ(FormaCondotto::Circolare);
    EXPECT_NE(rect.image(QStringLiteral("Lunghezza")), circ.image(QStringLiteral("Lunghezza")));
    EXPECT_TRUE(rect.image(QStringLiteral("Diametro")).isNull());
    EXPECT_TRUE(circ.image(QStringLiteral("Larghezza")).isNull());
}

// One row of chiaveCondotto's table: shape, flange or not, insulated or not, and the expected key.
struct DuctKeyCase {
    FormaCondotto forma;
    bool flangia;
    bool isolato;
    const char* key;
};

void PrintTo(const DuctKeyCase& c, std::ostream* out) { *out << c.key; }

class DuctKeyTest : public ::testing::TestWithParam<DuctKeyCase> {};

// The expected key must also be stored in the list of its shape, which ties chiaveCondotto to the
// pictures.
TEST_P(DuctKeyTest, NamesTheDuctPictureOfShapeJointAndInsulation) {
    const DuctKeyCase& c = GetParam();
    EXPECT_EQ(chiaveCondotto(c.forma, c.flangia, c.isolato), QString::fromLatin1(c.key));
    EXPECT_FALSE(ImageListAnteprima(c.forma).image(QString::fromLatin1(c.key)).isNull());
}

// All eight combinations. The joint that is not a flange is "Baionetta" for rectangular ducts and
// "Niples" for circular ones.
INSTANTIATE_TEST_SUITE_P(
    Table, DuctKeyTest,
    ::testing::Values(DuctKeyCase{FormaCondotto::Rettangolare, false, false, "Rettangolare Baionetta"},
                      DuctKeyCase{FormaCondotto::Rettangolare, false, true, "Rettangolare Baionetta Isolamento"},
                      DuctKeyCase{FormaCondotto::Rettangolare, true, false, "Rettangolare Flangia"},
                      DuctKeyCase{FormaCondotto::Rettangolare, true, true, "Rettangolare Flangia Isolamento"},
                      DuctKeyCase{FormaCondotto::Circolare, false, false, "Circolare Niples"},
                      DuctKeyCase{FormaCondotto::Circolare, false, true, "Circolare Niples Isolamento"},
                      DuctKeyCase{FormaCondotto::Circolare, true, false, "Circolare Flangia"},
                      DuctKeyCase{FormaCondotto::Circolare, true, true, "Circolare Flangia Isolamento"}));

// The number is read as 0xBBGGRR. 0x0000ff gives red, 0xff8000 gives (0, 128, 255), the lining
// blue, and 65280 = 0x00ff00 gives the mask green.
TEST(ColorFromNumberTest, ReadsRedFromTheLowByte) {
    EXPECT_EQ(colorFromNumber(65280), QColor(0, 255, 0));
    EXPECT_EQ(colorFromNumber(0x0000ff), QColor(255, 0, 0));
    EXPECT_EQ(colorFromNumber(0xff8000), QColor(0, 128, 255));
}

} // namespace
