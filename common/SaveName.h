#pragma once
// The file name a first save proposes: the category names joined, then the tool's
// extension. It is a file name, never a path: a "/" or "\" in a name would steer the
// save into another folder, so each becomes "_".
#include <string>
#include <string_view>

namespace common {

class Sheet;

// Joins the texts of [0, first] .. [0, last] of the sheet and appends the extension
// (with its dot, ".ks3").
std::string proposedSaveName(const Sheet& sheet, int first, int last, std::string_view extension);

} // namespace common
