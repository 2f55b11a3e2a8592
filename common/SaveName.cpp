#include "common/SaveName.h"

#include "common/Sheet.h"

#include <algorithm>

namespace common {

std::string proposedSaveName(const Sheet& sheet, int first, int last, std::string_view extension)
{
    std::string name;
    for (int r = first; r <= last; ++r)
        name += sheet.cell(0, r);
    std::replace(name.begin(), name.end(), '/', '_');
    std::replace(name.begin(), name.end(), '\\', '_');
    name += extension;
    return name;
}

} // namespace common
