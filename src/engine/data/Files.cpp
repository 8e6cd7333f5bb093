/*
 * Reads and replaces whole files, and joins names from content to a folder without letting them
 * leave it.
 */
#include "engine/data/Files.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/platform/SafeFile.h"

namespace Engine {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
    std::optional<std::string> bytes = ReadFileIfPresent(path);
    if (!bytes) throw Error("There is no file {}", path.string());
    return std::move(*bytes);
}

void WriteFile(const fs::path& path, std::string_view bytes) {
    // A bare file name has no parent, and there is then no folder to make.
    if (path.has_parent_path()) fs::create_directories(path.parent_path());
    ReplaceFile(path, bytes, {.sync = false});
}

fs::path PathInside(const fs::path& folder, std::string_view name) {
    const fs::path relative(name);
    // Whole parts are compared: "a..b" passes, while "a/../b" is refused although it stays inside.
    const bool climbs = std::ranges::any_of(relative, [](const fs::path& part) { return part == ".."; });
    // Joining a rooted name would discard the folder.
    if (name.empty() || name.find('\0') != std::string_view::npos || relative.has_root_path() || climbs)
        throw Error("\"{}\" is not a name inside {}", name, folder.string());
    return folder / relative;
}

}
