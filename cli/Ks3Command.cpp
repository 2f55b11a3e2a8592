/*
 * Runs "compute" for the chisquare document: loads the file as the window would, then prints
 * sGrid, even after a failure.
 */
#include "chisquare/Document.h"
#include "cli/Commands.h"
#include "cli/LoadedDocument.h"

namespace cli {

int computeKs3(const std::string& file, SheetFormat format, std::ostream& out, std::ostream& err)
{
    return computeSheetOf<chisquare::Document>(file, format, out, err);
}

} // namespace cli
