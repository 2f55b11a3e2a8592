/*
 * Raises arithmetic faults as a Failure, with each helper passing its message through one shared
 * thrower.
 */
#include "common/Extended.h"

#include "common/Failure.h"

namespace common::detail {

void failArithmetic(const char* message)
{
    throw Failure(message);
}

void failInvalid()
{
    failArithmetic(kInvalidOp);
}

void failDivByZero()
{
    failArithmetic(kDivByZero);
}

void failOverflow()
{
    failArithmetic(kOverflow);
}

} // namespace common::detail
