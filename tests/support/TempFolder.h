#pragma once
// A fresh folder for the files a test writes, and what a folder holds.
#include <cstdlib>
#include <filesystem>
#include <set>
#include <stdexcept>
#include <string>
#include <system_error>

#include <sys/stat.h>

namespace testsupport {

// A fresh folder under the system's temporary folder, removed with everything in it
// when the object goes. Its mode is 0755, so that a test's child process running as
// an unprivileged user can reach into it (and not write there).
class TempFolder {
public:
    TempFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "kestrun-test.XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            throw std::runtime_error("cannot make a folder from " + pattern);
        ::chmod(pattern.c_str(), 0755);
        path_ = pattern;
    }
    ~TempFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string path() const { return path_.string(); }
    // The path of `name` in the folder; `name` may go through subfolders.
    std::string file(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

// The names in a folder, so that a test can see what a save left behind.
inline std::set<std::string> folderEntries(const std::string& folder)
{
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

} // namespace testsupport
