#pragma once
// The file name a first save proposes: the category names joined, then the tool's
// extension. It is a file name, never a path: a "/" or "\" in a name would steer the
// save into another folder, so each becomes "_".
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace common {

class FileChooser;
class Sheet;

// Joins the texts of [0, first] .. [0, last] of the sheet and appends the extension
// (with its dot, ".ks3").
std::string proposedSaveName(const Sheet& sheet, int first, int last, std::string_view extension);

// "存盘", the same in every tool. A first save proposes the names of [0, 1] ..
// [0, nameCount]; the name once proposed or chosen stays, even when the names change
// later. Cancel writes nothing. The lines are made only for a chosen path and
// written through writeTextFile, which replaces the old file only once the new one
// is complete. Returns whether the file was written; throws Failure from the writing.
bool saveThroughDialog(FileChooser& dialogs, std::string& saveFileName, const Sheet& sheet, int nameCount,
                       std::string_view extension, const std::function<std::vector<std::string>()>& lines);

} // namespace common
