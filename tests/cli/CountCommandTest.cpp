/*
 * Tests the command-line count command end to end through runCli, on hand tables written into a
 * temporary folder. Each run's data file is compared byte for byte with expected lines, encoded
 * the way a save writes them. The same file is then loaded again with the compute command, and
 * both runs must agree on exit code, stderr and stdout. Further tests cover four cases: UTF-8
 * copies of the table must give exactly what the GB18030 one gives, --report prints a summary on
 * stderr, a malformed table leaves no file behind, and misused options exit with code 2.
 */
#include "cli/Commands.h"
#include "common/Gb18030.h"
#include "rhymetable/HandTable.h"
#include "support/Bytes.h"
#include "support/CliRun.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Outcome = testsupport::CliOutcome;
using testsupport::runCli;

// The file's bytes as a save writes them: each line in GB18030, ended by CR LF.
std::string savedBytes(const std::vector<std::string>& lines)
{
    // Each line, the last included, is converted from UTF-8 and followed by CR LF, so the expected
    // bytes always end in a line break; an empty list gives an empty string.
    std::string bytes;
    for (const std::string& line : lines)
        bytes += common::utf8ToGb18030(line) + "\r\n";
    return bytes;
}

// Count's printed sheets must be what a later compute of its own output file prints, so a
// maintainer changing either path must keep them in step.
TEST(CountCommand, WritesTheToolsFileAndPrintsWhatLoadingItGives)
{
    testsupport::TempFolder folder;
    const std::string table = folder.file("hand.tsv");
    testsupport::writeBytes(table, testsupport::handTable());
    struct Case {
        std::vector<std::string> options;
        std::string file;
        std::vector<std::string> lines;
    };
    // Each case gives the options placed after "count TABLE -o FILE", the output file's name and
    // its expected lines in UTF-8. The second case uses the "--tool=ks2" form, so both option
    // spellings are covered. The third separates its in-group rhymes with a full-width comma,
    // where the next test uses an ASCII one.
    const std::vector<Case> cases{
        {{"--tool", "ks3"}, "hand.ks3", {"4", "东", "冬", "钟", "江", "2", "1", "1", "1", "0", "0", "0", "1", "0", "0"}},
        {{"--tool=ks2", "--pairs", "all"},
         "hand.ks2",
         {"4", "18", "东", "冬", "钟", "江", "2", "2", "1", "2", "0", "0", "0", "2", "0", "0"}},
        {{"--tool", "ks", "--in-group", "钟，东", "--order", "冬"},
         "hand.ks",
         {"2", "1", "钟", "东", "冬", "0", "1", "2", "0", "1", "2", "0", "0", "1", "0", "1", "1"}},
    };
    for (const Case& c : cases) {
        const std::string file = folder.file(c.file);
        std::vector<std::string> args{"count", table, "-o", file};
        // The tool options come after -o FILE, so count must accept them in that order.
        args.insert(args.end(), c.options.begin(), c.options.end());
        const Outcome counted = runCli(args);
        // Streaming c.file names the failing case, since all three run in one loop.
        EXPECT_EQ(testsupport::readBytes(file), savedBytes(c.lines)) << c.file;

        // The same sheets, and the same computation failure where there is one (the
        // hand table's 钟 has no pair within: chi-square divides 0 by 0).
        const Outcome loaded = runCli({"compute", file});
        // The whole outcome is compared, so where compute fails, count must fail with the same
        // code and message too.
        EXPECT_EQ(counted.code, loaded.code) << c.file;
        EXPECT_EQ(counted.err, loaded.err) << c.file;
        EXPECT_EQ(counted.out, loaded.out) << c.file;
        // Without this check, two runs that both printed nothing would match trivially.
        EXPECT_FALSE(counted.out.empty());
    }
}

