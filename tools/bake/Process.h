#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Bake {

/// Runs a program found on the PATH, never through a shell, feeds it `input` and returns its standard output.
/// Throws, with the program's own complaint, when it cannot be started or fails. Safe on any thread.
std::string RunProgram(const std::vector<std::string>& arguments, std::string_view input = {});

/// A fresh folder for programs that only work on files, removed with all it holds when this goes.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return _path; }
    std::filesystem::path operator/(std::string_view name) const { return _path / name; }

private:
    std::filesystem::path _path;
};

}
