#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

/// Some whole rows of one level of a texture, `channels` bytes a texel, the lowest row first.
struct TexelRows {
    Int2 size{0};  ///< Of the whole level.
    int channels = 4;
    int first = 0;
    std::span<const std::uint8_t> bytes;

    int count() const { return static_cast<int>(bytes.size()) / (size.x * channels); }
};

/// The rows of the next smaller mipmap level that `rows` alone decide: each texel is the mean of the two by two below
/// it, and an odd last row or column is left out. `rows` must start at an even row and end at one, or at the top, so
/// that a picture made band by band comes out as if it were made whole. The result lives in `storage`.
TexelRows HalveRows(const TexelRows& rows, std::vector<std::uint8_t>& storage);

}
