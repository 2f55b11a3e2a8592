#include "common/TextFile.h"

#include "common/Failure.h"
#include "common/Gb18030.h"
#include "common/TextDecoding.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace common {

namespace {

constexpr char kCtrlZ = 26;

[[noreturn]] void fail(int error, FileOp op)
{
    throw Failure(fileErrorMessage(error, op));
}

// Closes the descriptor it owns however the scope is left.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    int get() const { return fd_; }
    // Hands the descriptor over, for a close whose result matters.
    int release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

int openRetrying(const char* path, int flags, mode_t mode = 0)
{
    int fd;
    do
        fd = ::open(path, flags, mode);
    while (fd < 0 && errno == EINTR);
    return fd;
}

// --- writing ---------------------------------------------------------------

// Writes all of data, resuming after short writes and interrupted calls.
bool writeAll(int fd, const char* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// The temporary file a save writes into: removed, and its descriptor closed,
// unless the save got as far as renaming it over the target.
class TemporaryFile {
public:
    explicit TemporaryFile(std::string pathTemplate) : path_(std::move(pathTemplate))
    {
        fd_ = ::mkostemp(path_.data(), O_CLOEXEC);
        created_ = fd_ >= 0;
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile()
    {
        if (fd_ >= 0)
            ::close(fd_);
        if (created_ && !committed_)
            ::unlink(path_.c_str());
    }
    bool created() const { return created_; }
    int fd() const { return fd_; }
    const std::string& path() const { return path_; }
    // Closes the file, reporting close's own error (a late write-back failure).
    bool close()
    {
        const int fd = std::exchange(fd_, -1);
        return ::close(fd) == 0;
    }
    void commit() { committed_ = true; }

private:
    std::string path_;
    int fd_ = -1;
    bool created_ = false;
    bool committed_ = false;
};

// The process's file creation mask, read without changing it (umask() can only
// be read by setting it, which would race with other threads creating files).
mode_t currentUmask()
{
    if (std::FILE* f = std::fopen("/proc/self/status", "re")) {
        char line[256];
        unsigned mask = 0;
        bool found = false;
        while (!found && std::fgets(line, sizeof line, f))
            found = std::sscanf(line, "Umask: %o", &mask) == 1;
        std::fclose(f);
        if (found)
            return static_cast<mode_t>(mask);
    }
    return 022;
}

// The file a save really replaces: when the name is a symbolic link, the file at
// the end of its chain (which need not exist yet), so the link itself survives.
std::string resolveTarget(const std::string& path)
{
    std::string target = path;
    for (int hops = 0;; ++hops) {
        struct stat st;
        if (::lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return target;
        if (hops == 40)
            fail(ELOOP, FileOp::Write);
        std::string link(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
        const ssize_t n = ::readlink(target.c_str(), link.data(), link.size());
        if (n < 0)
            fail(errno, FileOp::Write);
        if (static_cast<std::size_t>(n) >= link.size())
            continue; // the link changed under us; read it again
        link.resize(static_cast<std::size_t>(n));
        if (link.empty() || link.front() == '/') {
            target = link;
        } else {
            // A relative link is relative to the folder holding the link.
            const auto slash = target.rfind('/');
            target = slash == std::string::npos ? link : target.substr(0, slash + 1) + link;
        }
    }
}

// Best effort: makes the rename itself durable. The file's data is already safe.
void syncFolder(const std::string& folder)
{
    const int fd = openRetrying(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

// --- LineReader ------------------------------------------------------------

LineReader::LineReader(std::string text, LineEnd lineEnd) : text_(std::move(text)), lineEnd_(lineEnd)
{
    const auto ctrlZ = text_.find(kCtrlZ);
    end_ = ctrlZ == std::string::npos ? text_.size() : ctrlZ;
    hasCr_ = lineEnd_ == LineEnd::LF && std::memchr(text_.data(), '\r', end_) != nullptr;
}

std::string LineReader::next()
{
    return std::string(nextView());
}

std::string_view LineReader::nextView()
{
    pastEnd_ = pos_ >= end_;
    if (pastEnd_)
        return {};
    ++lines_;
    const char* data = text_.data();
    const char terminator = lineEnd_ == LineEnd::LF ? '\n' : '\r';
    const void* found = std::memchr(data + pos_, terminator, end_ - pos_);
    const std::size_t stop = found ? static_cast<std::size_t>(static_cast<const char*>(found) - data) : end_;
    const std::size_t start = pos_;
    pos_ = found ? stop + 1 : end_;

    if (lineEnd_ == LineEnd::CR) {
        if (found && pos_ < end_ && data[pos_] == '\n')
            ++pos_;
        return std::string_view(data + start, stop - start);
    }
    // LF lines: a CR anywhere in the line is dropped, not only the one before LF.
    if (!hasCr_ || !std::memchr(data + start, '\r', stop - start))
        return std::string_view(data + start, stop - start);
    stripped_.clear();
    for (std::size_t i = start; i < stop; ++i)
        if (data[i] != '\r')
            stripped_ += data[i];
    return stripped_;
}

// --- reading ---------------------------------------------------------------

LineReader readTextFile(const std::string& path, LineEnd lineEnd)
{
    if (path.empty())
        fail(ENOENT, FileOp::Read);
    FileDescriptor file(openRetrying(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.get() < 0)
        fail(errno, FileOp::Read);

    struct stat st;
    if (::fstat(file.get(), &st) != 0)
        fail(errno, FileOp::Read);
    // open() succeeds on a folder; only read() would fail. Said plainly here.
    if (S_ISDIR(st.st_mode))
        fail(EISDIR, FileOp::Read);

    // The size is a hint only: the file may change while it is read, and some
    // files report no size at all. Reading goes on until end of file.
    std::string bytes;
    std::size_t used = 0;
    bytes.resize(st.st_size > 0 ? static_cast<std::size_t>(st.st_size) + 1 : 65536);
    for (;;) {
        if (used == bytes.size())
            bytes.resize(bytes.size() * 2);
        const ssize_t n = ::read(file.get(), bytes.data() + used, bytes.size() - used);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            fail(errno, FileOp::Read);
        }
        if (n == 0)
            break;
        used += static_cast<std::size_t>(n);
    }
    bytes.resize(used);
    return decodeLines(std::move(bytes), lineEnd);
}

LineReader decodeLines(std::string bytes, LineEnd lineEnd)
{
    return LineReader(decodeFileText(std::move(bytes)), lineEnd);
}

// --- writing ---------------------------------------------------------------

void writeTextFile(const std::string& path, const std::vector<std::string>& lines)
{
    if (path.empty())
        fail(EINVAL, FileOp::Write);

    const std::string target = resolveTarget(path);
    const auto slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : target.substr(0, slash == 0 ? 1 : slash);
    const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);

    mode_t mode = 0666 & ~currentUmask();
    struct stat st;
    bool exists = false;
    if (::stat(target.c_str(), &st) == 0) {
        // Never replace a folder (or a device) by a file, whatever rename allows.
        if (S_ISDIR(st.st_mode))
            fail(EISDIR, FileOp::Write);
        if (!S_ISREG(st.st_mode))
            fail(EACCES, FileOp::Write);
        // The rename needs only the folder's permission; a file its owner made
        // read-only must still refuse to be overwritten.
        if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
            fail(errno, FileOp::Write);
        exists = true;
        mode = st.st_mode & 07777;
    } else if (errno != ENOENT) {
        fail(errno, FileOp::Write);
    }
    if (name.empty())
        fail(EINVAL, FileOp::Write);

    // Joined first and converted once: CR and LF are the same bytes in both
    // encodings, and a malformed byte is replaced the same way either way.
    std::size_t total = 0;
    for (const auto& line : lines)
        total += line.size() + 2;
    std::string text;
    text.reserve(total);
    for (const auto& line : lines) {
        text += line;
        text += "\r\n";
    }
    const std::string bytes = utf8ToGb18030(text);

    // In the target's own folder, so the final rename cannot cross file systems.
    // The name is shortened so that a long target name still leaves room.
    std::string pathTemplate = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
    pathTemplate += '.';
    pathTemplate += name.substr(0, 200);
    pathTemplate += ".XXXXXX";
    TemporaryFile temp(std::move(pathTemplate));
    if (!temp.created())
        fail(errno, FileOp::Write);

    if (exists) {
        // Keep the owner where allowed (when saving as root or as the owner).
        if (::fchown(temp.fd(), st.st_uid, st.st_gid) != 0) {
            // Not allowed for someone else's file; the save still goes ahead.
        }
    }
    if (::fchmod(temp.fd(), mode) != 0)
        fail(errno, FileOp::Write);
    if (!writeAll(temp.fd(), bytes.data(), bytes.size()))
        fail(errno, FileOp::Write);
    if (::fsync(temp.fd()) != 0)
        fail(errno, FileOp::Write);
    if (!temp.close())
        fail(errno, FileOp::Write);
    if (::rename(temp.path().c_str(), target.c_str()) != 0)
        fail(errno, FileOp::Write);
    temp.commit();
    syncFolder(folder);
}

std::string fileErrorMessage(int error, FileOp op)
{
    switch (error) {
    case ENOENT:
        // Writing creates the file, so a missing name means a missing folder.
        return op == FileOp::Read ? "File not found" : "Invalid filename";
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS:
        return "File access denied";
    case ENAMETOOLONG:
    case EINVAL:
    case EILSEQ:
    case ENOTDIR:
        return "Invalid filename";
    case ENOSPC:
    case EDQUOT:
        return "Disk full";
    default:
        return "I/O error " + std::to_string(error);
    }
}


} // namespace common
