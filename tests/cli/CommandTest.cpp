/*
 * Runs the command-line front end through runCli, which returns the exit code with what went to
 * standard output and standard error. Success gives 0 and the computed sheet. A failure gives 1,
 * its message on standard error, and the sheet as left. A bad command line gives 2, the usage
 * text, and nothing on standard output. compute picks the tool by the file's extension unless
 * --tool names it, and ttest takes a file and two rhyme numbers.
 */
#include "cli/Commands.h"
#include "support/CliRun.h"
#include "common/Sheet.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// Fixtures for the ks3 tool sit in their own subfolder; fixtureOf below takes paths from the
// fixtures root, for the other tools.
std::string fixture(const std::string& name)
{
    return std::string(KES_FIXTURES) + "/ks3/" + name;
}

using Outcome = testsupport::CliOutcome;
using testsupport::runCli;

TEST(Command, ComputePrintsTheComputedSheet)
{
    const Outcome tsv = runCli({"compute", fixture("dongdong_crlf.ks3")});
    EXPECT_EQ(tsv.code, 0);
    // Output is tab-separated by default, with the names along the first row after an empty corner
    // and down the first column.
    EXPECT_EQ(tsv.out, "\t东\t冬\n东\t5\t8\n冬\t0\t3\n");
    EXPECT_EQ(tsv.err, "");

    // The CRLF and LF fixtures give the same sheet, so line endings do not change the result.
    const Outcome csv = runCli({"compute", fixture("dongdong_lf.ks3"), "--format", "csv"});
    EXPECT_EQ(csv.code, 0);
    EXPECT_EQ(csv.out, ",东,冬\n东,5,8\n冬,0,3\n");
}

TEST(Command, CsvQuotesFieldsThatNeedIt)
{
    // Names 东,冬 and "钟"; counts typed as 12对, -3, 3.7 are cleaned on the way.
    const Outcome csv = runCli({"compute", fixture("typed_counts.ks3"), "--format=csv"});
    EXPECT_EQ(csv.code, 0);
    // A field with a comma is quoted, and a field with quotes is quoted with each quote doubled,
    // so the name "钟" becomes """钟""".
    EXPECT_EQ(csv.out, ",\"东,冬\",\"\"\"钟\"\"\"\n"
                       "\"东,冬\",12,37.564\n"
                       "\"\"\"钟\"\"\",3,37\n");
}

TEST(Command, TheToolOptionOverridesTheExtension)
{
    const Outcome outcome = runCli({"compute", "--tool", "ks3", fixture("dongdong_crlf.ks3")});
    EXPECT_EQ(outcome.code, 0);
    EXPECT_EQ(outcome.out, "\t东\t冬\n东\t5\t8\n冬\t0\t3\n");
}

TEST(Command, AFailurePrintsItsMessageAndTheSheetAsLeft)
{
    const Outcome outcome = runCli({"compute", fixture("three_rhymes_fail.ks3")});
    EXPECT_EQ(outcome.code, 1);
    EXPECT_EQ(outcome.err, "Invalid floating point operation\n");
    EXPECT_EQ(outcome.out, "\t东\t冬\t钟\n"
                           "东\t5\t0.194\t6.368\n"
                           "冬\t2\t0\t\n"
                           "钟\t1\t0\t4\n");

    const Outcome missing = runCli({"compute", fixture("no_such_file.ks3")});
    EXPECT_EQ(missing.code, 1);
    EXPECT_EQ(missing.err, "File not found\n");
    // Even a file that is not found prints the sheet as left, here two rows of empty cells.
    EXPECT_EQ(missing.out, "\t\n\t\n");
}

TEST(Command, UsageErrorsExitWithTwo)
{
    // Each case is a bad command line: nothing at all, an unknown command, a missing file, an
    // unknown format, --tool with no value, a second file, an unknown option, an extension no tool
    // takes, and ttest with a missing or non-numeric rhyme number.
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"frobnicate"},
        {"compute"},
        {"compute", fixture("dongdong_crlf.ks3"), "--format", "xml"},
        {"compute", fixture("dongdong_crlf.ks3"), "--tool"},
        {"compute", fixture("dongdong_crlf.ks3"), "extra.ks3"},
        {"compute", fixture("dongdong_crlf.ks3"), "--verbose"},
        {"compute", "data.txt"},
        {"ttest", "a.ks", "1"},
        {"ttest", "a.ks", "1", "x"},
    };
    for (const auto& args : cases) {
        const Outcome outcome = runCli(args);
        std::string joined;
        for (const auto& arg : args)
            joined += arg + " ";
        EXPECT_EQ(outcome.code, 2) << joined;
        EXPECT_EQ(outcome.out, "") << joined;
        EXPECT_NE(outcome.err.find("usage: kestrun-cli compute FILE"), std::string::npos) << joined;
    }
}

} // namespace

namespace {

std::string fixtureOf(const std::string& relative)
{
    return std::string(KES_FIXTURES) + "/" + relative;
}

} // namespace

TEST(Command, EachToolIsChosenByItsExtension)
{
    const Outcome ks = runCli({"compute", fixtureOf("ks/dongdong_yang.ks")});
    EXPECT_EQ(ks.code, 0) << ks.err;
    EXPECT_EQ(ks.out, "\t77\t东\t冬\n东\t37\t12\t49\n冬\t40\t9\t15\n阳\t5\t4\t1\n"
                      "\n"
                      "\t东,东\t冬,东\t冬,冬\n1\t5\t4\t6\n合计\t5\t4\t6\n");

    const Outcome ks2 = runCli({"compute", fixtureOf("ks2/jiayibing.ks2")});
    EXPECT_EQ(ks2.code, 0) << ks2.err;
    EXPECT_EQ(ks2.out, "\t300\t甲\t乙\t丙\n甲\t78\t30\t0\t1.1\n乙\t53\t0\t25\t0.3\n丙\t65\t18\t3\t22\n");
}

TEST(Command, TtestTakesTwoRhymesInEitherOrder)
{
    // The two rhyme numbers give the same output in either order; the same number twice fails with
    // exit code 1 and the message on standard error.
    for (const auto& [i, j] : {std::pair<const char*, const char*>{"1", "3"}, {"3", "1"}}) {
        const Outcome outcome = runCli({"ttest", fixtureOf("ks/ttest4.ks"), i, j});
        EXPECT_EQ(outcome.code, 0) << outcome.err;
        EXPECT_EQ(outcome.out, "0.0625\nt=-2.5\n");
    }
    const Outcome same = runCli({"ttest", fixtureOf("ks/ttest4.ks"), "2", "2"});
    EXPECT_EQ(same.code, 1);
    EXPECT_EQ(same.err, "应该选择两个韵\n");
}
