#include "common/Failure.h"

#include <cctype>

namespace common {

std::string messageBoxText(std::string_view message)
{
    constexpr std::size_t kLongest = 1000;
    std::string text(message.substr(0, kLongest));
    if (message.size() > kLongest) {
        // Back to the first byte of a UTF-8 character.
        while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80)
            text.pop_back();
        if (!text.empty() && static_cast<unsigned char>(text.back()) >= 0xC0)
            text.pop_back();
        text += "…";
    }
    // Compared as bytes: every byte of a multi-byte character sorts after ".".
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.')
        text += '.';
    return text;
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
