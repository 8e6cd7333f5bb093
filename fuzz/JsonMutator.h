#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Pelmo::Fuzz {

/// The document with one value changed, dropped or repeated, also inside a text that is itself a document. None when
/// the text is no JSON.
std::optional<std::string> MutateJson(std::string_view text, unsigned seed);

}
