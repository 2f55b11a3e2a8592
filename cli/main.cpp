#include "cli/Commands.h"
#include "common/FloatToStr.h"

#include <iostream>

int main(int argc, char** argv)
{
    // Figures are written with the user's decimal separator, read once here; the
    // process-wide locale stays untouched.
    common::setDecimalSeparator(common::systemDecimalSeparator());
    std::ios::sync_with_stdio(false);
    const int code = cli::run(argc, argv, std::cout, std::cerr);
    std::cout.flush();
    return code;
}
