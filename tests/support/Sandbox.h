#pragma once

#include <filesystem>

#include "support/TempFolder.h"

namespace Pelmo::Tests {

/// Where the test program and the programs that its tests start live, in place of the machine's user: a home, data,
/// settings, cache and runtime folders that are empty, a sound server that nobody serves, no display, SDL's drivers
/// that draw to memory and play to nothing, and a neutral language. Set before anything starts, so that no thread
/// reads the environment as it changes; removed at the end. A test that needs another display or driver sets it itself.
class Sandbox {
public:
    /// Names the sandbox's folder to the programs that its tests start.
    static constexpr const char* kVariable = "PELMO_TESTS_SANDBOX";
    /// The file in that folder that holds the process number of the test program that made it.
    static constexpr const char* kMakerFile = "made-by";

    Sandbox();

private:
    /// Whether the variable names the sandbox of a test program that started this one, with any programs between: the
    /// folder is there and was made by one of this program's forebears. One left in a shell names a folder that is
    /// gone, or that none of them made.
    static bool IsInherited();
    static void Set(const char* name, const std::filesystem::path& folder);

    TempFolder _folder;
};

}
