/*
 * Makes a uniquely named folder that lasts as long as its object, which cannot be copied because
 * two owners would delete the same folder.
 */
#pragma once

#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace Pelmo::Tests {

/// A new, empty folder that is removed with all it holds.
class TempFolder {
public:
    TempFolder() {
        // mkdtemp writes the final name over the X's in place, so the string must be writable and
        // holds the path afterwards.
        std::string pattern = (std::filesystem::temp_directory_path() / "pelmo-test-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
        _path = pattern;
    }
    ~TempFolder() {
        // With an error code remove_all reports a failed removal there instead of throwing out of
        // a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return _path; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return _path / name; }

private:
    std::filesystem::path _path;
};

}
