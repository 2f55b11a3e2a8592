/*
 * Writes a count as cell text, failing with integer overflow once it exceeds the 32-bit maximum.
 */
#include "rhymetable/ToolFile.h"

#include "common/Failure.h"
#include "common/Integers.h"

#include <limits>

namespace rhymetable {

std::string countCell(std::int64_t count)
{
    if (count > std::numeric_limits<std::int32_t>::max())
        throw common::Failure(common::kIntOverflow);
    return common::IntToStr(count);
}

} // namespace rhymetable
