#pragma once
// A tool's document loaded as the window loads it, answered without a screen: the
// open dialog gives the file.
#include "cli/Commands.h"
#include "common/Controls.h"
#include "common/Failure.h"

#include <iosfwd>
#include <string>

namespace cli {

// The bare message on err, kept on one line: no full stop as the message box adds,
// and a file with LF line ends, whose whole text lands in a line-1 message, stays one
// line of output.
void printFailure(const common::Failure& failure, std::ostream& err);

template <class Document>
struct LoadedDocument {
    common::MemoryEditBox eYun;
    common::MemoryDeleteButton bDelete;
    Document document{eYun, bDelete};

    // Prints the failure and returns false when the load stops.
    bool load(const std::string& file, std::ostream& err)
    {
        common::ScriptedFileChooser dialogs;
        dialogs.openPath = file;
        try {
            document.load(dialogs);
            return true;
        } catch (const common::Failure& failure) {
            printFailure(failure, err);
            return false;
        }
    }
};

// "compute" for a tool of one sheet: load, then print sGrid, also after a failure,
// where the sheet shows how far the load and computation got. 1 after a failure.
template <class Document>
int computeSheetOf(const std::string& file, SheetFormat format, std::ostream& out, std::ostream& err)
{
    LoadedDocument<Document> loaded;
    const int code = loaded.load(file, err) ? 0 : 1;
    printSheet(loaded.document.sGrid, format, out);
    return code;
}

} // namespace cli
