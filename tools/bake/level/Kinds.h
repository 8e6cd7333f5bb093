#pragma once

#include <optional>
#include <string_view>

#include "bake/Baker.h"

namespace Bake {

/// The element configuration of that name, whatever its type; null when there is none.
const AssetDraft* FindKind(Baker& baker, std::string_view name);

/// Whether there is a kind of that name, and its configuration is of that type.
bool IsKindOfType(Baker& baker, std::string_view name, std::string_view type);

/// Adds an element configuration to a level's bundle. As in a source file, it may name its templates and render layers
/// plainly.
void AddKind(Baker& baker, const SourceFile& level, const std::string& name, Json data);

/// The id of the render layer of that name.
std::optional<int> FindRenderLayer(Baker& baker, std::string_view name);

}
