// A save that cannot finish must lose nothing: the file that was there stays byte for
// byte, no temporary file is left beside it, the document is as it was (only the
// file name takes the chosen path, as a confirmed dialog does), and the message says
// what went wrong. Each case runs for every tool.
#include "Support.h"
#include "ToolAdapter.h"

#include "common/TextFile.h"
#include "support/WriteFaults.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <set>
#include <stdexcept>

#include <sched.h>
#include <sys/mount.h>

using namespace robustness;

namespace {

class SaveFault : public ::testing::TestWithParam<std::string> {
protected:
    void TearDown() override { testsupport::clearWriteFailure(); }

    // The same document the test's attempt works on, saved where it can be, as the
    // bytes a good save writes.
    std::string goodSave(const std::function<void(Tool&)>& build, const std::string& name)
    {
        auto tool = makeTool(GetParam());
        build(*tool);
        const std::string path = scratch.file(name);
        EXPECT_EQ(tool->save(path), "");
        return readBytes(path);
    }

    // A document whose file is far larger than 16 KiB: 40 names of 1000 bytes.
    static void buildLarge(Tool& tool)
    {
        for (int i = 0; i < 40; ++i)
            tool.addName(std::string(1000, static_cast<char>('a' + i % 26)) + std::to_string(i));
    }

    // What a failed save may change: the file name becomes the chosen path.
    static std::string unchangedButFileName(const Snapshot& before, Snapshot after, const std::string& path)
    {
        if (after.saveFileName != path)
            return "saveFileName is \"" + after.saveFileName + "\", not the chosen path";
        after.saveFileName = before.saveFileName;
        return firstDifference(before, after);
    }

