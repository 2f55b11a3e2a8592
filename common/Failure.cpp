#include "common/Failure.h"

#include <algorithm>
#include <cctype>

namespace common {

namespace {

// At most what a box can show: ten lines, and about a thousand bytes cut back to a
// character boundary, "…" marking the cut.
std::string cutForBox(std::string_view message)
{
    constexpr std::size_t kLongest = 1000;
    // A box of more lines than these would reach past the screen (a file with LF
    // line ends puts all its lines into a line-1 message).
    constexpr int kMostLines = 10;
    std::size_t end = std::min(message.size(), kLongest);
    int lines = 1;
    for (std::size_t i = 0; i < end; ++i) {
        const bool lineEnd = message[i] == '\n' || (message[i] == '\r' && (i + 1 == message.size() || message[i + 1] != '\n'));
        if (lineEnd && ++lines > kMostLines) {
            end = i;
            break;
        }
    }
    std::string text(message.substr(0, end));
    if (end < message.size() && end < kLongest) {
        text += "…";
    } else if (message.size() > kLongest) {
        // Back to the first byte of a UTF-8 character.
        while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80)
            text.pop_back();
        if (!text.empty() && static_cast<unsigned char>(text.back()) >= 0xC0)
            text.pop_back();
        text += "…";
    }
    return text;
}

} // namespace

std::string messageBoxText(std::string_view message)
{
    std::string text = cutForBox(message);
    // Compared as bytes: every byte of a multi-byte character sorts after ".".
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.')
        text += '.';
    return text;
}

std::string detailBoxText(std::string_view detail)
{
    return cutForBox(detail);
}

std::string applicationTitle(std::string_view programPath)
{
    const auto slash = programPath.find_last_of("/\\");
    std::string_view name = slash == std::string_view::npos ? programPath : programPath.substr(slash + 1);
    name = name.substr(0, name.find('.'));
    std::string title(name);
    for (std::size_t i = 1; i < title.size(); ++i)
        title[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(title[i])));
    return title;
}

} // namespace common
