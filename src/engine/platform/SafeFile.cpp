#include "engine/platform/SafeFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <thread>
#include <utility>

#include <fmt/format.h>

namespace Engine {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kFileMode = 0666;
constexpr size_t kReadChunk = 16384;
constexpr int kLockAttempts = 500;
constexpr std::chrono::milliseconds kLockRetryDelay{1};

[[noreturn]] void Fail(std::string_view step, const fs::path& path, int error = errno) {
    throw FileError(fmt::format("cannot {} {}: {}", step, path.string(), std::generic_category().message(error)));
}

/// A file descriptor that closes itself.
class OpenFile {
public:
    OpenFile(const fs::path& path, int flags) : _descriptor(open(path.c_str(), flags | O_CLOEXEC, kFileMode)) {}
    ~OpenFile() {
        if (IsOpen()) close(_descriptor);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    bool IsOpen() const { return _descriptor >= 0; }
    int descriptor() const { return _descriptor; }
    int Release() { return std::exchange(_descriptor, -1); }

private:
    int _descriptor;
};

void WriteWhole(const fs::path& path, std::string_view text, bool sync) {
    const OpenFile file(path, O_WRONLY | O_CREAT | O_TRUNC);
    if (!file.IsOpen()) Fail("open", path);
    while (!text.empty()) {
        const ssize_t written = write(file.descriptor(), text.data(), text.size());
        if (written < 0 && errno != EINTR) Fail("write", path);
        if (written > 0) text.remove_prefix(static_cast<size_t>(written));
    }
    if (sync && fsync(file.descriptor()) != 0) Fail("sync", path);
}

/// Gives the file a second name rather than moving it, so there is no moment without a file at `path`.
void KeepPrevious(const fs::path& path, const fs::path& previous) {
    std::error_code error;
    if (!fs::is_regular_file(path, error)) return;
    fs::remove(previous, error);
    fs::create_hard_link(path, previous, error);
    if (error) fs::copy_file(path, previous, error);  // Not every file system has hard links.
    if (error) Fail("keep", previous, error.value());
}

}

std::optional<std::string> ReadFileIfPresent(const fs::path& path) {
    const OpenFile file(path, O_RDONLY | O_NONBLOCK);  // Opening a pipe would otherwise wait for a writer.
    if (!file.IsOpen() && errno == ENOENT) return std::nullopt;
    struct stat status {};
    if (!file.IsOpen() || fstat(file.descriptor(), &status) != 0) Fail("open", path);
    if (!S_ISREG(status.st_mode)) throw FileError(fmt::format("cannot read {}: not a regular file", path.string()));

    std::string text;
    text.reserve(static_cast<size_t>(status.st_size));
    std::array<char, kReadChunk> chunk{};
    while (const ssize_t count = read(file.descriptor(), chunk.data(), chunk.size())) {
        if (count < 0 && errno != EINTR) Fail("read", path);
        if (count > 0) text.append(chunk.data(), static_cast<size_t>(count));
    }
    return text;
}

void ReplaceFile(const fs::path& path, std::string_view text, const ReplaceOptions& options) {
    const fs::path draft = path.string() + ".new";
    try {
        WriteWhole(draft, text, options.sync);
        if (!options.previous.empty()) KeepPrevious(path, options.previous);
        if (rename(draft.c_str(), path.c_str()) != 0) Fail("rename", draft);
    } catch (const FileError&) {
        unlink(draft.c_str());
        throw;
    }
    if (!options.sync) return;
    // Makes the rename itself last. Some file systems cannot sync a folder; the file is whole either way.
    const OpenFile folder(path.parent_path(), O_RDONLY | O_DIRECTORY);
    if (folder.IsOpen()) fsync(folder.descriptor());
}

fs::path SetFileAside(const fs::path& path) {
    for (int number = 1;; ++number) {
        fs::path aside = fmt::format("{}.unreadable-{}", path.string(), number);
        std::error_code error;
        if (fs::exists(fs::symlink_status(aside, error))) continue;
        if (rename(path.c_str(), aside.c_str()) != 0) Fail("set aside", path);
        return aside;
    }
}

std::string ToFileName(std::string_view name) {
    std::string result;
    for (const char c : name) {
        const bool plain =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
        result += plain ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return result.empty() ? "%" : result;
}

FolderLock::FolderLock(const fs::path& folder) {
    OpenFile file(folder, O_RDONLY | O_DIRECTORY);
    if (!file.IsOpen()) Fail("open", folder);
    // Any refusal but "taken" means the file system has no locks, and going on without one beats never saving.
    for (int attempt = 1; flock(file.descriptor(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK; ++attempt) {
        if (attempt == kLockAttempts) Fail("lock", folder);
        std::this_thread::sleep_for(kLockRetryDelay);
    }
    _descriptor = file.Release();
}

FolderLock::~FolderLock() {
    // Closing alone would leave the lock with any process that was forked meanwhile.
    flock(_descriptor, LOCK_UN);
    close(_descriptor);
}

}
