#pragma once
// Makes the system's write() fail partway, to test what a save does when the disk
// gives out. The test programs are linked with -Wl,--wrap=write, so every write()
// of the suite's own code goes through WriteFaults.cpp; production code carries
// nothing of it.
#include <cstddef>

namespace testsupport {

// From now on write() writes at most `bytes` bytes in all, then fails with `error`,
// until clearWriteFailure().
void failWritesAfter(std::size_t bytes, int error);
void clearWriteFailure();

} // namespace testsupport
