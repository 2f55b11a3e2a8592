#pragma once
// The order the categories of a rhyme-word table take in a tool's sheet: the names
// the user gives first, in that order, then the others in the order of their first
// appearance.
#include "rhymetable/RhymeTable.h"

#include <cstdint>
#include <string>
#include <vector>

namespace rhymetable {

// The table's number of the category `name`; throws common::Failure naming `what`
// (the option's meaning, "顺序" or "本辙韵") when the table has no such category.
std::int32_t categoryNamed(const RhymeTable& table, const std::string& name, const std::string& what);

// The numbers of the categories for which `included` holds, ordered as above.
// Throws common::Failure for a name given twice or not in the table; a name given
// whose category is not included is passed over.
std::vector<std::int32_t> categoryOrder(const RhymeTable& table, const std::vector<std::string>& order,
                                        const std::vector<bool>& included);

// Throws, naming the line and column where the category first appears, when there
// are more than `limit` of them; `what` says what they become ("韵", "辙", ...).
void checkCategoryLimit(const RhymeTable& table, const std::vector<std::int32_t>& categories, std::int32_t limit,
                        const std::string& what);

} // namespace rhymetable
