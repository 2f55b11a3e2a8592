// Loads arbitrary bytes as a .ks2 file the way the window does (open dialog, then
// the load and its computation). A refused file must leave the document as it was;
// a loaded one must keep the sheet's layout, and saving it and loading the result
// into a fresh document must give back every cell, the counters and the outcome of
// the computation.
#include "FuzzSupport.h"

#include "zheindex/Document.h"

#include <algorithm>

using namespace fuzzsupport;

namespace {

// The layout the Document header promises after a load.
void requireLayout(const zheindex::Document& d, bool computed)
{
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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // [1, 0] shows line 2 as the file had it (" 300"), while a save writes the counter
    // (300): the round trip compares that cell by its value, which requireLayout reads.
    checkLoadRoundTrip<zheindex::Document>(data, size, {.layout = requireLayout, .byValue = CellAt{0, 1, 0}});
    return 0;
}
