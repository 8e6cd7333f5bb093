#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace Engine {

/// The signed distance field of a coverage picture, `spread` pixels larger on every side: 128 on the outline, 255
/// `spread` pixels or more inside, 0 as far outside. A partly covered pixel places the outline within itself, so the
/// field is finer than the pixels. Rows are `width` apart, top first, in and out.
std::vector<std::uint8_t> DistanceField(std::span<const std::uint8_t> coverage, int width, int height, int spread);

}
