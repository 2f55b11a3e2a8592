#include "rhymetable/PairCounts.h"

#include <cstddef>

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
        std::vector<std::int32_t> order(rows.size());
        {
            std::vector<std::int32_t> next(start.begin(), start.end() - 1);
            for (std::size_t r = 0; r < rows.size(); ++r)
                order[static_cast<std::size_t>(next[static_cast<std::size_t>(rows[r].segment)]++)] =
                    static_cast<std::int32_t>(r);
        }

        for (std::size_t s = 0; s < segments; ++s) {
            const std::int32_t* first = order.data() + start[s];
            const std::int32_t* last = order.data() + start[s + 1];
            if (last - first == 1)
                counts_.oneWordSegments.push_back(static_cast<std::int32_t>(s));
            groupCounts_ = table_.hasGroups() ? &counts_.groupPairs[static_cast<std::size_t>(table_.segmentGroups[s])]
                                              : nullptr;
            if (counts_.pairing == Pairing::Adjacent)
                countAdjacent(first, last);
            else
                countAll(first, last);
        }
        return std::move(counts_);
    }

private:
    std::int32_t categoryOf(std::int32_t row) const { return table_.rows[static_cast<std::size_t>(row)].category; }

    void add(std::int32_t a, std::int32_t b, std::int64_t n)
    {
        if (n == 0)
            return;
        const std::uint64_t key = pairKey(a, b);
        counts_.pairs[key] += n;
        if (groupCounts_)
            (*groupCounts_)[key] += n;
        counts_.countedPairs += n;
    }

    void countAdjacent(const std::int32_t* first, const std::int32_t* last)
    {
        for (const std::int32_t* p = first + 1; p < last; ++p) {
            const std::int32_t a = categoryOf(p[-1]);
            const std::int32_t b = categoryOf(p[0]);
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
        touched_.clear();
        for (const std::int32_t* p = first; p < last; ++p) {
            const std::int32_t c = categoryOf(*p);
            if (c == kNoCategory) {
                ++without;
                continue;
            }
            if (inSegment_[static_cast<std::size_t>(c)]++ == 0)
                touched_.push_back(c);
        }
        counts_.pairsWithoutCategory += without * (words - without) + without * (without - 1) / 2;
        for (std::size_t i = 0; i < touched_.size(); ++i) {
            const std::int64_t ni = inSegment_[static_cast<std::size_t>(touched_[i])];
            add(touched_[i], touched_[i], ni * (ni - 1) / 2);
            for (std::size_t j = i + 1; j < touched_.size(); ++j)
                add(touched_[i], touched_[j], ni * inSegment_[static_cast<std::size_t>(touched_[j])]);
        }
        for (const std::int32_t c : touched_)
            inSegment_[static_cast<std::size_t>(c)] = 0;
    }

    const RhymeTable& table_;
    PairCounts counts_;
    std::unordered_map<std::uint64_t, std::int64_t>* groupCounts_ = nullptr;
    std::vector<std::int64_t> inSegment_;
    std::vector<std::int32_t> touched_;
};

} // namespace

PairCounts countPairs(const RhymeTable& table, Pairing pairing)
{
    return Counter(table, pairing).count();
}

} // namespace rhymetable
