#pragma once
// Text on disk is GB18030: byte for byte GBK for every GBK character, and lossless
// for every other Unicode character. Inside the suite text is UTF-8.
#include <cstddef>
#include <string>
#include <string_view>

namespace common {

// UTF-8 to GB18030. Malformed UTF-8 is written as the encoding of U+FFFD.
std::string utf8ToGb18030(std::string_view utf8);

// GB18030 to UTF-8. Bytes that do not decode show as U+FFFD; never fails.
std::string gb18030ToUtf8(std::string_view gb);

// Length in bytes of the GB18030 form of a UTF-8 text (what the cell painting
// measures a text by), without building that form.
std::size_t gb18030Length(std::string_view utf8);

} // namespace common
