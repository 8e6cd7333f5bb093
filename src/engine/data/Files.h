#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Engine {

/// The whole file. Throws, naming it, when it cannot be read.
std::string ReadFile(const std::filesystem::path& path);

/// For what can be made again: it does not wait for the disk, but a reader never sees half a file. Makes missing
/// folders; throws on failure.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);

/// `folder / name` for a name that comes from content. Throws when the name is empty, absolute or holds "..".
std::filesystem::path PathInside(const std::filesystem::path& folder, std::string_view name);

}
