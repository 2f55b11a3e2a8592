/*
 * Names the open dialog's extra entry for tables of rhyme words and tells from a path's last
 * extension whether a chosen file is one.
 */
#include "common/ui/TableFiles.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace kesui {

QString rhymeTableFilter()
{
    return QStringLiteral("韵字表|*.tsv;*.csv;*.txt");
}

bool isRhymeTablePath(std::string_view path)
{
    const std::size_t slash = path.find_last_of('/');
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    // Last dot of the name only: "a.b.TSV" gives "TSV", matched as "tsv"; a name with no dot is no
    // table.
    const std::size_t dot = name.find_last_of('.');
    if (dot == std::string_view::npos)
        return false;
    std::string extension(name.substr(dot + 1));
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == "tsv" || extension == "csv" || extension == "txt";
}

} // namespace kesui
