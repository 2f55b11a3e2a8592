/*
 * Resolves the category names of a rhyme-word table to their numbers and orders categories for a
 * tool's sheet. categoryNamed searches the table's category names. categoryOrder calls it for each
 * user-given name, marking it placed to catch repeats, then appends the included categories left
 * unnamed. checkCategoryLimit refuses a list longer than a tool accepts, pointing at where the
 * first category past the limit first appears.
 */
#include "rhymetable/CategoryOrder.h"

#include "common/Failure.h"
#include "common/Integers.h"
#include "rhymetable/TablePlace.h"

#include <algorithm>

namespace rhymetable {

std::int32_t categoryNamed(const RhymeTable& table, const std::string& name, const std::string& what)
{
    const auto& names = table.categories.names;
    const auto it = std::find(names.begin(), names.end(), name);
    // A category's number is its position in categories.names, and only an exactly equal string
    // matches.
    if (it == names.end())
        throw common::Failure(what + "里的“" + name + "”不是韵字表 " + table.fileName + " 中的韵");
    return static_cast<std::int32_t>(it - names.begin());
}

std::vector<std::int32_t> categoryOrder(const RhymeTable& table, const std::vector<std::string>& order,
                                        const std::vector<bool>& included)
{
    std::vector<std::int32_t> result;
    std::vector<bool> placed(table.categories.names.size(), false);
    for (const std::string& name : order) {
        const std::int32_t c = categoryNamed(table, name, "顺序");
        // A repeat is refused even when its category is not included.
        if (placed[static_cast<std::size_t>(c)])
            throw common::Failure("顺序里的“" + name + "”出现了两次");
        placed[static_cast<std::size_t>(c)] = true;
        if (included[static_cast<std::size_t>(c)])
            result.push_back(c);
    }
    // Unnamed included categories follow in ascending category number.
    for (std::size_t c = 0; c < placed.size(); ++c)
        if (!placed[c] && included[c])
            result.push_back(static_cast<std::int32_t>(c));
    return result;
}

void checkCategoryLimit(const RhymeTable& table, const std::vector<std::int32_t>& categories, std::int32_t limit,
                        const std::string& what)
{
    if (static_cast<std::int64_t>(categories.size()) <= limit)
        return;
    // With limit 50 and 52 categories, categories[50] is the 51st, reported as "第 51 个".
    const auto first = static_cast<std::size_t>(categories[static_cast<std::size_t>(limit)]);
    throw common::Failure(placeMessage(table.fileName, table.categories.firstLines[first], table.categoryColumn,
                                       "“" + table.categories.names[first] + "”是第 " + common::IntToStr(limit + 1)
                                           + " 个" + what + "，超过了最多 " + common::IntToStr(limit) + " 个"
                                           + what + "的限制"));
}

} // namespace rhymetable
