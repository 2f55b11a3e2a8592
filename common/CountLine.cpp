/*
 * Reads a data file's count line with StrToInt and rethrows any failure with the caller's plain
 * description of the expected content.
 */
#include "common/CountLine.h"

#include "common/Failure.h"
#include "common/Integers.h"

#include <string>

namespace common {

std::int32_t countFromLine(std::string_view line, std::string_view expected)
{
    try {
        return StrToInt(line);
    } catch (const Failure& failure) {
        throw Failure(failure.message(), std::string(expected));
    }
}

} // namespace common
