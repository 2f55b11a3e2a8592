#pragma once
// What the three load targets share: a file path per process for the bytes under
// test, a way to fail loudly that libFuzzer records as a crash, and comparisons of
// sheets that say which cell differs.
#include "common/Controls.h"
#include "common/DocumentFile.h"
#include "common/Failure.h"
#include "common/Integers.h"
#include "common/Sheet.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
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
template <class Doc>
inline std::string loadFrom(Doc& doc, const std::string& path, bool& failed)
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

template <class Doc>
inline void saveTo(Doc& doc, const std::string& path)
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

// The property every load target checks. The bytes are loaded as a file the way the
// window does it. A file refused while reading must leave the document as a fresh
// one; a loaded one must keep its layout (layout(window, computed)), and saving it
// and loading the result into a fresh document must give back everything
// (same(a, b, compareFileName)) with the same outcome; a second save gives the same
// bytes. `also` checks more on the two loaded windows.
template <class Window, class Same, class Layout, class Also>
void checkLoadRoundTrip(const std::uint8_t* data, std::size_t size, const char* extension, Same same,
                        Layout layout, Also also)
{
    static const std::string input = tempPath((std::string("in") + extension).c_str());
    static const std::string saved = tempPath((std::string("saved") + extension).c_str());
    static const std::string again = tempPath((std::string("again") + extension).c_str());
    writeFile(input, data, size);

    Window first;
    bool failed = false;
    const std::string message = loadFrom(first.doc, input, failed);
    if (failed && first.doc.saveFileName.empty()) {
        // Refused while reading: nothing of the document may have changed.
        check(!message.empty(), "a failure without a message");
        Window untouched;
        same(first, untouched, true);
        return;
    }
    check(first.doc.saveFileName == input, "the load did not take the file's path as the file name");
    layout(first, !failed);

    saveTo(first.doc, saved);
    Window second;
    bool failedAgain = false;
    const std::string messageAgain = loadFrom(second.doc, saved, failedAgain);
    check(failed == failedAgain && message == messageAgain,
          "the computation after the reload: " + quoted(messageAgain) + " where the first load gave " +
              quoted(message));
    check(second.doc.saveFileName == saved, "the reload did not take the saved file's path");
    layout(second, !failedAgain);
    same(first, second, false);

    saveTo(second.doc, again);
    check(readAll(saved) == readAll(again), "a second save differs from the first");
    also(first, second);
}

} // namespace fuzzsupport
