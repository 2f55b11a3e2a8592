#pragma once
// A file's bytes, read and written whole. Both throw std::runtime_error when the
// file cannot be read or written whole, so that a test never compares against the
// empty text of a file that is not there.
#include "common/Gb18030.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace testsupport {

inline std::string readBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    out.close();
    if (!out)
        throw std::runtime_error("cannot write " + path);
}

// A file as the tools write it: the UTF-8 text stored as GB18030.
inline void writeGb18030(const std::string& path, const std::string& utf8)
{
    writeBytes(path, common::utf8ToGb18030(utf8));
}

} // namespace testsupport
