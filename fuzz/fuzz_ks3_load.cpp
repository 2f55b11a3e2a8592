// Loads arbitrary bytes as a .ks3 file the way the window does (open dialog, then
// the load and its computation). A refused file must leave the document as it was;
// a loaded one must keep the sheet's layout, and saving it and loading the result
// into a fresh document must give back every cell, the counter and the outcome of
// the computation.
#include "FuzzSupport.h"

#include "chisquare/Document.h"

#include <algorithm>

using namespace fuzzsupport;

namespace {

// The layout the Document header promises after a load.
void requireLayout(const chisquare::Document& d, bool computed)
{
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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    checkLoadRoundTrip<chisquare::Document>(data, size, {.layout = requireLayout});
    return 0;
}
