#pragma once
// Where a failed load failed, said under the failure's message: the file's name and
// the line, or that the file ended early or holds nothing.
#include <string>
#include <string_view>

namespace common {

class LineReader;

// A path's last part: the name the user knows the file by.
std::string fileNameOf(std::string_view path);

// The detail of a failure met on the line `lines` handed out last, "甲.ks2，第 3 行",
// "甲.ks2，文件在第 5 行提前结束" or "甲.ks2，文件是空的"; with `expected`, what
// the line should have held, on a line of its own below when the reader said so.
std::string lineFailureDetail(std::string_view fileName, const LineReader& lines, std::string_view expected);

} // namespace common
