#pragma once
// Child processes, and what a folder holds, for the fault tests.
//
// We run as root, and root walks through every permission: a test of a folder
// without write access would prove nothing. Such attempts run in a forked child that
// first becomes the unprivileged user 65534. A child also gets its own mount
// namespace for the full-disk test. The child reports back through a pipe: "" for
// all well, "SKIP: <why>" when the system refuses the setup, anything else is what
// went wrong. Inside the child no gtest macro runs; the parent turns the report into
// the test's verdict.
#include "support/Bytes.h"
#include "support/TempFolder.h"

#include <cerrno>
#include <cstring>
#include <functional>
#include <set>
#include <string>

#include <grp.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace robustness {

inline constexpr uid_t kNobody = 65534;

using testsupport::folderEntries;
using testsupport::readBytes;
using testsupport::TempFolder;
using testsupport::writeBytes;

inline std::string describe(const std::set<std::string>& names)
{
    std::string text;
    for (const auto& name : names)
        text += (text.empty() ? "" : ", ") + name;
    return "{" + text + "}";
}

inline mode_t fileMode(const std::string& path)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return 0;
    return st.st_mode & 07777;
}

// Runs `body` in a forked child and returns its report (see above). A child that
// dies or says nothing reports that instead.
inline std::string runInChild(const std::function<std::string()>& body)
{
    int fds[2];
    if (::pipe(fds) != 0)
        return std::string("pipe: ") + std::strerror(errno);
    const pid_t pid = ::fork();
    if (pid < 0)
        return std::string("fork: ") + std::strerror(errno);
    if (pid == 0) {
        ::close(fds[0]);
        std::string report;
        try {
            report = body();
        } catch (const std::exception& e) {
            report = std::string("child threw: ") + e.what();
        }
        report += '\n'; // so that an empty report still arrives
        const char* p = report.data();
        std::size_t left = report.size();
        while (left > 0) {
            const ssize_t n = ::write(fds[1], p, left);
            if (n <= 0)
                break;
            p += n;
            left -= static_cast<std::size_t>(n);
        }
        ::_exit(0);
    }
    ::close(fds[1]);
    std::string report;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        report.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fds[0]);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFSIGNALED(status))
        return "child killed by signal " + std::to_string(WTERMSIG(status)) + "; report: " + report;
    if (report.empty() || report.back() != '\n')
        return "child ended without a report: " + report;
    report.pop_back();
    return report;
}

// In the child: become user and group 65534 with no supplementary groups. Returns
// "" or a SKIP report.
inline std::string becomeNobody()
{
    if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)
        return std::string("SKIP: cannot drop to uid 65534: ") + std::strerror(errno);
    if (::geteuid() != kNobody)
        return "SKIP: still privileged after setuid";
    return {};
}

inline bool isSkip(const std::string& report)
{
    return report.rfind("SKIP: ", 0) == 0;
}

} // namespace robustness

// The parent's verdict on a child's report.
#define KES_CHILD_VERDICT(report)                                   \
    do {                                                            \
        const std::string kesReport = (report);                     \
        if (::robustness::isSkip(kesReport))                        \
            GTEST_SKIP() << kesReport.substr(6);                    \
        EXPECT_EQ(kesReport, "") << "reported by the child process"; \
    } while (0)
