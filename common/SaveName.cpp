/*
 * Builds the name a save dialog first proposes from the texts of column 0, then runs that dialog
 * and keeps the chosen path in the caller's saveFileName, so later saves propose it again.
 */
#include "common/SaveName.h"

#include "common/Controls.h"
#include "common/Sheet.h"
#include "common/TextFile.h"

#include <algorithm>
#include <optional>

namespace common {

std::string proposedSaveName(const Sheet& sheet, int first, int last, std::string_view extension)
{
    std::string name;
    for (int r = first; r <= last; ++r)
        name += sheet.cell(0, r);
    // With [0, 1] = "a/b" and [0, 2] = "c", the name becomes "a_bc" before the extension is
    // appended.
    std::replace(name.begin(), name.end(), '/', '_');
    std::replace(name.begin(), name.end(), '\\', '_');
    name += extension;
    return name;
}

bool saveThroughDialog(FileChooser& dialogs, std::string& saveFileName, const Sheet& sheet, int nameCount,
                       std::string_view extension, const std::function<std::vector<std::string>()>& lines)
{
    if (saveFileName.empty())
        saveFileName = proposedSaveName(sheet, 1, nameCount, extension);
    const std::optional<std::string> path = dialogs.chooseSaveFile(saveFileName);
    if (!path)
        return false;
    saveFileName = *path;
    writeTextFile(*path, lines());
    return true;
}

} // namespace common
