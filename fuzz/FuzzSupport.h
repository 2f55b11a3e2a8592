#pragma once
// What the load targets share: a file path per process for the bytes under test, a
// way to fail loudly that libFuzzer records as a crash, comparisons that say which
// cell differs, and the load round trip every target checks over the tool contract.
#include "common/Controls.h"
#include "common/DocumentFile.h"
#include "common/Failure.h"
#include "common/Gb18030.h"
#include "common/Integers.h"
#include "common/Sheet.h"
#include "common/TextDecoding.h"
#include "common/ToolContract.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace fuzzsupport {

// A fixed name per process and purpose in /dev/shm (memory, no disk wear), reused
// for every input and removed when the run ends normally; a crashed run leaves its
// few files, with the input that crashed it.
inline std::string tempPath(const char* purpose)
{
    struct Removal {
        std::vector<std::string> paths;
        ~Removal()
        {
            for (const auto& path : paths)
                ::unlink(path.c_str());
        }
    };
    static Removal removal;
    const char* folder = ::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    std::string path = std::string(folder) + "/kes_fuzz_" + std::to_string(::getpid()) + "_" + purpose;
    removal.paths.push_back(path);
    return path;
}

[[noreturn]] inline void fail(const std::string& what)
{
    std::fprintf(stderr, "\n*** property broken: %s\n", what.c_str());
    std::fflush(stderr);
    std::abort();
}

inline void check(bool condition, const std::string& what)
{
    if (!condition)
        fail(what);
}

inline void writeFile(const std::string& path, const std::uint8_t* data, std::size_t size)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    check(fd >= 0, "cannot create " + path);
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd, data + done, size - done);
        check(n > 0, "cannot write " + path);
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
}

