/*
 * Writes a failure's message to the error stream as a single line, with each CR and LF replaced by
 * a space.
 */
#include "cli/LoadedDocument.h"

#include <algorithm>
#include <ostream>

namespace cli {

void printFailure(const common::Failure& failure, std::ostream& err)
{
    std::string message = failure.message();
    std::replace(message.begin(), message.end(), '\n', ' ');
    std::replace(message.begin(), message.end(), '\r', ' ');
    err << message << '\n';
}

} // namespace cli
