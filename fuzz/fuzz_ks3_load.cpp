// Loads arbitrary bytes as a .ks3 file the way the window does (open dialog, then
// the load and its computation). A refused file must leave the document as it was;
// a loaded one must keep the sheet's layout, and saving it and loading the result
// into a fresh document must give back every cell, the counter and the outcome of
// the computation.
#include "FuzzSupport.h"

#include "chisquare/Document.h"

#include <algorithm>
#include <fstream>
#include <iterator>

using namespace fuzzsupport;

namespace {

struct Window {
    common::MemoryEditBox eYun;
    common::MemoryDeleteButton bDelete;
    chisquare::Document doc{eYun, bDelete};
};

void requireSame(const Window& a, const Window& b, bool compareFileName)
{
    check(a.doc.nYun == b.doc.nYun,
          "nYun " + std::to_string(a.doc.nYun) + " vs " + std::to_string(b.doc.nYun));
    requireSameSheet(a.doc.sGrid, b.doc.sGrid, "sGrid");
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
    check(d.nYun >= 0 && d.nYun <= chisquare::Document::kMaxRhymes, "nYun out of range: " + std::to_string(d.nYun));
    const int side = std::max(2, d.nYun + 1);
    requireSize(d.sGrid, side, side, "sGrid");
    for (int k = 1; k <= d.nYun; ++k) {
        check(!d.sGrid.cell(0, k).empty(), "rhyme " + std::to_string(k) + " has an empty name");
        check(d.sGrid.cell(k, 0) == d.sGrid.cell(0, k), "name of rhyme " + std::to_string(k) + " differs in row 0");
    }
    if (computed)
        for (int r = 1; r <= d.nYun; ++r)
            for (int c = 1; c <= r; ++c)
                requireDigits(d.sGrid, c, r, "sGrid");
}

std::string readAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::string input = tempPath("in.ks3");
    static const std::string saved = tempPath("saved.ks3");
    static const std::string again = tempPath("again.ks3");
    writeFile(input, data, size);

    Window first;
    bool failed = false;
    const std::string message = loadFrom(first.doc, input, failed);
    if (failed && first.doc.saveFileName.empty()) {
        // Refused while reading: nothing of the document may have changed.
        check(!message.empty(), "a failure without a message");
        Window untouched;
        requireSame(first, untouched, true);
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
    requireSame(first, second, false);

    // What the reloaded document saves is what the first one saved.
    saveTo(second.doc, again);
    check(readAll(saved) == readAll(again), "a second save differs from the first");
    return 0;
}
