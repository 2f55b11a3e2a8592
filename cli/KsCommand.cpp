#include "cli/Commands.h"
#include "cli/LoadedDocument.h"
#include "common/Controls.h"
#include "common/Failure.h"
#include "common/Integers.h"
#include "rhymeindex/Document.h"

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace cli {

using LoadedKs = LoadedDocument<rhymeindex::Document>;

int computeKs(const std::string& file, SheetFormat format, std::ostream& out, std::ostream& err)
{
    LoadedKs ks;
    const int code = ks.load(file, err) ? 0 : 1;
    // Also after a failure: the sheets show how far the load and computation got.
    printSheet(ks.document.sGrid, format, out);
    out << '\n';
    printSheet(ks.document.sg, format, out);
    return code;
}

int ttestKs(const std::string& file, int i, int j, std::ostream& out, std::ostream& err)
{
    LoadedKs ks;
    if (!ks.load(file, err))
        return 1;
    const std::int32_t n = ks.document.nBzy;
    if (i < 1 || i > n || j < 1 || j > n) {
        err << "kestrun-cli: ttest: I and J must be in-group rhyme numbers from 1 to "
            << common::IntToStr(n) << '\n';
        return 2;
    }

    // Items i - 1 and j - 1 of the page's list (rhyme k is item k - 1) selected. The
    // two message boxes are recorded: the variance for the output, the refusal for err.
    common::MemoryMessageSink messages;
    try {
        const std::optional<std::string> caption = ks.document.tTest({i - 1, j - 1}, messages);
        if (!caption) {
            for (const std::string& text : messages.shown)
                err << text << '\n';
            return 1;
        }
        for (const std::string& text : messages.shown)
            out << text << '\n';
        out << *caption << '\n';
        return 0;
    } catch (const common::Failure& failure) {
        // The variance box, when it came before the failure, was already shown.
        for (const std::string& text : messages.shown)
            out << text << '\n';
        printFailure(failure, err);
        return 1;
    }
}

} // namespace cli
