// The data groups of sg: adding, deleting and the group sum "合计".
#include "RhymeTestSupport.h"

#include "common/Failure.h"

#include <gtest/gtest.h>

using rhymetest::cells;
using rhymetest::Doc;
using rhymetest::Rows;

// addGroup puts the new numbered row just above the "合计" row, which moves down one row and keeps
// its cells.
TEST(RhymeIndexGroups, AddingAGroupNumbersItAndMovesTheSumRowDown)
{
    Doc doc;
    // With no pair columns sg has a single column, so the new group row holds only its number "1".
    doc.d.addGroup(); // works without pair columns too
    EXPECT_EQ(cells(doc.d.sg), (Rows{{""}, {"1"}, {"合计"}}));

    // Two in-group rhymes give three pair columns: each rhyme paired with itself and with every
    // rhyme added before it.
    doc.bzy({"东", "冬"});
    // Group 1 is row 1 and the sum row is row 2 at this point; the addGroup below moves the sum
    // row and its "sum1"/"sum3" cells to row 3.
    doc.d.sg.setCell(1, 1, "5");
    doc.d.sg.setCell(1, 2, "sum1");
    doc.d.sg.setCell(3, 2, "sum3");
    doc.d.addGroup();
    EXPECT_EQ(doc.d.nGroup, 2);
    EXPECT_EQ(cells(doc.d.sg), (Rows{{"", "东,东", "冬,东", "冬,冬"},
                                     {"1", "5", "", ""},
                                     {"2", "", "", ""},
                                     {"合计", "sum1", "", "sum3"}}));
}

// Each case fills column 1 of groups 1..n with "a", "b", "c", then deletes once for each entry in
// currentRows.
TEST(RhymeIndexGroups, DeletingGroupsRenumbersTheRest)
{
    struct Case {
        const char* what;
        int groups;
        std::vector<int> currentRows; // one delete with the current cell on each
        Rows expected;
    };
    const Case cases[] = {
        {"the middle one of three", 3, {2},
         {{"", "东,东"}, {"1", "a"}, {"2", "c"}, {"合计", "S"}}},
        {"the only one", 1, {1}, {{"", "东,东"}, {"合计", "S"}}},
        {"on the sum row", 2, {3},
         {{"", "东,东"}, {"1", "a"}, {"2", "b"}, {"合计", "S"}}},
        {"row 1 four times over", 3, {1, 1, 1, 1}, {{"", "东,东"}, {"合计", "S"}}},
        {"row 1 twice", 3, {1, 1}, {{"", "东,东"}, {"1", "c"}, {"合计", "S"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Doc doc;
        doc.bzy({"东"});
        const char* values[] = {"a", "b", "c"};
        for (int g = 0; g < c.groups; ++g)
            doc.groups({{values[g]}});
        // The sum row index is groups + 1 because row 0 is the header row.
        doc.d.sg.setCell(1, c.groups + 1, "S");
        for (const int row : c.currentRows) {
            // deleteGroup acts on sg's current row, so selecting a cell picks the group to remove.
            // Selecting the sum row deletes nothing: in "row 1 four times over", the fourth delete
            // lands on the sum row once all three groups are gone.
            doc.d.sg.selectCell(1, row);
            doc.d.deleteGroup();
        }
        EXPECT_EQ(cells(doc.d.sg), c.expected);
        // Rows minus the header row and the sum row must equal nGroup, so the counter has to
        // follow each deletion.
        EXPECT_EQ(doc.d.nGroup, static_cast<int>(c.expected.size()) - 2);
    }
}

// sumGroups keeps only the digits of each count: "3首" becomes 3 and "-4" becomes 4. An empty cell
// or "x" becomes 0. Each column is then summed, for example 12+3+0+4 = 19.
TEST(RhymeIndexGroups, GroupSumCleansTheCountsAndSumsEachColumn)
{
    Doc doc;
    doc.bzy({"东", "冬"});
    doc.groups({{"12", "1", ""}, {"3首", "2", ""}, {"", "x", ""}, {"-4", "", ""}});
    doc.d.sumGroups();
    EXPECT_EQ(cells(doc.d.sg), (Rows{{"", "东,东", "冬,东", "冬,冬"},
                                     {"1", "12", "1", "0"},
                                     {"2", "3", "2", "0"},
                                     {"3", "0", "0", "0"},
                                     {"4", "4", "0", "0"},
                                     {"合计", "19", "3", "0"}}));
}

// With no group rows the sum row keeps its old text. With no pair columns only the number and "合计"
// columns exist, so nothing changes.
TEST(RhymeIndexGroups, GroupSumWithoutGroupsOrPairColumnsDoesNothing)
{
    Doc noGroups;
    noGroups.bzy({"东"});
    noGroups.d.sg.setCell(1, 1, "old");
    noGroups.d.sumGroups();
    EXPECT_EQ(cells(noGroups.d.sg), (Rows{{"", "东,东"}, {"合计", "old"}}));

    Doc noPairs;
    // A group with an empty value list adds just the numbered row.
    noPairs.groups({{}});
    noPairs.d.sumGroups();
    EXPECT_EQ(cells(noPairs.d.sg), (Rows{{""}, {"1"}, {"合计"}}));
}

// Column 1 is cleaned and its sum 1+4 = 5 written before column 2 fails. Column 2's cells stay as
// cleaned ("2 首" becomes "2"), and its sum cell and all of column 3 are left untouched.
TEST(RhymeIndexGroups, GroupSumFailuresKeepWhatWasDone)
{
    struct Case {
        const char* what;
        const char* big;
        const char* message;
        const char* cleanedBig;
    };
    const Case cases[] = {
        {"a count beyond 32 bits", "21474836480", "'21474836480' is not a valid integer value",
         "21474836480"},
        {"a column sum beyond 32 bits", "2147483647", "Integer overflow", "2147483647"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Doc doc;
        doc.bzy({"东", "冬"});
        // The second case fails on the column sum: 2 + 2147483647 exceeds the 32-bit maximum,
        // while each count alone fits.
        doc.groups({{"1", "2 首", "3"}, {"4", c.big, "5"}});
        // "old" in every sum-row cell shows which sums were rewritten before the failure.
        doc.d.sg.setCell(1, 3, "old");
        doc.d.sg.setCell(2, 3, "old");
        doc.d.sg.setCell(3, 3, "old");
        try {
            doc.d.sumGroups();
            ADD_FAILURE() << "no failure";
        } catch (const common::Failure& failure) {
            EXPECT_EQ(failure.message(), c.message);
        }
        EXPECT_EQ(cells(doc.d.sg), (Rows{{"", "东,东", "冬,东", "冬,冬"},
                                         {"1", "1", "2", "3"},
                                         {"2", "4", c.cleanedBig, "5"},
                                         {"合计", "5", "old", "old"}}));
    }
}
