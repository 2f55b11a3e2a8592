/*
 * Turns the command line into one of three commands, checks its options, and runs it on the chosen
 * tool's document. Each parser walks the arguments after the command name, where options and the
 * single file may come in any order. It then hands the tool key to tools::AllTools::withKey, whose
 * callback receives std::type_identity<D> for that tool's document type, so the templated command
 * in Commands.h runs on the concrete document. Every argument problem goes through usageError and
 * ends with exit code 2 before any file is read.
 */
#include "cli/Commands.h"
#include "tools/ToolList.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace cli {

namespace {

// Printed after every usage problem on err, and on its own to out for help.
constexpr const char* kUsage =
    "usage: kestrun-cli compute FILE [--tool ks3|ks|ks2] [--format tsv|csv]\n"
    "       kestrun-cli ttest FILE.ks I J\n"
    "       kestrun-cli count TABLE --tool ks3|ks|ks2 [--pairs adjacent|all] [--in-group A,B,...]\n"
    "                         [--order A,B,...] [--format tsv|csv] [--report] -o FILE\n";


// Returns 2, the usage-error exit code, so that a caller can write `return usageError(...)`.
int usageError(std::ostream& err, const std::string& problem)
{
    err << "kestrun-cli: " << problem << '\n' << kUsage;
    return 2;
}

// A tool's key as the list of tools knows it.
std::optional<std::string> toolNamed(std::string_view name)
{
    std::optional<std::string> found;
    // The callback runs only when withKey recognises the name, so an unknown name leaves `found`
    // empty; a known name is returned exactly as typed.
    tools::AllTools::withKey(name, [&](auto) { found = std::string(name); });
    return found;
}

// The tool a file belongs to, by its extension in any letter case.
std::optional<std::string> toolOfFile(const std::string& file)
{
    const std::size_t slash = file.find_last_of('/');
    const std::size_t dot = file.find_last_of('.');
    // Only a dot after the last slash starts an extension, so "dir.v2/file" has none; "file."
    // yields an empty extension.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return std::nullopt;
    std::string extension = file.substr(dot + 1);
    // Lower-cases ASCII letters only, so "DATA.KS3" maps to "ks3"; other bytes pass through
    // unchanged.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); });
    return toolNamed(extension);
}

std::optional<int> parseIndex(std::string_view text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check rejects trailing text such as "3x", and from_chars rejects a leading '+' or
    // space and any out-of-range value. It accepts "-1", which ttestKs then turns away by its
    // range check.
    if (error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// "--name value" or "--name=value"; advances i past what it takes.
std::optional<std::string> optionValue(const std::vector<std::string>& args, std::size_t& i,
                                       std::string_view name)
{
    // Called only after isOption has matched, so arg is either the bare name or "name=value".
    const std::string& arg = args[i];
    if (arg == name) {
        // A bare option at the end of the arguments has no value; i stays where it is.
        if (i + 1 >= args.size())
            return std::nullopt;
        return args[++i];
    }
    // Skips the name and the '=': "--tool=ks" yields "ks", and "--tool=" yields an empty string.
    return arg.substr(name.size() + 1);
}

// The --format value's text format, if it names one.
std::optional<common::TextFormat> formatNamed(const std::optional<std::string>& value)
{
    // An empty optional compares unequal to both strings, so a missing value also yields nothing.
    if (value == "tsv")
        return common::TextFormat::Tsv;
    if (value == "csv")
        return common::TextFormat::Csv;
    return std::nullopt;
}

bool isOption(const std::string& arg, std::string_view name)
{
    // The '=' test keeps "--toolbox" from matching "--tool".
    return arg == name || (arg.size() > name.size() && arg.compare(0, name.size(), name) == 0
                           && arg[name.size()] == '=');
}

int runCompute(const std::vector<std::string>& args, const common::NumberFormat& numbers, std::ostream& out,
               std::ostream& err)
{
    std::optional<std::string> file;
    std::optional<std::string> tool;
    common::TextFormat format = common::TextFormat::Tsv;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (isOption(arg, "--tool")) {
            const auto value = optionValue(args, i, "--tool");
            // A missing value and an unknown tool name end in the same usage error.
            tool = value ? toolNamed(*value) : std::nullopt;
            if (!tool)
                return usageError(err, "--tool takes ks3, ks or ks2");
        } else if (isOption(arg, "--format")) {
            const auto chosen = formatNamed(optionValue(args, i, "--format"));
            if (!chosen)
                return usageError(err, "--format takes tsv or csv");
            format = *chosen;
        } else if (arg.size() > 1 && arg[0] == '-') {
            return usageError(err, "unknown option " + arg);
        } else if (file) {
            return usageError(err, "compute takes one file");
        } else {
            file = arg;
        }
    }
    if (!file)
        return usageError(err, "compute needs a file");
    // An explicit --tool takes precedence over the file's extension.
    if (!tool)
        tool = toolOfFile(*file);
    if (!tool)
        return usageError(err, "cannot tell the tool from the file name; use --tool");

    // Stays 2 only if withKey does not call back; the key here has already been recognised by
    // toolNamed or toolOfFile.
    int code = 2;
    tools::AllTools::withKey(*tool, [&]<class D>(std::type_identity<D>) {
        code = compute<D>(*file, format, numbers, out, err);
    });
    return code;
}

// A list of names as typed: separated by commas (half- or full-width) or 、.
std::vector<std::string> nameList(const std::string& text)
{
    std::vector<std::string> names;
    std::string name;
    // Trims only ASCII spaces and drops entries that are empty or blank, so "甲, ,乙" gives two
    // names.
    const auto flush = [&] {
        const std::size_t first = name.find_first_not_of(' ');
        if (first != std::string::npos)
            names.push_back(name.substr(first, name.find_last_not_of(' ') - first + 1));
        name.clear();
    };
    for (std::size_t i = 0; i < text.size();) {
        bool separator = false;
        // Compares bytes, so the multi-byte "，" and "、" match as whole UTF-8 sequences; any other
        // byte, including the parts of a multi-byte character, is copied one at a time into the
        // name.
        for (const std::string_view sep : {std::string_view(","), std::string_view("，"), std::string_view("、")})
            if (text.compare(i, sep.size(), sep) == 0) {
                flush();
                i += sep.size();
                separator = true;
                break;
            }
        if (!separator)
            name += text[i++];
    }
    flush();
    return names;
}

int runCount(const std::vector<std::string>& args, const common::NumberFormat& numbers, std::ostream& out,
             std::ostream& err)
{
    CountRequest request;
    std::optional<std::string> table;
    std::optional<std::string> tool;
    std::optional<std::string> output;
    // Tracks whether the option was given, separately from the list, because "--in-group ," leaves
    // the list empty yet still counts as given.
    bool inGroupGiven = false;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (isOption(arg, "--tool")) {
            const auto value = optionValue(args, i, "--tool");
            tool = value ? toolNamed(*value) : std::nullopt;
            if (!tool)
                return usageError(err, "--tool takes ks3, ks or ks2");
        } else if (isOption(arg, "--pairs")) {
            const auto value = optionValue(args, i, "--pairs");
            // A missing value compares unequal to both words and so becomes a usage error.
            if (value == "adjacent")
                request.options.pairing = rhymetable::Pairing::Adjacent;
            else if (value == "all")
                request.options.pairing = rhymetable::Pairing::All;
            else
                return usageError(err, "--pairs takes adjacent or all");
        } else if (isOption(arg, "--in-group")) {
            const auto value = optionValue(args, i, "--in-group");
            if (!value)
                return usageError(err, "--in-group takes a list of rhymes");
            request.options.inGroup = nameList(*value);
            inGroupGiven = true;
        } else if (isOption(arg, "--order")) {
            const auto value = optionValue(args, i, "--order");
            if (!value)
                return usageError(err, "--order takes a list of categories");
            request.options.order = nameList(*value);
        } else if (isOption(arg, "--format")) {
            const auto chosen = formatNamed(optionValue(args, i, "--format"));
            if (!chosen)
                return usageError(err, "--format takes tsv or csv");
            request.format = *chosen;
        } else if (arg == "--report") {
            request.report = true;
        } else if (isOption(arg, "-o") || isOption(arg, "--output")) {
            // Passes the spelling that was matched so the right prefix is stripped: "-o=out.ks"
            // gives "out.ks", and "--output out.ks" takes the next argument. An empty value such
            // as "-o=" is refused.
            output = optionValue(args, i, arg.starts_with("--") ? "--output" : "-o");
            if (!output || output->empty())
                return usageError(err, "-o takes the data file to write");
        } else if (arg.size() > 1 && arg[0] == '-') {
            return usageError(err, "unknown option " + arg);
        } else if (table) {
            return usageError(err, "count takes one table");
        } else {
            table = arg;
        }
    }
    if (!table)
        return usageError(err, "count needs a table of rhyme words");
    if (!tool)
        return usageError(err, "count needs --tool ks3, ks or ks2");
    if (!output)
        return usageError(err, "count needs -o FILE, the data file to write");
    // The ks tool needs its in-group rhymes named; every other tool refuses the option.
    if (*tool == "ks" && request.options.inGroup.empty())
        return usageError(err, "count --tool ks needs --in-group with the in-group rhymes");
    if (*tool != "ks" && inGroupGiven)
        return usageError(err, "--in-group is for --tool ks only");
    request.table = *table;
    request.output = *output;

    int code = 2;
    tools::AllTools::withKey(*tool, [&]<class D>(std::type_identity<D>) {
        code = countTable<D>(request, numbers, out, err);
    });
    return code;
}

int runTtest(const std::vector<std::string>& args, const common::NumberFormat& numbers, std::ostream& out,
             std::ostream& err)
{
    if (args.size() != 4)
        return usageError(err, "ttest takes a file and two rhyme numbers");
    if (!parseIndex(args[2]) || !parseIndex(args[3]))
        return usageError(err, "the rhyme numbers must be integers");
    return ttestKs(args[1], *parseIndex(args[2]), *parseIndex(args[3]), numbers, out, err);
}

} // namespace

int run(int argc, char** argv, const common::NumberFormat& numbers, std::ostream& out, std::ostream& err)
{
    // argv[0] is skipped, so args[0] is the command name.
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i)
        args.emplace_back(argv[i]);
    if (args.empty())
        return usageError(err, "missing command");
    const std::string& command = args[0];
    // Help goes to out with code 0; every other usage problem goes to err with code 2.
    if (command == "--help" || command == "-h" || command == "help") {
        out << kUsage;
        return 0;
    }
    if (command == "compute")
        return runCompute(args, numbers, out, err);
    if (command == "ttest")
        return runTtest(args, numbers, out, err);
    if (command == "count")
        return runCount(args, numbers, out, err);
    return usageError(err, "unknown command " + command);
}

} // namespace cli
