#include "cli/Commands.h"
#include "common/NumberFormat.h"

#include <iostream>

int main(int argc, char** argv)
{
    // Figures are written with the user's decimal separator, read once here; the
    // process-wide locale stays untouched.
    const common::NumberFormat numbers = common::NumberFormat::system();
    std::ios::sync_with_stdio(false);
    const int code = cli::run(argc, argv, numbers, std::cout, std::cerr);
    std::cout.flush();
    return code;
}
