/*
 * Checks where PaintCentred and PaintRight place a cell's text and what colour fills the cell.
 * RecordingCanvas stores each fillRect and textOut together with the brush colour current at that
 * moment, so a test can see both position and colour. The expected positions follow from a width
 * of six pixels per byte of the text. Text is centred across the cell's width, or set three pixels
 * in from its right edge. It is placed vertically from a font height of 12.
 */
#include "common/Paint.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace common;

namespace {

// Records what a paint routine asks of the canvas.
class RecordingCanvas : public Canvas {
public:
    // The expected y values equal the cell's top plus half of what its height leaves beyond 12:
    // (18 - 12) / 2 = 3 at top 0, and 19 + 3 = 22 for the second cell.
    int fontHeight() const override { return -12; }
    Color brushColor() const override { return brush; }
    void setBrushColor(Color color) override { brush = color; }
    void fillRect(const Rect& rect) override { fills.push_back({rect, brush}); }
    void textOut(int x, int y, std::string_view text) override
    {
        texts.push_back({x, y, std::string(text), brush});
    }

    struct Fill {
        Rect rect;
        Color color;
    };
    struct Text {
        int x, y;
        std::string text;
        Color color;
    };
    Color brush{255, 255, 255};
    std::vector<Fill> fills;
    std::vector<Text> texts;
};

} // namespace

struct PaintCase {
    const char* text;
    Rect rect;
    // For "东", 12 pixels in a cell 50 wide, the centred x is (50 - 12) / 2 = 19. The right x is 50
    // - 12 - 3 = 35. For "6.806", 30 pixels from left 51, the values are 51 + 10 = 61 and 101 - 30
    // - 3 = 68.
    int centredX;
    int rightX;
    int y;
};

class PaintPlacement : public ::testing::TestWithParam<PaintCase> {};

TEST_P(PaintPlacement, TextIsPlacedBySixPixelsPerByte)
{
    const auto& c = GetParam();
    RecordingCanvas centred;
    PaintCentred(centred, c.rect, c.text);
    ASSERT_EQ(centred.texts.size(), 1u);
    EXPECT_EQ(centred.texts[0].x, c.centredX);
    EXPECT_EQ(centred.texts[0].y, c.y);

    RecordingCanvas right;
    PaintRight(right, c.rect, c.text);
    ASSERT_EQ(right.texts.size(), 1u);
    EXPECT_EQ(right.texts[0].x, c.rightX);
    EXPECT_EQ(right.texts[0].y, c.y);
}

INSTANTIATE_TEST_SUITE_P(
    Cells, PaintPlacement,
    ::testing::Values(
        // 50 x 18 cell at (0,0): 东 is two bytes, 12 pixels wide.
        PaintCase{"东", {0, 0, 50, 18}, 19, 35, 3},
        PaintCase{"6.806", {51, 19, 101, 37}, 61, 68, 22},
        PaintCase{"", {0, 0, 50, 18}, 25, 47, 3},
        // Odd spare width: (-30 + 49) div 2 truncates.
        PaintCase{"abcde", {0, 0, 49, 17}, 9, 16, 2},
        // A text wider than its cell starts left of it; cutting it is the canvas's job.
        PaintCase{"12345678901", {0, 0, 50, 18}, -8, -19, 3},
        // 𠀀 lies outside GBK: four bytes in the file encoding.
        PaintCase{"𠀀", {0, 0, 50, 18}, 13, 23, 3}));

// With a tint the fill uses the tint, and the text is recorded with the tint as brush, so the
// brush stays set to the tint after the fill. Without a tint the canvas's own brush fills the
// cell.
TEST(Paint, FillTheWholeCellWithTheBrushOrTheTint)
{
    RecordingCanvas canvas;
    const Rect cell{10, 20, 60, 38};
    PaintRight(canvas, cell, "8", kLightCyan);
    ASSERT_EQ(canvas.fills.size(), 1u);
    EXPECT_EQ(canvas.fills[0].color, (Color{240, 255, 255}));
    EXPECT_EQ(canvas.fills[0].rect.right, 60);
    EXPECT_EQ(canvas.texts[0].color, (Color{240, 255, 255}));

    RecordingCanvas plain;
    plain.brush = {0, 0, 128};
    PaintRight(plain, cell, "8");
    EXPECT_EQ(plain.fills[0].color, (Color{0, 0, 128}));
    PaintCentred(plain, cell, "东");
    EXPECT_EQ(plain.fills[1].color, (Color{0, 0, 128}));
    EXPECT_EQ(kLightYellow, (Color{255, 255, 240}));
}
