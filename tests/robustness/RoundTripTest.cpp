// Save, then load into a fresh document: the same names (rare characters outside
// GBK, blanks, commas, digits), the counts and group values cleaned, the counters,
// and the very sheet that computing the original gives, also where that computation
// fails. Documents drawn at random from a fixed seed, with categories added in mixed
// order and some deleted again, so that moved rows and columns get saved too.
#include "Support.h"
#include "ToolAdapter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

using namespace robustness;

namespace {

const std::vector<std::string> kNames = {
    "东", "冬", "𠀀", "𪚥", "钟𠀀韵", "阳 韵", " ", "  前后  ", ",", "东,冬", "，", "12", "0", "a/b", "Ab", "韵韵韵韵韵",
};

// As typed, and already clean; small enough that no sum leaves 32 bits.
const std::vector<std::string> kCounts = {
    "12对", "-3", " 7", "", "0", "abc", "3.7", "１２", "999", "1", "42", "5", "0012", "+8 ",
};

class RoundTrip : public ::testing::TestWithParam<std::string> {};

TEST_P(RoundTrip, RandomDocumentsComeBackAsComputed)
{
    // A seed of its own for each tool: its place in the list of tools.
    const auto& keys = toolKeys();
    std::mt19937 rng(20240615u + static_cast<unsigned>(std::find(keys.begin(), keys.end(), GetParam()) - keys.begin()));
    TempFolder dir;
    for (int i = 0; i < 40; ++i) {
        SCOPED_TRACE("document " + std::to_string(i));
        auto original = makeTool(GetParam());
        original->buildRandom(rng, kNames, kCounts);
        const std::string path = dir.file("doc" + std::to_string(i) + original->extension());
        ASSERT_EQ(original->save(path), "");

        auto reloaded = makeTool(GetParam());
        const Outcome loaded = reloaded->load(path);
        const Outcome computed = original->compute();
        EXPECT_EQ(loaded, computed) << "the load's computation differs from the original's";
        EXPECT_EQ(firstDifference(original->snapshot(), reloaded->snapshot(), true), "");
        EXPECT_EQ(reloaded->snapshot().saveFileName, path);
    }
}

// The rare characters themselves, in a document that computes without failure: a
// failing computation must not be what makes the comparison above pass.
TEST_P(RoundTrip, NamesOutsideGbkSurvive)
{
    TempFolder dir;
    auto original = makeTool(GetParam());
    const std::vector<std::string> names = {"𠀀", "𪚥", "东 ,1"};
    for (const auto& name : names)
        original->addName(name);
    const std::string path = dir.file("rare" + original->extension());
    ASSERT_EQ(original->save(path), "");
    auto reloaded = makeTool(GetParam());
    ASSERT_EQ(reloaded->load(path), "");
    ASSERT_EQ(reloaded->categoryCount(), 3);
    for (int k = 1; k <= 3; ++k)
        EXPECT_EQ(reloaded->nameOf(k), names[static_cast<std::size_t>(k - 1)]);
    // Four GB18030 bytes each for the two characters outside GBK, none lost to "?".
    EXPECT_NE(readBytes(path).find("\x95\x32\x82\x36"), std::string::npos); // 𠀀
    EXPECT_EQ(readBytes(path).find('?'), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(AllTools, RoundTrip, ::testing::ValuesIn(toolKeys()), programName);

} // namespace
