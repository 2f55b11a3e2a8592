#include "chisquare/Document.h"
#include "cli/Commands.h"
#include "common/Controls.h"
#include "common/Failure.h"

#include <algorithm>
#include <ostream>

namespace cli {

int computeKs3(const std::string& file, SheetFormat format, std::ostream& out, std::ostream& err)
{
    // The window's load, answered without a screen: the open dialog gives the file.
    common::MemoryEditBox eYun;
    common::MemoryDeleteButton bDelete;
    chisquare::Document document(eYun, bDelete);
    common::ScriptedFileChooser dialogs;
    dialogs.openPath = file;

    int code = 0;
    try {
        document.load(dialogs);
    } catch (const common::Failure& failure) {
        // The bare message, kept on one line: no full stop as the message box adds.
        std::string message = failure.message();
        std::replace(message.begin(), message.end(), '\n', ' ');
        std::replace(message.begin(), message.end(), '\r', ' ');
        err << message << '\n';
        code = 1;
    }
    // Also after a failure: the sheet shows how far the computation got.
    printSheet(document.sGrid, format, out);
    return code;
}

} // namespace cli
