#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Engine {

/// A file operation that failed. The text names the step, the file and the system's reason.
class FileError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The whole file, or none when it does not exist. Throws FileError when it exists and cannot be read, so that an
/// unreadable file is never taken for a missing one.
std::optional<std::string> ReadFileIfPresent(const std::filesystem::path& path);

struct ReplaceOptions {
    bool sync = true;  ///< Waits for the disk. Worth leaving out only for a copy of what is kept elsewhere.
    std::filesystem::path previous;  ///< When set, the replaced file lives on under this name.
};

/// Replaces a file in one step: whenever the process dies or a step fails (FileError), `path` holds the old or the new
/// text, whole. Writers that may race for one file hold a FolderLock.
void ReplaceFile(const std::filesystem::path& path, std::string_view text, const ReplaceOptions& options = {});

/// Moves a file that could not be understood to a free name beside it, and answers that name. Throws FileError.
std::filesystem::path SetFileAside(const std::filesystem::path& path);

/// A file name that stands for `name` alone and cannot leave its folder, whatever `name` holds.
std::string ToFileName(std::string_view name);

/// Keeps other processes and threads that also lock it out of a folder. It gives up with FileError after a moment, so
/// that a stopped process cannot freeze this one.
class FolderLock {
public:
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int _descriptor;
};

}
