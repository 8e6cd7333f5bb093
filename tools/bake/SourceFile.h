#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/data/Json.h"

namespace Bake {

using Engine::Json;

/// A file under the content folder.
struct SourceFile {
    /// Every file under the folder that is not hidden, in path order.
    static std::vector<SourceFile> Scan(const std::filesystem::path& contentFolder);

    std::string Read() const;
    /// Comments are allowed. Throws with the line and column of a mistake, and on a key given twice.
    Json ReadJson() const;

    std::string path;    ///< Relative to the content folder: "common/art/Leaf.svg".
    std::string name;    ///< The file's name up to its first full stop: "Leaf".
    std::string bundle;  ///< "builtin", "common", "theme-<folder>", "level-<name>"; empty for other folders.
    std::filesystem::path fullPath;
};

}
