/*
 * Runs "compute" for the zheindex document: loads the file as the window would, then prints its
 * single sheet.
 */
#include "cli/Commands.h"
#include "cli/LoadedDocument.h"
#include "zheindex/Document.h"

namespace cli {

int computeKs2(const std::string& file, SheetFormat format, std::ostream& out, std::ostream& err)
{
    return computeSheetOf<zheindex::Document>(file, format, out, err);
}

} // namespace cli
