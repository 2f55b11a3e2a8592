#pragma once
// An operation's abort with the message the user sees. Every command throws it at
// the point of failure; the window catches it once, at the event boundary.
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace common {

class Failure : public std::runtime_error {
public:
    // `detail` is what the box shows under the message: where a load failed, say.
    explicit Failure(const std::string& message, std::string detail = {})
        : std::runtime_error(message), message_(message), detail_(std::move(detail))
    {
    }
    // The whole message, also past a NUL byte that a file's text may carry (what()
    // would stop there).
    const std::string& message() const { return message_; }
    // Empty when the message says it all.
    const std::string& detail() const { return detail_; }

private:
    std::string message_;
    std::string detail_;
};

// The messages the tools report.
inline constexpr const char* kInvalidOp = "Invalid floating point operation";
inline constexpr const char* kDivByZero = "Floating point division by zero";
inline constexpr const char* kOverflow = "Floating point overflow";
inline constexpr const char* kIntOverflow = "Integer overflow";

// The text of the failure message box: the message with a full stop added when its
// last character sorts after "." (so "Disk full" gains one). A message longer than a
// box can show (a whole line of a broken file quoted in it) is cut, with "…", at a
// character boundary, before the full stop rule; so is one of more than ten lines,
// at the end of its tenth.
std::string messageBoxText(std::string_view message);

// The box's informative text under it: a failure's detail, cut as the message is,
// but with no full stop added.
std::string detailBoxText(std::string_view detail);

// The application's title from the program file's path: the name without its
// folder, cut at its first ".", first letter kept, every later letter lower case.
std::string applicationTitle(std::string_view programPath);

} // namespace common
