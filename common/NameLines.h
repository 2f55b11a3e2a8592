#pragma once
// The name lines of a file: as many as its count line says, as far as the file has
// them, and the categories rebuilt from them the way the user adds them.
#include "common/Controls.h"

#include <cstdint>
#include <string>
#include <vector>

namespace common {

class LineReader;

struct NameLines {
    // At most the count of lines, fewer when the file ends first. Empty lines stay:
    // like an empty edit box, they add nothing.
    std::vector<std::string> lines;
    // True when the file ended before the count of names was read: every further
    // name line would have been empty.
    bool cutShort = false;
    // The non-empty lines: the categories they add.
    std::int32_t nonEmpty = 0;
};

// Reads up to `count` name lines. Past the end of the data every line is empty and
// adds nothing, so the reading stops there: a huge count in the file costs no more
// than the file's own lines. Throws Failure(tooManyMessage) as soon as more than
// `limit` of the lines are non-empty.
NameLines readNameLines(LineReader& reader, std::int32_t count, std::int32_t limit,
                        const std::string& tooManyMessage);

// Each name into the edit box, then `add` (the tool's add command). The names the
// file lacks would each be an empty line: one empty add leaves the edit box as all
// of them would.
template <class Add>
void addNameLines(const NameLines& names, EditBox& edit, Add add)
{
    for (const std::string& name : names.lines) {
        edit.setText(name);
        add();
    }
    if (names.cutShort) {
        edit.setText("");
        add();
    }
}

} // namespace common
