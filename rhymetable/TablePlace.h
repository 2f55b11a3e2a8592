#pragma once
// Where in a rhyme-word table a message points: "韵谱.tsv，第 3 行，第 2 列：…".
#include "common/Integers.h"

#include <cstdint>
#include <string>

namespace rhymetable {

// `column` 0 leaves the column out.
inline std::string placeMessage(const std::string& fileName, std::int64_t line, std::int64_t column,
                                const std::string& text)
{
    std::string message = fileName + "，第 " + common::IntToStr(line) + " 行";
    if (column > 0)
        message += "，第 " + common::IntToStr(column) + " 列";
    return message + "：" + text;
}

} // namespace rhymetable
