// The T test page: the list of in-group rhymes and the test on two of them.
#include "RhymeTestSupport.h"

#include "common/Failure.h"
#include "common/FloatToStr.h"
#include "support/TestControls.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using rhymetest::Doc;

namespace {

// 东, 冬, 钟 with totals 55 and 45 for 东 and 钟, and up to four data groups with
// counts in the pair columns 1 (东,东), 6 (钟,钟) and 4 (钟,东).
void buildDongZhongGroups(Doc& doc, int groups = 4)
{
    // Column 1 of sGrid holds each rhyme's total: 55 for 东, 7 for 冬, 45 for 钟.
    doc.bzy({"东", "冬", "钟"});
    doc.grid({{1, 1, "55"}, {1, 2, "7"}, {1, 3, "45"}});
    const std::vector<const char*> rows[] = {
        {"3", "0", "0", "9", "0", "4"},
        {"10", "0", "0", "1", "0", "5"},
        {"8", "0", "0", "1", "0", "7"},
        {"12", "0", "0", "1", "0", "3"},
    };
    for (int g = 0; g < groups; ++g)
        doc.groups({rows[g]});
}

} // namespace

// Out-of-group rhymes like 阳 are left out of the list, and an empty document gives an empty list.
TEST(RhymeIndexTTest, TheListNamesTheInGroupRhymesOnly)
{
    Doc doc;
    doc.bzy({"东", "冬"}).fbzy({"阳"});
    EXPECT_EQ(doc.d.rhymeList(), (std::vector<std::string>{"东", "冬"}));
    EXPECT_TRUE(Doc().d.rhymeList().empty());
}

