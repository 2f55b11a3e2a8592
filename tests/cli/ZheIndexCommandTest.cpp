// The batch command on a .ks2 file: the window's load and computation, the sheet
// printed, a failure reported on one line.
#include "cli/Commands.h"
#include "zheindex/Document.h"
#include "support/Bytes.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

class ZheIndexCommand : public ::testing::Test {
protected:
    // A file as the tool writes it: the text encoded as GB18030.
    std::string write(const std::string& text) const
    {
        const std::string path = folder.file("study.ks2");
        testsupport::writeGb18030(path, text);
        return path;
    }

    int run(const std::string& path, common::TextFormat format = common::TextFormat::Tsv)
    {
        return cli::compute<zheindex::Document>(path, format, {}, out, err);
    }

    testsupport::TempFolder folder;
    std::ostringstream out;
    std::ostringstream err;
};

TEST_F(ZheIndexCommand, PrintsTheComputedJiaYiBingSheet)
{
    EXPECT_EQ(run(std::string(KES_FIXTURES) + "/ks2/jiayibing.ks2"), 0);
    EXPECT_EQ(out.str(), "\t300\t甲\t乙\t丙\n"
                         "甲\t78\t30\t0\t1.1\n"
                         "乙\t53\t0\t25\t0.3\n"
                         "丙\t65\t18\t3\t22\n");
    EXPECT_EQ(err.str(), "");
}

TEST_F(ZheIndexCommand, PrintsCsvWhenAsked)
{
    EXPECT_EQ(run(write("2\r\n10\r\n甲,乙\r\n丙\r\n1\r\n2\r\n3\r\n"), common::TextFormat::Csv), 0);
    EXPECT_EQ(out.str(), ",10,\"甲,乙\",丙\n\"甲,乙\",4,1,0.6\n丙,8,2,3\n");
}

TEST_F(ZheIndexCommand, FailedComputationStillPrintsTheLoadedSheet)
{
    EXPECT_EQ(run(write("2\r\n10\r\n甲\r\n乙\r\n1\r\n2\r\n99999999999\r\n")), 1);
    EXPECT_EQ(err.str(), "'99999999999' is not a valid integer value\n");
    EXPECT_EQ(out.str(), "\t10\t甲\t乙\n甲\t4\t1\t\n乙\t\t2\t99999999999\n");
}

TEST_F(ZheIndexCommand, FailedReadPrintsTheEmptySheet)
{
    EXPECT_EQ(run(folder.file("absent.ks2")), 1);
    EXPECT_EQ(err.str(), "File not found\n");
    EXPECT_EQ(out.str(), "\t\t\n\t\t\n");
}

TEST_F(ZheIndexCommand, MessageWithLineBreaksStaysOnOneLine)
{
    // LF line ends: line 1 is the whole text, and the message quotes it.
    EXPECT_EQ(run(write("1\n300\n")), 1);
    EXPECT_EQ(err.str(), "'1 300 ' is not a valid integer value\n");
}

} // namespace
