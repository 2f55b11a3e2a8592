#include "rhymetable/TableFields.h"

namespace rhymetable {

namespace {

std::string_view trimmed(std::string_view text, Separator separator)
{
    const auto blank = [separator](char c) { return c == ' ' || (separator == Separator::Comma && c == '\t'); };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

// The separator's position from `pos` on, or npos. Fields are a few bytes long: a
// plain loop finds the end of one sooner than a library call gets going.
std::size_t separatorFrom(std::string_view line, char separator, std::size_t pos)
{
    for (; pos < line.size(); ++pos)
        if (line[pos] == separator)
            return pos;
    return std::string_view::npos;
}

} // namespace

Separator separatorOf(std::string_view headerLine)
{
    return headerLine.find('\t') != std::string_view::npos ? Separator::Tab : Separator::Comma;
}

int splitFields(std::string_view line, Separator separator, std::vector<std::string_view>& fields,
                std::string& unquoted)
{
    fields.clear();
    unquoted.clear();
    // A quoted field's text is never longer than the line: reserved once, `unquoted`
    // never moves, and the views into it hold.
    if (separator == Separator::Comma && line.find('"') != std::string_view::npos)
        unquoted.reserve(line.size());
    const char sep = separator == Separator::Tab ? '\t' : ',';
    std::size_t pos = 0;
    for (;;) {
        std::size_t end = separatorFrom(line, sep, pos);
        std::string_view raw = line.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
        const std::string_view field = trimmed(raw, separator);
        if (separator == Separator::Comma && !field.empty() && field.front() == '"') {
            // A quoted field runs to its closing quote, commas and all.
            const std::size_t open = line.find('"', pos);
            const std::size_t begin = unquoted.size();
            std::size_t i = open + 1;
            bool closed = false;
            while (i < line.size()) {
                if (line[i] == '"') {
                    if (i + 1 < line.size() && line[i + 1] == '"') {
                        unquoted += '"';
                        i += 2;
                        continue;
                    }
                    closed = true;
                    ++i;
                    break;
                }
                unquoted += line[i++];
            }
            if (!closed)
                return static_cast<int>(fields.size()) + 1;
            // Whatever stands between the closing quote and the next comma is kept, as
            // spreadsheets read it.
            end = separatorFrom(line, sep, i);
            unquoted += trimmed(line.substr(i, end == std::string_view::npos ? std::string_view::npos : end - i),
                                separator);
            fields.push_back(std::string_view(unquoted).substr(begin));
        } else {
            fields.push_back(field);
        }
        if (end == std::string_view::npos)
            return 0;
        pos = end + 1;
    }
}

} // namespace rhymetable