// Each group's share is its 钟,东 count over the sum of the 东,东, 钟,东 and 钟,钟 counts. With four
// groups that gives 9/16 and three times 1/16, so the mean is 0.1875. The squared deviations sum
// to 0.1875, divided by 3 that is 0.0625, and t = (0.1875 − 0.5)/√(0.0625/4) = −2.5. With two
// groups the mean is 0.3125, the variance 0.125 and t = −0.75.
TEST(RhymeIndexTTest, DongAndZhongOverTheirGroups)
{
    struct Case {
        int groups;
        std::vector<int> selected;
        const char* variance;
        const char* caption;
    };
    const Case cases[] = {
        {4, {0, 2}, "0.0625", "t=-2.5"},
        {4, {2, 0}, "0.0625", "t=-2.5"}, // the upper item is i whatever the click order
        {2, {0, 2}, "0.125", "t=-0.75"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        Doc doc;
        buildDongZhongGroups(doc, c.groups);
        testsupport::MemoryMessageSink messages;
        // The variance goes to the message sink, and the t value comes back as the caption text.
        const std::optional<std::string> caption = doc.d.tTest(c.selected, messages);
        EXPECT_EQ(messages.shown, std::vector<std::string>{c.variance});
        EXPECT_EQ(caption, std::optional<std::string>(c.caption));
    }
}

// Any selection other than two items, on a filled or an empty document, shows "应该选择两个韵" and
// returns no caption.
TEST(RhymeIndexTTest, NotExactlyTwoSelectedItemsAreRefused)
{
    const std::vector<int> selections[] = {{}, {1}, {0, 1, 2}};
    for (const auto& selected : selections) {
        SCOPED_TRACE(selected.size());
        Doc doc;
        buildDongZhongGroups(doc);
        testsupport::MemoryMessageSink messages;
        EXPECT_EQ(doc.d.tTest(selected, messages), std::nullopt);
        EXPECT_EQ(messages.shown, std::vector<std::string>{"应该选择两个韵"});
    }
    Doc empty;
    testsupport::MemoryMessageSink messages;
    EXPECT_EQ(empty.d.tTest({}, messages), std::nullopt);
    EXPECT_EQ(messages.shown, std::vector<std::string>{"应该选择两个韵"});
}

// Every case throws. The first seven cases and the group without pairs fail before a variance is
// shown. Only the cases with all groups alike show variance "0" first and then fail when dividing
// by it.
TEST(RhymeIndexTTest, FailuresStopTheTest)
{
    struct Case {
        const char* what;
        std::function<void(Doc&)> change; // applied to the four groups of 东 and 钟
        const char* message;
        std::vector<std::string> shown; // what the variance box showed first
    };
    const Case cases[] = {
        {"a total never computed", [](Doc& doc) { doc.grid({{1, 3, ""}}); },
         "'' is not a valid integer value", {}},
        {"a total with a trailing blank", [](Doc& doc) { doc.grid({{1, 1, "55 "}}); },
         "'55 ' is not a valid integer value", {}},
        {"both totals 0", [](Doc& doc) { doc.grid({{1, 1, "0"}, {1, 3, "0"}}); },
         "Invalid floating point operation", {}},
        {"totals 0 and 1", [](Doc& doc) { doc.grid({{1, 1, "1"}, {1, 3, "0"}}); },
         "Invalid floating point operation", {}},
        {"totals beyond 32 bits", [](Doc& doc) { doc.grid({{1, 1, "2147483647"}}); },
         "Integer overflow", {}},
        {"an empty group cell", [](Doc& doc) { doc.d.sg.setCell(4, 3, ""); },
         "'' is not a valid integer value", {}},
        {"a group cell with a Chinese character", [](Doc& doc) { doc.d.sg.setCell(6, 2, "5首"); },
         "'5首' is not a valid integer value", {}},
        {"a group without pairs",
         [](Doc& doc) {
             // Zeroing the three pair counts of group 2 makes its share 0/0.
             doc.d.sg.setCell(1, 2, "0");
             doc.d.sg.setCell(6, 2, "0");
             doc.d.sg.setCell(4, 2, "0");
         },
         "Invalid floating point operation", {}},
        {"all groups alike, mean differs from p",
         [](Doc& doc) {
             for (int g = 1; g <= 4; ++g) {
                 doc.d.sg.setCell(1, g, "1");
                 doc.d.sg.setCell(6, g, "2");
                 doc.d.sg.setCell(4, g, "1"); // 0.25 each; p is 0.5
             }
         },
         "Floating point division by zero", {"0"}},
        {"all groups alike, mean equal to p",
         [](Doc& doc) {
             for (int g = 1; g <= 4; ++g) {
                 doc.d.sg.setCell(1, g, "1");
                 doc.d.sg.setCell(6, g, "0");
                 doc.d.sg.setCell(4, g, "1"); // 0.5 each, as p
             }
         },
         "Invalid floating point operation", {"0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Doc doc;
        buildDongZhongGroups(doc);
        c.change(doc);
        testsupport::MemoryMessageSink messages;
        try {
            doc.d.tTest({0, 2}, messages);
            ADD_FAILURE() << "no failure";
        } catch (const common::Failure& failure) {
            EXPECT_EQ(failure.message(), c.message);
        }
        EXPECT_EQ(messages.shown, c.shown);
    }
}

// With 0 or 1 groups the sample variance divides by n − 1 ≤ 0, so the test fails before the
// variance is shown.
TEST(RhymeIndexTTest, TooFewGroupsShowNoVariance)
{
    for (const int groups : {0, 1}) {
        SCOPED_TRACE(groups);
        Doc doc;
        buildDongZhongGroups(doc, groups);
        testsupport::MemoryMessageSink messages;
        try {
            doc.d.tTest({0, 2}, messages);
            ADD_FAILURE() << "no failure";
        } catch (const common::Failure& failure) {
            EXPECT_EQ(failure.message(), "Invalid floating point operation");
        }
        EXPECT_TRUE(messages.shown.empty());
    }
}

TEST(RhymeIndexTTest, EveryDataGroupCountsAlsoBeyondAHundred)
{
    // 26 copies of the four groups of 东 and 钟: the same shares and mean, but a variance
    // over 104 groups. A test that stopped at 100 groups would show 0.1875 * 25 / 99.
    Doc doc;
    buildDongZhongGroups(doc);
    for (int copy = 1; copy < 26; ++copy)
        doc.groups({{"3", "0", "0", "9", "0", "4"}, {"10", "0", "0", "1", "0", "5"},
                    {"8", "0", "0", "1", "0", "7"}, {"12", "0", "0", "1", "0", "3"}});
    ASSERT_EQ(doc.d.nGroup, 104);
    testsupport::MemoryMessageSink messages;
    const auto caption = doc.d.tTest({0, 2}, messages);
    // Each copy of the four groups adds 0.1875 to the sum of squared deviations, which happens to
    // equal the mean. So 104 groups give 26·0.1875/103, computed in long double as the expected
    // text needs.
    const double v = static_cast<double>(0.1875L * 26 / 103);
    // Here 0.1875 is the mean and 0.5 is p for totals 55 and 45.
    const double t = static_cast<double>((0.1875L - 0.5L) / std::sqrt(static_cast<long double>(v) / 104));
    EXPECT_EQ(messages.shown, std::vector<std::string>{common::FloatToStr(v)});
    EXPECT_EQ(caption, "t=" + common::FloatToStr(t));
}
