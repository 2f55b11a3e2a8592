// Loads arbitrary bytes as a .ks file the way the window does (open dialog, then
// the load, compute and the group sum). A refused file must leave the document as it
// was; a loaded one must keep both sheets' layouts, and saving it and loading the
// result into a fresh document must give back every cell of both sheets, the
// counters and the outcome. The T test then runs on the first two in-group rhymes.
#include "FuzzSupport.h"

#include "rhymeindex/Document.h"

#include <algorithm>

using namespace fuzzsupport;

namespace {

// The layouts the Document header promises after a load.
void requireLayout(const rhymeindex::Document& d, bool computed)
{
    check(d.nBzy >= 0 && d.nBzy <= rhymeindex::kMaxBzy, "nBzy out of range: " + std::to_string(d.nBzy));
    check(d.nFbzy >= 0 && d.nFbzy <= rhymeindex::kMaxFbzy, "nFbzy out of range: " + std::to_string(d.nFbzy));
    check(d.nGroup >= 0 && d.nGroup <= rhymeindex::kMaxGroups, "nGroup out of range: " + std::to_string(d.nGroup));
    const int pairs = static_cast<int>(rhymeindex::pairColumn(d.nBzy, d.nBzy));
    check(static_cast<std::int64_t>(pairs) * d.nGroup <= rhymeindex::kMaxGroupCells, "too many group cells");

    requireSize(d.sGrid, std::max(3, d.nBzy + 2), std::max(2, d.nBzy + d.nFbzy + 1), "sGrid");
    requireSize(d.sg, pairs + 1, d.nGroup + 2, "sg");
    for (int r = 1; r <= d.nBzy + d.nFbzy; ++r)
        check(!d.sGrid.cell(0, r).empty(), "rhyme " + std::to_string(r) + " has an empty name");
    for (int q = 1; q <= d.nBzy; ++q)
        check(d.sGrid.cell(q + 1, 0) == d.sGrid.cell(0, q), "name of rhyme " + std::to_string(q) + " differs in row 0");
    for (int a = 1; a <= d.nBzy; ++a)
        for (int q = 1; q <= a; ++q) {
            const int p = static_cast<int>(rhymeindex::pairColumn(a, q));
            check(d.sg.cell(p, 0) == d.sGrid.cell(0, a) + "," + d.sGrid.cell(0, q),
                  "pair column " + std::to_string(p) + " headed " + quoted(d.sg.cell(p, 0)));
        }
    for (int g = 1; g <= d.nGroup; ++g)
        check(d.sg.cell(0, g) == common::IntToStr(g), "group " + std::to_string(g) + " numbered " + quoted(d.sg.cell(0, g)));
    check(d.sg.cell(0, d.nGroup + 1) == "合计", "the sum row lost its label");

    if (!computed)
        return;
    for (int r = 1; r <= d.nBzy; ++r)
        for (int q = 1; q <= r; ++q)
            requireDigits(d.sGrid, q + 1, r, "sGrid");
    for (int k = 1; k <= d.nFbzy; ++k)
        for (int q = 1; q <= d.nBzy; ++q)
            requireDigits(d.sGrid, q + 1, d.nBzy + k, "sGrid");
    for (int g = 1; g <= d.nGroup; ++g)
        for (int p = 1; p <= pairs; ++p)
            requireDigits(d.sg, p, g, "sg");
}

// The T test's message boxes, kept in the order shown.
struct Messages : common::MessageSink {
    void showMessage(const std::string& text) override { shown.push_back(text); }
    std::vector<std::string> shown;
};

// The T test's outcome as text: the variance shown and the caption, or the failure.
std::string tTestOutcome(const rhymeindex::Document& doc)
{
    Messages messages;
    std::string outcome;
    try {
        const auto caption = doc.tTest({0, 1}, messages);
        check(caption.has_value(), "two rhymes selected, yet no result");
        check(messages.shown.size() == 1, "the T test showed " + std::to_string(messages.shown.size()) + " messages");
        outcome = messages.shown[0] + " " + *caption;
    } catch (const common::Failure& failure) {
        outcome = "failure: " + failure.message();
    }
    return outcome;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    checkLoadRoundTrip<rhymeindex::Document>(
        data, size,
        {.layout = requireLayout, .also = [](const rhymeindex::Document& first, const rhymeindex::Document& second) {
             if (first.nBzy >= 2)
                 check(tTestOutcome(first) == tTestOutcome(second), "the T test differs after the round trip");
         }});
    return 0;
}
