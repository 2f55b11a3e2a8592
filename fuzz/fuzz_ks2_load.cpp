// Loads arbitrary bytes as a .ks2 file the way the window does (open dialog, then
// the load and its computation). A refused file must leave the document as it was;
// a loaded one must keep the sheet's layout, and saving it and loading the result
// into a fresh document must give back every cell, the counters and the outcome of
// the computation.
#include "FuzzSupport.h"

#include "zheindex/Document.h"

#include <algorithm>
#include <fstream>
#include <iterator>

using namespace fuzzsupport;

namespace {

struct Window {
    common::MemoryEditBox eYun;
    common::MemoryDeleteButton bDelete;
    zheindex::Document doc{eYun, bDelete};
};

// [1, 0] shows line 2 as the file had it (" 300"), while a save writes the counter
// (300): that one cell is compared by its value.
void requireSame(const Window& a, const Window& b, bool compareTotalText, bool compareFileName)
{
    check(a.doc.nZhe == b.doc.nZhe, "nZhe " + std::to_string(a.doc.nZhe) + " vs " + std::to_string(b.doc.nZhe));
    check(a.doc.nZzs == b.doc.nZzs, "nZzs " + std::to_string(a.doc.nZzs) + " vs " + std::to_string(b.doc.nZzs));
    if (compareTotalText)
        requireSameSheet(a.doc.sGrid, b.doc.sGrid, "sGrid");
    else
        requireSameSheet(a.doc.sGrid, b.doc.sGrid, "sGrid", 1, 0);
    check(a.eYun.value == b.eYun.value, "edit box " + quoted(a.eYun.value) + " vs " + quoted(b.eYun.value));
    check(a.bDelete.caption == b.bDelete.caption && a.bDelete.enabled == b.bDelete.enabled,
          "delete button " + quoted(a.bDelete.caption) + " vs " + quoted(b.bDelete.caption));
    if (compareFileName)
        check(a.doc.saveFileName == b.doc.saveFileName, "saveFileName differs");
}

// The layout the Document header promises after a load.
void requireLayout(const Window& w, bool computed)
{
    const auto& d = w.doc;
    check(d.nZhe >= 0 && d.nZhe <= zheindex::Document::kMaxZhe, "nZhe out of range: " + std::to_string(d.nZhe));
    requireSize(d.sGrid, std::max(3, d.nZhe + 2), std::max(2, d.nZhe + 1), "sGrid");
    std::int32_t shown = 0;
    try {
        shown = common::StrToInt(d.sGrid.cell(1, 0));
    } catch (const common::Failure&) {
        fail("[1, 0] " + quoted(d.sGrid.cell(1, 0)) + " is not the total's text");
    }
    check(shown == d.nZzs, "[1, 0] reads " + std::to_string(shown) + ", nZzs is " + std::to_string(d.nZzs));
    for (int k = 1; k <= d.nZhe; ++k) {
        check(!d.sGrid.cell(0, k).empty(), "zhe " + std::to_string(k) + " has an empty name");
        check(d.sGrid.cell(k + 1, 0) == d.sGrid.cell(0, k), "name of zhe " + std::to_string(k) + " differs in row 0");
    }
    if (computed)
        for (int r = 1; r <= d.nZhe; ++r)
            for (int j = 2; j <= r + 1; ++j)
                requireDigits(d.sGrid, j, r, "sGrid");
}

std::string readAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::string input = tempPath("in.ks2");
    static const std::string saved = tempPath("saved.ks2");
    static const std::string again = tempPath("again.ks2");
    writeFile(input, data, size);

    Window first;
    bool failed = false;
    const std::string message = loadFrom(first.doc, input, failed);
    if (failed && first.doc.saveFileName.empty()) {
        // Refused while reading: nothing of the document may have changed.
        check(!message.empty(), "a failure without a message");
        Window untouched;
        requireSame(first, untouched, true, true);
        return 0;
    }
    check(first.doc.saveFileName == input, "the load did not take the file's path as the file name");
    requireLayout(first, !failed);

    saveTo(first.doc, saved);
    Window second;
    bool failedAgain = false;
    const std::string messageAgain = loadFrom(second.doc, saved, failedAgain);
    check(failed == failedAgain && message == messageAgain,
          "computation after the reload: " + quoted(messageAgain) + " where the first load gave " + quoted(message));
    check(second.doc.saveFileName == saved, "the reload did not take the saved file's path");
    requireLayout(second, !failedAgain);
    requireSame(first, second, false, false);

    saveTo(second.doc, again);
    check(readAll(saved) == readAll(again), "a second save differs from the first");
    return 0;
}
