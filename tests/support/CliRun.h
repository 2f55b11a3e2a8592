#pragma once
// Running the batch command in-process, as a shell would call it.
#include "cli/Commands.h"

#include <sstream>
#include <string>
#include <vector>

namespace testsupport {

struct CliOutcome {
    int code;
    std::string out;
    std::string err;
};

// kestrun-cli with these arguments, in the default number format.
inline CliOutcome runCli(std::vector<std::string> args)
{
    args.insert(args.begin(), "kestrun-cli");
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    std::ostringstream out;
    std::ostringstream err;
    const int code = cli::run(static_cast<int>(args.size()), argv.data(), {}, out, err);
    return {code, out.str(), err.str()};
}

} // namespace testsupport
