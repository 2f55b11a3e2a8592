#include "rhymetable/PairCounts.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace rhymetable {

namespace {

class Counter {
public:
    Counter(const RhymeTable& table, Pairing pairing) : table_(table)
    {
        counts_.pairing = pairing;
        counts_.occurrences.assign(table.categories.names.size(), 0);
        if (table.hasGroups())
            counts_.groupPairs.resize(table.groups.names.size());
        if (pairing == Pairing::All)
            inSegment_.assign(table.categories.names.size(), 0);
        const std::size_t categories = table.categories.names.size();
        if (categories <= kDenseCategories) {
            scratch_.assign(categories * (categories + 1) / 2, 0);
            totals_.assign(scratch_.size(), 0);
        }
    }

    PairCounts count()
    {
        const std::vector<TableRow>& rows = table_.rows;
        for (std::size_t r = 0; r < rows.size(); ++r) {
            if (rows[r].category == kNoCategory)
                counts_.rowsWithoutCategory.push_back(static_cast<std::int32_t>(r));
            else
                ++counts_.occurrences[static_cast<std::size_t>(rows[r].category)];
        }

        // A segment's rows need not stand together (alternating rhymes interleave two
        // segments): sort the rows by segment, stably, so each segment's words keep
        // their order in the text.
        const std::size_t segments = table_.segments.names.size();
        std::vector<std::int32_t> start(segments + 1, 0);
        for (const TableRow& row : rows)
            ++start[static_cast<std::size_t>(row.segment) + 1];
        for (std::size_t s = 0; s < segments; ++s)
            start[s + 1] += start[s];
        // Only the categories are sorted, not the row numbers: counting then reads each
        // segment's categories side by side instead of a row from anywhere in the table.
        std::vector<std::int32_t> segmentCategories(rows.size());
        {
            std::vector<std::int32_t> next(start.begin(), start.end() - 1);
            for (const TableRow& row : rows)
                segmentCategories[static_cast<std::size_t>(next[static_cast<std::size_t>(row.segment)]++)] = row.category;
        }

        // The segments group by group, so that one group's pairs gather in the dense
        // scratch table and go to the group's counts at once.
        std::vector<std::int32_t> segmentOrder(segments);
        for (std::size_t s = 0; s < segments; ++s)
            segmentOrder[s] = static_cast<std::int32_t>(s);
        if (table_.hasGroups())
            std::stable_sort(segmentOrder.begin(), segmentOrder.end(), [this](std::int32_t a, std::int32_t b) {
                return table_.segmentGroups[static_cast<std::size_t>(a)] < table_.segmentGroups[static_cast<std::size_t>(b)];
            });
        std::int32_t group = -1;
        for (const std::int32_t s : segmentOrder) {
            const std::int32_t segmentGroup = table_.hasGroups() ? table_.segmentGroups[static_cast<std::size_t>(s)] : -1;
            if (segmentGroup != group) {
                flushGroup();
                group = segmentGroup;
                groupCounts_ = &counts_.groupPairs[static_cast<std::size_t>(group)];
            }
            const std::int32_t* first = segmentCategories.data() + start[static_cast<std::size_t>(s)];
            const std::int32_t* last = segmentCategories.data() + start[static_cast<std::size_t>(s) + 1];
            if (last - first == 1)
                counts_.oneWordSegments.push_back(s);
            if (counts_.pairing == Pairing::Adjacent)
                countAdjacent(first, last);
            else
                countAll(first, last);
        }
        flushGroup();
        std::sort(counts_.oneWordSegments.begin(), counts_.oneWordSegments.end());
        for (std::size_t i = 0; i < totals_.size(); ++i)
            if (totals_[i] != 0)
                counts_.pairs[keys_[i]] = totals_[i];
        return std::move(counts_);
    }

private:
    void add(std::int32_t a, std::int32_t b, std::int64_t n)
    {
        if (n == 0)
            return;
        counts_.countedPairs += n;
        if (scratch_.empty()) {
            // More categories than a dense table holds: hash tables all the way.
            const std::uint64_t key = pairKey(a, b);
            counts_.pairs[key] += n;
            if (groupCounts_)
                (*groupCounts_)[key] += n;
            return;
        }
        if (a > b)
            std::swap(a, b);
        const std::size_t index = static_cast<std::size_t>(b) * (static_cast<std::size_t>(b) + 1) / 2
                                  + static_cast<std::size_t>(a);
        if (scratch_[index] == 0)
            touched_.push_back({index, pairKey(a, b)});
        scratch_[index] += n;
    }

    // The dense scratch table's pairs into the group's counts and the totals.
    void flushGroup()
    {
        if (keys_.size() < totals_.size())
            keys_.resize(totals_.size());
        for (const auto& [index, key] : touched_) {
            if (groupCounts_)
                (*groupCounts_)[key] = scratch_[index];
            totals_[index] += scratch_[index];
            keys_[index] = key;
            scratch_[index] = 0;
        }
        touched_.clear();
    }

    // [first, last): a segment's categories, in the order of its words.
    void countAdjacent(const std::int32_t* first, const std::int32_t* last)
    {
        for (const std::int32_t* p = first + 1; p < last; ++p) {
            const std::int32_t a = p[-1];
            const std::int32_t b = p[0];
            if (a == kNoCategory || b == kNoCategory)
                ++counts_.pairsWithoutCategory;
            else
                add(a, b, 1);
        }
    }

    // Every two words: n_c(n_c - 1)/2 within a category, n_c * n_d across two.
    void countAll(const std::int32_t* first, const std::int32_t* last)
    {
        const std::int64_t words = last - first;
        std::int64_t without = 0;
        inTouched_.clear();
        for (const std::int32_t* p = first; p < last; ++p) {
            const std::int32_t c = *p;
            if (c == kNoCategory) {
                ++without;
                continue;
            }
            if (inSegment_[static_cast<std::size_t>(c)]++ == 0)
                inTouched_.push_back(c);
        }
        counts_.pairsWithoutCategory += without * (words - without) + without * (without - 1) / 2;
        for (std::size_t i = 0; i < inTouched_.size(); ++i) {
            const std::int64_t ni = inSegment_[static_cast<std::size_t>(inTouched_[i])];
            add(inTouched_[i], inTouched_[i], ni * (ni - 1) / 2);
            for (std::size_t j = i + 1; j < inTouched_.size(); ++j)
                add(inTouched_[i], inTouched_[j], ni * inSegment_[static_cast<std::size_t>(inTouched_[j])]);
        }
        for (const std::int32_t c : inTouched_)
            inSegment_[static_cast<std::size_t>(c)] = 0;
    }

    const RhymeTable& table_;
    PairCounts counts_;
    std::unordered_map<std::uint64_t, std::int64_t>* groupCounts_ = nullptr;
    // Up to this many categories the pairs are counted in a dense triangle (16 MB
    // at most, twice), far faster than a hash table; the tools hold 2000 at most.
    static constexpr std::size_t kDenseCategories = 2048;
    std::vector<std::int64_t> scratch_; // the current group's pairs, by triangle index
    std::vector<std::int64_t> totals_;  // everyone's
    std::vector<std::uint64_t> keys_;   // each triangle index's pairKey, once met
    std::vector<std::pair<std::size_t, std::uint64_t>> touched_;
    std::vector<std::int64_t> inSegment_;
    std::vector<std::int32_t> inTouched_;
};

} // namespace

PairCounts countPairs(const RhymeTable& table, Pairing pairing)
{
    return Counter(table, pairing).count();
}

} // namespace rhymetable
