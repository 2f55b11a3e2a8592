#include "common/TextDecoding.h"

#include "common/Gb18030.h"
#include "common/Utf8.h"

#include <cstdint>
#include <cstring>
#include <string_view>
#include <utility>

namespace common {

namespace {

constexpr char kCtrlZ = 26;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

enum class Utf8Form {
    Ascii,   // no byte above 7F: GB18030 and UTF-8 alike
    Narrow,  // strict UTF-8 whose characters beyond ASCII are all of two bytes
    Wide,    // strict UTF-8 with a character of three or four bytes
    Invalid,
};

// One pass; runs of ASCII go eight bytes at a time, since most of a data file is
// digits and line ends.
Utf8Form utf8Form(std::string_view bytes)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t size = bytes.size();
    bool narrow = false;
    bool wide = false;
    std::size_t i = 0;
    while (i < size) {
        if (i + 8 <= size) {
            std::uint64_t word;
            std::memcpy(&word, p + i, 8);
            if ((word & 0x8080808080808080u) == 0) {
                i += 8;
                continue;
            }
        }
        if (p[i] < 0x80) {
            ++i;
            continue;
        }
        const std::size_t length = utf8SequenceLength(p + i, size - i);
        if (length == 0)
            return Utf8Form::Invalid;
        (length == 2 ? narrow : wide) = true;
        i += length;
    }
    return wide ? Utf8Form::Wide : narrow ? Utf8Form::Narrow : Utf8Form::Ascii;
}

// The bytes as they stand when they are well-formed; otherwise each byte that starts
// no well-formed sequence becomes U+FFFD, as an undecodable GB18030 byte does.
std::string repairedUtf8(std::string bytes)
{
    if (utf8Form(bytes) != Utf8Form::Invalid)
        return bytes;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    std::string text;
    text.reserve(bytes.size() + bytes.size() / 2);
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t length = utf8SequenceLength(p + i, bytes.size() - i);
        if (length == 0) {
            text += "\xEF\xBF\xBD";
            ++i;
        } else {
            text.append(bytes, i, length);
            i += length;
        }
    }
    return text;
}

} // namespace

std::string decodeFileText(std::string bytes)
{
    if (std::string_view(bytes).substr(0, kByteOrderMark.size()) == kByteOrderMark) {
        bytes.erase(0, kByteOrderMark.size());
        return repairedUtf8(std::move(bytes));
    }
    const std::size_t ctrlZ = bytes.find(kCtrlZ);
    const std::string_view data = std::string_view(bytes).substr(0, ctrlZ);
    switch (utf8Form(data)) {
    case Utf8Form::Wide:
        // The data is well-formed; what follows a Ctrl-Z is never read, but stays
        // well-formed text all the same.
        return ctrlZ == std::string::npos ? std::move(bytes) : repairedUtf8(std::move(bytes));
    case Utf8Form::Ascii:
        if (ctrlZ == std::string::npos)
            return bytes;
        break;
    case Utf8Form::Narrow:
        // Two-byte UTF-8 is a GB18030 character too, and our own files hold such
        // runs: 支, 脂 and 之 are D6 A7, D6 AC, D6 AE, a file of them all well-formed
        // UTF-8 (of Hebrew points). Only a three- or four-byte character, which every
        // Chinese character is in UTF-8, makes a file UTF-8 without its mark.
    case Utf8Form::Invalid:
        break;
    }
    return gb18030ToUtf8(bytes);
}

} // namespace common
