#pragma once
// Well-formed UTF-8, by the table of the Unicode standard: no overlong forms, no
// surrogates, nothing above U+10FFFF.
#include <cstddef>

namespace common {

// Length of the well-formed UTF-8 sequence at the start of p (n > 0 bytes left): 1
// for an ASCII byte, 2 to 4 for a character beyond, or 0 when the first byte does
// not begin one (an overlong form, a surrogate, a code point past U+10FFFF, a stray
// continuation byte, a sequence cut short).
std::size_t utf8SequenceLength(const unsigned char* p, std::size_t n);

} // namespace common