    TempFolder scratch;
};

// A genuinely full file system: a 16 KiB tmpfs in a mount namespace of the child's
// own, holding the file of an earlier save.
TEST_P(SaveFault, FullDiskKeepsTheOldFile)
{
    TempFolder mountPoint;
    const std::string oldBytes = goodSave([](Tool& t) { t.buildSmall(); }, "old");
    ASSERT_FALSE(oldBytes.empty());
    const std::string folder = mountPoint.path();
    const std::string target = mountPoint.file("data" + makeTool(GetParam())->extension());

    KES_CHILD_VERDICT(runInChild([&]() -> std::string {
        if (::unshare(CLONE_NEWNS) != 0)
            return std::string("SKIP: unshare(CLONE_NEWNS): ") + std::strerror(errno);
        // Keep the new mount out of the parent's namespace.
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            return std::string("SKIP: making / private: ") + std::strerror(errno);
        if (::mount("kes_full", folder.c_str(), "tmpfs", 0, "size=16k,mode=0755") != 0)
            return std::string("SKIP: mounting a tmpfs: ") + std::strerror(errno);
        try {
            writeBytes(target, oldBytes);
        } catch (const std::runtime_error&) {
            return "SKIP: the old file did not fit on the small file system";
        }

        auto tool = makeTool(GetParam());
        buildLarge(*tool);
        const Snapshot before = tool->snapshot();
        const Outcome outcome = tool->save(target);
        std::string problems;
        if (outcome != "Disk full")
            problems += "message \"" + outcome + "\" instead of \"Disk full\"; ";
        if (readBytes(target) != oldBytes)
            problems += "the old file changed; ";
        const auto entries = folderEntries(folder);
        if (entries != std::set<std::string>{"data" + tool->extension()})
            problems += "folder holds " + describe(entries) + "; ";
        const std::string diff = unchangedButFileName(before, tool->snapshot(), target);
        if (!diff.empty())
            problems += "document changed: " + diff + "; ";
        return problems;
    }));
}

// Permissions, tried as user 65534 (root would walk through all of them).
struct PermissionCase {
    const char* name;
    bool folderWritable;   // the folder belongs to the user, else to root (mode 0755)
    int existingMode;      // mode of a file already there (owned like the folder), -1: none
    const char* message;   // "" when the save must go through
};

const PermissionCase kPermissionCases[] = {
    {"folder without write access, new file", false, -1, "File access denied"},
    {"folder without write access, over a file", false, 0644, "File access denied"},
    {"read-only file in a writable folder", true, 0444, "File access denied"},
    {"file without any access in a writable folder", true, 0000, "File access denied"},
    // Writing needs no read access: the save goes through and keeps the mode.
    {"write-only file in a writable folder", true, 0200, ""},
};

TEST_P(SaveFault, PermissionsAsUnprivilegedUser)
{
    const std::string extension = makeTool(GetParam())->extension();
    const std::string oldBytes = goodSave([](Tool& t) { t.buildSmall(); }, "old");
    const std::string newBytes = goodSave([](Tool& t) {
        t.buildSmall();
        t.addName("新韵");
    }, "new");
    ASSERT_NE(oldBytes, newBytes);

    for (const PermissionCase& c : kPermissionCases) {
        SCOPED_TRACE(c.name);
        TempFolder dir;
        const std::string folder = dir.file("folder");
        std::filesystem::create_directory(folder);
        ::chmod(folder.c_str(), 0755);
        if (c.folderWritable) {
            ASSERT_EQ(::chown(folder.c_str(), kNobody, kNobody), 0);
        }
        const std::string target = folder + "/data" + extension;
        if (c.existingMode >= 0) {
            writeBytes(target, oldBytes);
            if (c.folderWritable) {
                ASSERT_EQ(::chown(target.c_str(), kNobody, kNobody), 0);
            }
            ::chmod(target.c_str(), static_cast<mode_t>(c.existingMode));
        }
        const std::set<std::string> entriesBefore = folderEntries(folder);

        const std::string report = runInChild([&]() -> std::string {
            const std::string dropped = becomeNobody();
            if (!dropped.empty())
                return dropped;
            auto tool = makeTool(GetParam());
            tool->buildSmall();
            tool->addName("新韵");
            const Snapshot before = tool->snapshot();
            const Outcome outcome = tool->save(target);
            std::string problems;
            if (outcome != c.message)
                problems += "message \"" + outcome + "\" instead of \"" + c.message + "\"; ";
            const std::string diff = unchangedButFileName(before, tool->snapshot(), target);
            if (!diff.empty())
                problems += "document changed: " + diff + "; ";
            return problems;
        });
        if (isSkip(report))
            GTEST_SKIP() << report.substr(6);
        EXPECT_EQ(report, "");

        // Back as root: what the attempt left on disk.
        EXPECT_EQ(folderEntries(folder), c.existingMode >= 0 || *c.message == '\0'
                                             ? std::set<std::string>{"data" + extension}
                                             : std::set<std::string>{});
        if (*c.message != '\0') {
            if (c.existingMode >= 0) {
                EXPECT_EQ(readBytes(target), oldBytes) << "the old file was replaced";
                EXPECT_EQ(fileMode(target), static_cast<mode_t>(c.existingMode));
            }
        } else {
            EXPECT_EQ(readBytes(target), newBytes);
            if (c.existingMode >= 0) {
                EXPECT_EQ(fileMode(target), static_cast<mode_t>(c.existingMode));
            }
        }
    }
}

TEST_P(SaveFault, NameOfAFolderLeavesTheFolder)
{
    const std::string folder = scratch.file("taken" + makeTool(GetParam())->extension());
    std::filesystem::create_directory(folder);
    writeBytes(folder + "/inside.txt", "keep me");
    auto tool = makeTool(GetParam());
    tool->buildSmall();
    const Snapshot before = tool->snapshot();

    EXPECT_EQ(tool->save(folder), "File access denied");
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_EQ(folderEntries(folder), std::set<std::string>{"inside.txt"});
    EXPECT_EQ(readBytes(folder + "/inside.txt"), "keep me");
    EXPECT_EQ(folderEntries(scratch.path()), std::set<std::string>{"taken" + tool->extension()});
    EXPECT_EQ(unchangedButFileName(before, tool->snapshot(), folder), "");
}

// A write that fails part way (the device, a quota, a file size limit): the message
// follows the error, the old file survives, and the same save works once the fault
// is gone.
TEST_P(SaveFault, WriteFailingMidwayKeepsTheOldFile)
{
    struct Case {
        int error;
        const char* message;
    };
    const Case cases[] = {{EIO, "I/O error 5"}, {ENOSPC, "Disk full"}, {EDQUOT, "Disk full"}, {EFBIG, "I/O error 27"}};
    const std::string extension = makeTool(GetParam())->extension();

    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        TempFolder dir;
        const std::string target = dir.file("data" + extension);
        auto old = makeTool(GetParam());
        old->buildSmall();
        ASSERT_EQ(old->save(target), "");
        const std::string oldBytes = readBytes(target);

        auto tool = makeTool(GetParam());
        buildLarge(*tool);
        const Snapshot before = tool->snapshot();
        testsupport::failWritesAfter(100, c.error);
        EXPECT_EQ(tool->save(target), c.message);
        testsupport::clearWriteFailure();

        EXPECT_EQ(readBytes(target), oldBytes);
        EXPECT_EQ(folderEntries(dir.path()), std::set<std::string>{"data" + extension});
        EXPECT_EQ(unchangedButFileName(before, tool->snapshot(), target), "");

        // At once again, with nothing held open or left over from the failed attempt.
        ASSERT_EQ(tool->save(target), "");
        auto reloaded = makeTool(GetParam());
        ASSERT_EQ(reloaded->load(target), "");
        EXPECT_EQ(reloaded->categoryCount(), 40);
        EXPECT_EQ(reloaded->nameOf(40), tool->nameOf(40));
    }
}

INSTANTIATE_TEST_SUITE_P(AllTools, SaveFault, ::testing::ValuesIn(toolKeys()), programName);

} // namespace
