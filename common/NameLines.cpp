/*
 * Reads name lines into NameLines, stopping at the file's end and counting only the non-empty ones
 * against the limit.
 */
#include "common/NameLines.h"

#include "common/Failure.h"
#include "common/TextFile.h"

namespace common {

NameLines readNameLines(LineReader& reader, std::int32_t count, std::int32_t limit,
                        const std::string& tooManyMessage)
{
    NameLines names;
    for (std::int32_t i = 0; i < count; ++i) {
        if (reader.atEnd()) {
            names.cutShort = true;
            break;
        }
        names.lines.push_back(reader.next());
        // Empty lines are kept but never counted, so they cannot trip the limit.
        if (!names.lines.back().empty() && ++names.nonEmpty > limit)
            throw Failure(tooManyMessage);
    }
    return names;
}

} // namespace common
