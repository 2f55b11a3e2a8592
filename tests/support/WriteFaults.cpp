/*
 * Wraps write() so a test can let a set number of bytes through and then fail. While gError is 0,
 * every call goes straight to the real write(). Once failWritesAfter arms it, each call is cut to
 * the bytes left in gBudget, and after that calls return -1 with errno set to gError until
 * clearWriteFailure.
 */
#include "support/WriteFaults.h"

#include <algorithm>
#include <cerrno>

#include <sys/types.h>

extern "C" ssize_t __real_write(int fd, const void* data, std::size_t size);

namespace {

std::size_t gBudget = 0;
int gError = 0; // 0: write() is left alone

} // namespace

extern "C" ssize_t __wrap_write(int fd, const void* data, std::size_t size)
{
    if (gError == 0)
        return __real_write(fd, data, size);
    // Zero-length writes still reach the real write() after the budget is spent.
    if (gBudget == 0 && size > 0) {
        errno = gError;
        return -1;
    }
    // With a budget of 5, a write of 8 writes at most 5 and spends the budget, so the next write
    // fails.
    const ssize_t written = __real_write(fd, data, std::min(size, gBudget));
    if (written > 0)
        gBudget -= static_cast<std::size_t>(written);
    return written;
}

namespace testsupport {

void failWritesAfter(std::size_t bytes, int error)
{
    gBudget = bytes;
    gError = error;
}

void clearWriteFailure()
{
    gBudget = 0;
    gError = 0;
}

} // namespace testsupport
