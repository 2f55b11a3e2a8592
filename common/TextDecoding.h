#pragma once
// Which encoding a data file's bytes are in. The tools write GB18030, but a file
// made by another program may well be UTF-8; reading it as GB18030 would turn every
// name into mojibake.
#include <string>

namespace common {

// The text of a file's bytes, as UTF-8:
// - bytes that start with the byte-order mark EF BB BF are UTF-8, the mark dropped
//   (a malformed byte after it shows as U+FFFD);
// - bytes that are strict UTF-8 (no overlong forms, no surrogates, nothing above
//   U+10FFFF) and hold at least one character of three or four bytes (from U+0800
//   on: every Chinese character) are UTF-8 as they stand;
// - everything else is GB18030, ASCII included (which reads the same either way),
//   and so is UTF-8 of two-byte characters only: such bytes are just as well GBK,
//   and the tools' own files of names like 支脂之 are made of them.
// Only the data before the first Ctrl-Z decides, since nothing after it is read.
std::string decodeFileText(std::string bytes);

} // namespace common
