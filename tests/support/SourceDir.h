#pragma once

#include <filesystem>

namespace Pelmo::Tests {

/// The root of the repository that this program was built from.
std::filesystem::path SourceDir();

}