inline std::string quoted(const std::string& text)
{
    std::string out = "\"";
    for (const unsigned char c : text) {
        if (c < 0x20 || c == 0x7f) {
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "\\x%02x", c);
            out += buffer;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

// The same size, fixed counts, current cell and cells within the size. `skipCol`
// and `skipRow` name one cell the caller compares on its own terms.
inline void requireSameSheet(const common::Sheet& a, const common::Sheet& b, const char* name,
                             int skipCol = -1, int skipRow = -1)
{
    const std::string prefix = std::string(name) + ": ";
    check(a.colCount() == b.colCount() && a.rowCount() == b.rowCount(),
          prefix + "size " + std::to_string(a.colCount()) + "x" + std::to_string(a.rowCount()) + " vs "
              + std::to_string(b.colCount()) + "x" + std::to_string(b.rowCount()));
    check(a.fixedCols() == b.fixedCols() && a.fixedRows() == b.fixedRows(), prefix + "fixed counts differ");
    check(a.col() == b.col() && a.row() == b.row(),
          prefix + "current cell [" + std::to_string(a.col()) + ", " + std::to_string(a.row()) + "] vs ["
              + std::to_string(b.col()) + ", " + std::to_string(b.row()) + "]");
    for (int r = 0; r < a.rowCount(); ++r)
        for (int c = 0; c < a.colCount(); ++c) {
            if (c == skipCol && r == skipRow)
                continue;
            check(a.cell(c, r) == b.cell(c, r), prefix + "cell [" + std::to_string(c) + ", " + std::to_string(r)
                                                    + "] " + quoted(a.cell(c, r)) + " vs " + quoted(b.cell(c, r)));
        }
}

inline void requireSize(const common::Sheet& sheet, int cols, int rows, const char* name)
{
    check(sheet.colCount() == cols && sheet.rowCount() == rows,
          std::string(name) + " is " + std::to_string(sheet.colCount()) + "x" + std::to_string(sheet.rowCount())
              + ", the counters say " + std::to_string(cols) + "x" + std::to_string(rows));
}

inline void requireDigits(const common::Sheet& sheet, int col, int row, const char* name)
{
    check(common::isDigitsOnly(sheet.cell(col, row)),
          std::string(name) + " count [" + std::to_string(col) + ", " + std::to_string(row)
              + "] not cleaned: " + quoted(sheet.cell(col, row)));
}

// Runs a load of `path` as the window's "取盘" does. Returns the failure's message,
// or nothing when the load went through; anything other than a Failure escapes and
// crashes the run, as it would crash the window.
template <common::ToolDocument D>
inline std::string loadFrom(D& doc, const std::string& path, bool& failed)
{
    failed = false;
    try {
        common::loadFile(doc, path);
    } catch (const common::Failure& failure) {
        failed = true;
        return failure.message();
    }
    return {};
}

template <common::ToolDocument D>
inline void saveTo(D& doc, const std::string& path)
{
    try {
        common::saveFile(doc, path);
    } catch (const common::Failure& failure) {
        fail("saving a loaded document failed: " + failure.message());
    }
    check(doc.saveFileName == path, "the save did not take the chosen path as the file name");
}

inline std::string readAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A cell that a save writes as its value rather than as the file had it (the .ks2
// total's " 300" comes back as "300"): the round trip leaves it to the target's
// layout check, which reads its value.
struct CellAt {
    std::size_t sheet; // in sheets()
    int col;
    int row;
};

// The same document: every counter, every sheet of sheets() cell for cell (but
// `byValue`), the document's edit box and delete button, and with `compareFileName`
// the file name.
template <common::ToolDocument D>
void requireSame(const D& a, const D& b, bool compareFileName, std::optional<CellAt> byValue = std::nullopt)
{
    const std::vector<std::int32_t> countersA = a.counters();
    const std::vector<std::int32_t> countersB = b.counters();
    if (countersA != countersB) {
        std::string text = "counters";
        for (std::size_t i = 0; i < std::max(countersA.size(), countersB.size()); ++i)
            text += " " + (i < countersA.size() ? std::to_string(countersA[i]) : std::string("-")) + "/"
                    + (i < countersB.size() ? std::to_string(countersB[i]) : std::string("-"));
        fail(text);
    }
    const std::vector<const common::Sheet*> sheetsA = a.sheets();
    const std::vector<const common::Sheet*> sheetsB = b.sheets();
    check(sheetsA.size() == sheetsB.size(), "number of sheets differs");
    for (std::size_t s = 0; s < sheetsA.size(); ++s) {
        const bool skip = byValue && byValue->sheet == s;
        requireSameSheet(*sheetsA[s], *sheetsB[s], ("sheet " + std::to_string(s)).c_str(), skip ? byValue->col : -1,
                         skip ? byValue->row : -1);
    }
    const common::HeadlessEditBox& editA = a.headless.eYun;
    const common::HeadlessEditBox& editB = b.headless.eYun;
    check(editA.value == editB.value, "edit box " + quoted(editA.value) + " vs " + quoted(editB.value));
    const common::HeadlessDeleteButton& buttonA = a.headless.bDelete;
    const common::HeadlessDeleteButton& buttonB = b.headless.bDelete;
    check(buttonA.caption == buttonB.caption && buttonA.enabled == buttonB.enabled,
          "delete button " + quoted(buttonA.caption) + (buttonA.enabled ? "" : " (disabled)") + " vs "
              + quoted(buttonB.caption) + (buttonB.enabled ? "" : " (disabled)"));
    if (compareFileName)
        check(a.saveFileName == b.saveFileName,
              "saveFileName " + quoted(a.saveFileName) + " vs " + quoted(b.saveFileName));
}

// What a target checks besides the round trip itself.
template <common::ToolDocument D>
struct Checks {
    // The layout the tool's Document header promises after a load; `computed` when
    // the computation the load ends with went through.
    std::function<void(const D& doc, bool computed)> layout;
    // More on the two loaded documents, the first and its reload.
    std::function<void(const D& first, const D& second)> also = {};
    // See CellAt.
    std::optional<CellAt> byValue = std::nullopt;
};

// The property every load target checks. The bytes are loaded as a file the way the
// window does it. A file refused while reading must leave the document as a fresh
// one; a loaded one must keep its layout, and saving it and loading the result into a
// fresh document must give back everything (requireSame) with the same outcome; a
// second save gives the same bytes.
template <common::ToolDocument D>
void checkLoadRoundTrip(const std::uint8_t* data, std::size_t size, const Checks<D>& checks)
{
    const std::string extension(D::kTool.extension);
    static const std::string input = tempPath(("in" + extension).c_str());
    static const std::string saved = tempPath(("saved" + extension).c_str());
    static const std::string again = tempPath(("again" + extension).c_str());
    writeFile(input, data, size);

    D first;
    bool failed = false;
    const std::string message = loadFrom(first, input, failed);
    if (failed && first.saveFileName.empty()) {
        // Refused while reading: nothing of the document may have changed.
        check(!message.empty(), "a failure without a message");
        const D untouched;
        requireSame(first, untouched, true);
        return;
    }
    check(first.saveFileName == input, "the load did not take the file's path as the file name");
    checks.layout(first, !failed);

    saveTo(first, saved);
    // The one loss the encoding rule allows: saved GB18030 bytes that happen to be
    // strict UTF-8 with a character of three or four bytes (涓禔 is E4 B8 B6 41, which
    // is also 丶A) read back as UTF-8. Real names almost never do; the fuzzer makes
    // them on purpose.
    const std::string savedBytes = readAll(saved);
    if (common::decodeFileText(savedBytes) != common::gb18030ToUtf8(savedBytes))
        return;
    D second;
    bool failedAgain = false;
    const std::string messageAgain = loadFrom(second, saved, failedAgain);
    check(failed == failedAgain && message == messageAgain,
          "the computation after the reload: " + quoted(messageAgain) + " where the first load gave " +
              quoted(message));
    check(second.saveFileName == saved, "the reload did not take the saved file's path");
    checks.layout(second, !failedAgain);
    requireSame(first, second, false, checks.byValue);

    saveTo(second, again);
    check(readAll(saved) == readAll(again), "a second save differs from the first");
    if (checks.also)
        checks.also(first, second);
}

} // namespace fuzzsupport
