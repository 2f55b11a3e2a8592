/*
 * Checks the colour helpers used when painting cells. contrastRatio compares two colours through
 * their luminance. readableText keeps the preferred text colour only while it reaches
 * kReadableContrast against the background, and otherwise returns another colour.
 * selectedBackground blends a tinted cell with the selection colour. The parameterised suite runs
 * readableText over triples of background, preferred and alternative colour, and checks both the
 * expected result and that the result reaches the threshold.
 */
#include "common/PaintColours.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

using namespace common;

namespace {

constexpr Color kBlack{0, 0, 0};
constexpr Color kWhite{255, 255, 255};
// The usual blue of a selection.
constexpr Color kBlue{48, 140, 198};

TEST(PaintColours, ContrastRatioRunsFromOneToTwentyOne)
{
    // Black against white is the top of the scale, and the ratio does not depend on the order of
    // its arguments.
    EXPECT_NEAR(contrastRatio(kBlack, kWhite), 21.0, 1e-9);
    EXPECT_NEAR(contrastRatio(kWhite, kBlack), 21.0, 1e-9);
    EXPECT_NEAR(contrastRatio(kBlue, kBlue), 1.0, 1e-9);
    // Green weighs most in what the eye sees as light.
    EXPECT_GT(luminance(Color{0, 255, 0}), luminance(Color{255, 0, 0}));
    EXPECT_GT(luminance(Color{255, 0, 0}), luminance(Color{0, 0, 255}));
}

struct TextCase {
    const char* what;
    Color background, preferred, alternative, expected;
};

class ReadableText : public ::testing::TestWithParam<TextCase> {};

TEST_P(ReadableText, KeepsThePreferredColourOnlyWhileItStandsOut)
{
    const TextCase& c = GetParam();
    const Color chosen = readableText(c.background, c.preferred, c.alternative);
    EXPECT_EQ(chosen, c.expected);
    // This check holds for every case, including the last one, where neither offered colour is
    // readable and the expected result is white.
    EXPECT_GE(contrastRatio(chosen, c.background), kReadableContrast);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadableText,
    ::testing::Values(TextCase{"selection text on the selection", kBlue, kWhite, kBlack, kWhite},
                      TextCase{"selection text on light cyan", kLightCyan, kWhite, kBlack, kBlack},
                      TextCase{"selection text on light yellow", kLightYellow, kWhite, kBlack, kBlack},
                      TextCase{"window text on light cyan", kLightCyan, kBlack, kWhite, kBlack},
                      // Neither of the grid's colours stands out: white does.
                      TextCase{"both lost on dark navy", Color{0, 0, 60}, Color{20, 20, 20}, Color{0, 0, 90},
                               kWhite}),
    [](const auto& info) {
        // Builds the test name from the case description, mapping each character that is not a
        // letter or digit to '_', because gtest accepts only those and '_' in parameter names.
        std::string name;
        for (const char* p = info.param.what; *p; ++p)
            name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return name;
    });

TEST(PaintColours, ASelectedTintShowsBothTheTintAndTheSelection)
{
    const Color cyan = selectedBackground(kLightCyan, kBlue);
    const Color yellow = selectedBackground(kLightYellow, kBlue);
    EXPECT_NE(cyan, kLightCyan);
    EXPECT_NE(cyan, kBlue);
    EXPECT_NE(cyan, yellow) << "the two tints stay apart when selected";
    // Between the two, channel by channel.
    EXPECT_LT(cyan.red, kLightCyan.red);
    EXPECT_GT(cyan.red, kBlue.red);
    // Dark text reads on it, the selection's white does not.
    EXPECT_GE(contrastRatio(kBlack, cyan), kReadableContrast);
    EXPECT_LT(contrastRatio(kWhite, cyan), kReadableContrast);
    EXPECT_EQ(selectedBackground(kBlue, kBlue), kBlue);
}

} // namespace
