#pragma once
// A count line of a data file: the number of names, a total, the number of groups.
#include <cstdint>
#include <string_view>

namespace common {

// The line's count, by StrToInt. A line that is no integer fails with StrToInt's
// message and `expected` as the failure's detail: what the line should hold, said
// plainly ("应为辙数"). The load puts the file's name and the line's number before
// it.
std::int32_t countFromLine(std::string_view line, std::string_view expected);

} // namespace common
