#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace Engine {

/// Decodes an Ogg Vorbis file to `frames` interleaved frames; throws when it is damaged or of another shape.
///
/// Lossy coding smears both ends of a file, which would click in a loop. So a loop's file runs on past `frames` into
/// a repeat of its beginning, and the surplus is cross-faded over the start here.
std::vector<std::int16_t> DecodeVorbis(std::string_view file, int channels, int frames);

}