// A table saved as UTF-8, with the byte-order mark or with Chinese characters alone to
// tell, counts to the very bytes, sheets and report its GB18030 twin gives. Each copy
// has the same name in a folder of its own, since the report names the table.
TEST(CountCommand, AUtf8TableCountsAsItsGb18030Twin)
{
    testsupport::TempFolder folder;
    struct Twin {
        const char* folder;
        std::string bytes;
    };
    // The BOM twin starts with the bytes EF BB BF; the plain UTF-8 twin has only its Chinese
    // characters to tell its encoding by.
    const std::vector<Twin> twins{
        {"gb18030", testsupport::handTable()},
        {"utf8-bom", "\xEF\xBB\xBF" + testsupport::handTableUtf8()},
        {"utf8", testsupport::handTableUtf8()},
    };
    for (const Twin& twin : twins) {
        // Each twin lives in its own subfolder so all three are named hand.tsv, and the report,
        // which names the table, can be compared as it stands.
        std::filesystem::create_directory(folder.file(twin.folder));
        testsupport::writeBytes(folder.file(std::string(twin.folder) + "/hand.tsv"), twin.bytes);
    }
    const std::vector<std::vector<std::string>> requests{
        {"--tool", "ks3"},
        {"--tool", "ks2", "--pairs", "all"},
        {"--tool", "ks", "--in-group", "东,冬", "--pairs", "all"},
    };
    for (const auto& request : requests) {
        std::vector<Outcome> outcomes;
        std::vector<std::string> files;
        for (const Twin& twin : twins) {
            const std::string dir = folder.file(twin.folder);
            // --report is added so that the stderr summary is compared across encodings as well as
            // the file and the sheets.
            std::vector<std::string> args{"count", dir + "/hand.tsv", "-o", dir + "/counted", "--report"};
            args.insert(args.end(), request.begin(), request.end());
            outcomes.push_back(runCli(args));
            files.push_back(testsupport::readBytes(dir + "/counted"));
        }
        // Every twin is compared with index 0, the GB18030 copy, so that one is the reference.
        for (std::size_t i = 1; i < twins.size(); ++i) {
            // request[1] is the tool name in each request, which together with the folder
            // identifies the failing run.
            SCOPED_TRACE(std::string(twins[i].folder) + " " + request[1]);
            EXPECT_EQ(files[i], files[0]);
            EXPECT_EQ(outcomes[i].code, outcomes[0].code);
            EXPECT_EQ(outcomes[i].out, outcomes[0].out);
            EXPECT_EQ(outcomes[i].err, outcomes[0].err);
        }
        // The twin itself read right: its rhymes by name in the file.
        EXPECT_NE(files[0].find(common::utf8ToGb18030("冬")), std::string::npos) << request[1];
    }
}

TEST(CountCommand, ReportsTheCountingOnRequest)
{
    testsupport::TempFolder folder;
    const std::string table = folder.file("hand.tsv");
    testsupport::writeBytes(table, testsupport::handTable());
    // The report goes to stderr while the sheets go to stdout, so the exit code is still 0.
    const Outcome outcome = runCli({"count", table, "--tool", "ks2", "-o", folder.file("h.ks2"), "--report"});
    EXPECT_EQ(outcome.code, 0);
    // Only the text before the "韵\t字次" heading is compared, leaving the table that follows
    // unchecked; if the heading were missing, find would give npos and substr would take the whole
    // of stderr, failing the comparison.
    EXPECT_EQ(outcome.err.substr(0, outcome.err.find("韵\t字次")),
              "韵字表 hand.tsv：10 行韵字，4 个韵段；相邻的韵字相押，计入 6 对\n"
              "总字次 12（计入的韵字对数的两倍，即各辙字次之和）；韵字 10 行\n"
              "只有一个韵字的韵段（1 个，不成对）：\n"
              "  韵段 S2，第 5 行，韵字 钟\n");
}

TEST(CountCommand, ATableAtFaultWritesNothing)
{
    testsupport::TempFolder folder;
    const std::string table = folder.file("bad.tsv");
    // The third line (second data row) has only two tab-separated fields, no category, which is
    // why the message below points at row 3, column 3.
    testsupport::writeBytes(table, common::utf8ToGb18030("韵段\t韵字\t韵\nS1\t风\t东\nS1\t空\n"));
    const std::string file = folder.file("bad.ks3");
    const Outcome outcome = runCli({"count", table, "--tool", "ks3", "-o", file});
    // A bad table exits with 1, unlike the usage errors below, which exit with 2.
    EXPECT_EQ(outcome.code, 1);
    EXPECT_EQ(outcome.err, "bad.tsv，第 3 行，第 3 列：这一行只有 2 列，缺了“韵”（category）列\n");
    EXPECT_EQ(outcome.out, "");
    // The output file must not exist at all, so count may not write it before the table has been
    // read without fault.
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST(CountCommand, UsageErrors)
{
    struct Case {
        std::vector<std::string> args;
        std::string problem;
    };
    // Each case either leaves out one required piece or misuses one option, and names the first
    // line of the expected message.
    const std::vector<Case> cases{
        {{"count", "t.tsv", "-o", "x.ks3"}, "count needs --tool ks3, ks or ks2"},
        {{"count", "t.tsv", "--tool", "ks3"}, "count needs -o FILE, the data file to write"},
        {{"count", "--tool", "ks3", "-o", "x.ks3"}, "count needs a table of rhyme words"},
        {{"count", "t.tsv", "--tool", "ks", "-o", "x.ks"}, "count --tool ks needs --in-group with the in-group rhymes"},
        {{"count", "t.tsv", "--tool", "ks3", "--in-group", "东", "-o", "x.ks3"}, "--in-group is for --tool ks only"},
        {{"count", "t.tsv", "--tool", "ks3", "--pairs", "some", "-o", "x.ks3"}, "--pairs takes adjacent or all"},
    };
    for (const Case& c : cases) {
        const Outcome outcome = runCli(c.args);
        // Every usage error exits with 2, whatever the option at fault.
        EXPECT_EQ(outcome.code, 2) << c.problem;
        // Only the first line of stderr is compared, with the program prefix; anything after the
        // first line break is not checked.
        EXPECT_EQ(outcome.err.substr(0, outcome.err.find('\n')), "kestrun-cli: " + c.problem);
    }
}

} // namespace
