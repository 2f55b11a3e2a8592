// "ttest": the T test of kestrun's third page on two in-group rhymes of a .ks file.
#include "cli/Commands.h"
#include "common/Controls.h"
#include "common/Failure.h"
#include "common/Integers.h"
#include "rhymeindex/Document.h"

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace cli {

namespace {

// The T test's message boxes, kept in the order shown.
class RecordedMessages : public common::MessageSink {
public:
    void showMessage(const std::string& text) override { shown.push_back(text); }
    std::vector<std::string> shown;
};

} // namespace

void printFailure(const common::Failure& failure, std::ostream& err)
{
    std::string message = failure.message();
    std::replace(message.begin(), message.end(), '\n', ' ');
    std::replace(message.begin(), message.end(), '\r', ' ');
    err << message << '\n';
}

int ttestKs(const std::string& file, int i, int j, const common::NumberFormat& numbers, std::ostream& out,
            std::ostream& err)
{
    rhymeindex::Document doc;
    doc.numberFormat = numbers;
    if (!load(doc, file, err))
        return 1;
    const std::int32_t n = doc.nBzy;
    if (i < 1 || i > n || j < 1 || j > n) {
        err << "kestrun-cli: ttest: I and J must be in-group rhyme numbers from 1 to "
            << common::IntToStr(n) << '\n';
        return 2;
    }

    // Items i - 1 and j - 1 of the page's list (rhyme k is item k - 1) selected. The
    // two message boxes are recorded: the variance for the output, the refusal for err.
    RecordedMessages messages;
    try {
        const std::optional<std::string> caption = doc.tTest({i - 1, j - 1}, messages);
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
