// The batch command's .ks parts, run on string streams.
#include "cli/Commands.h"
#include "rhymeindex/Document.h"
#include "support/Bytes.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

// Fixture .ks files are read from the ks subfolder under KES_FIXTURES.
const std::string kFixtures = std::string(KES_FIXTURES) + "/ks/";

// The exit code and the text written to the output and error streams, compared as a whole by the
// tests.
struct Result {
    int code;
    std::string out;
    std::string err;
};

// Calls the compute template for rhymeindex::Document directly rather than through argument
// parsing; TSV is the default format, and the empty braces pass a default-constructed fourth
// argument.
Result compute(const std::string& file, common::TextFormat format = common::TextFormat::Tsv)
{
    std::ostringstream out, err;
    const int code = cli::compute<rhymeindex::Document>(file, format, {}, out, err);
    return {code, out.str(), err.str()};
}

// The rhyme numbers i and j are passed as given; the cases below show they count from 1 and that
// their order does not matter.
Result ttest(const std::string& file, int i, int j)
{
    std::ostringstream out, err;
    const int code = cli::ttestKs(file, i, j, {}, out, err);
    return {code, out.str(), err.str()};
}

// A .ks file in a fresh temporary folder, removed with the object.
class TempKs {
public:
    // The member folder is constructed before this body runs, so path() can already name f.ks
    // inside it; the UTF-8 text is written encoded as GB18030.
    explicit TempKs(const std::string& utf8) { testsupport::writeGb18030(path(), utf8); }
    std::string path() const { return folder_.file("f.ks"); }

private:
    testsupport::TempFolder folder_;
};

} // namespace

TEST(RhymeIndexCommand, ComputePrintsBothSheetsWithAnEmptyLineBetween)
{
    const Result tsv = compute(kFixtures + "dongdong_yang.ks");
    EXPECT_EQ(tsv.code, 0);
    EXPECT_EQ(tsv.err, "");
    // Two sheets separated by one empty line; every row, the last included, ends with a line feed.
    EXPECT_EQ(tsv.out,
              "\t77\t东\t冬\n"
              "东\t37\t12\t49\n"
              "冬\t40\t9\t15\n"
              "阳\t5\t4\t1\n"
              "\n"
              "\t东,东\t冬,东\t冬,冬\n"
              "1\t5\t4\t6\n"
              "合计\t5\t4\t6\n");

    const Result csv = compute(kFixtures + "dongdong_yang.ks", common::TextFormat::Csv);
    EXPECT_EQ(csv.code, 0);
    // In CSV a cell containing a comma, such as a pair heading, is wrapped in double quotes.
    EXPECT_EQ(csv.out,
              ",77,东,冬\n"
              "东,37,12,49\n"
              "冬,40,9,15\n"
              "阳,5,4,1\n"
              "\n"
              ",\"东,东\",\"冬,东\",\"冬,冬\"\n"
              "1,5,4,6\n"
              "合计,5,4,6\n");
}

TEST(RhymeIndexCommand, ComputeFailuresPrintTheMessageAndTheSheetsAsLeft)
{
    // 东 has total 1 and 冬 total 0: the load's compute stops at their pair, and the
    // group sum never runs.
    TempKs bad("2\r\n1\r\n东\r\n冬\r\n阳\r\n0\r\n0\r\n0\r\n1\r\n0\r\n1\r\n3首\r\n\r\n\r\n");
    const Result failed = compute(bad.path());
    EXPECT_EQ(failed.code, 1);
    EXPECT_EQ(failed.err, "Invalid floating point operation\n");
    // The sheets are printed as they stood when the failure stopped the computation: later cells
    // stay empty, and the total row 合计 is blank because the group sum never ran.
    EXPECT_EQ(failed.out,
              "\t1\t东\t冬\n"
              "东\t1\t0\t\n"
              "冬\t0\t0\t0\n"
              "阳\t1\t1\t0\n"
              "\n"
              "\t东,东\t冬,东\t冬,冬\n"
              "1\t3首\t\t\n"
              "合计\t\t\t\n");

    // A missing file still prints both sheets' empty layout after the message.
    const Result missing = compute(kFixtures + "no-such-file.ks");
    EXPECT_EQ(missing.code, 1);
    EXPECT_EQ(missing.err, "File not found\n");
    EXPECT_EQ(missing.out, "\t\t\n\t\t\n\n\n合计\n");
}

TEST(RhymeIndexCommand, TTest)
{
    struct Case {
        const char* file;
        int i, j;
        int code;
        const char* out;
        const char* err; // nullptr: only the code and the output are checked
    };
    // Swapping i and j gives the same result. Code 2 marks a rhyme number out of range, and its
    // message is matched only in part below.
    const Case cases[] = {
        {"ttest4.ks", 1, 3, 0, "0.0625\nt=-2.5\n", ""},
        {"ttest4.ks", 3, 1, 0, "0.0625\nt=-2.5\n", ""},
        {"ttest4.ks", 2, 2, 1, "", "应该选择两个韵\n"},
        // Every share 0: the variance box shows 0 before t divides by zero.
        {"ttest4.ks", 1, 2, 1, "0\n", "Floating point division by zero\n"},
        // One data group: no variance to show.
        {"dongdong_yang.ks", 1, 2, 1, "", "Invalid floating point operation\n"},
        {"ttest4.ks", 0, 1, 2, "", nullptr},
        {"ttest4.ks", 1, 4, 2, "", nullptr},
        {"dongdong_yang.ks", 3, 1, 2, "", nullptr}, // 3 is an out-of-group rhyme there
        {"no-such-file.ks", 1, 2, 1, "", "File not found\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + std::to_string(c.i) + " " + std::to_string(c.j));
        const Result result = ttest(kFixtures + c.file, c.i, c.j);
        EXPECT_EQ(result.code, c.code);
        EXPECT_EQ(result.out, c.out);
        // A null err means only the range wording "from 1 to" must appear in the message.
        if (c.err)
            EXPECT_EQ(result.err, c.err);
        else
            EXPECT_NE(result.err.find("from 1 to"), std::string::npos) << result.err;
    }
}
