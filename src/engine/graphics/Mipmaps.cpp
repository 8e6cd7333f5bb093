#include "engine/graphics/Mipmaps.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Engine {
namespace {

/// One row of the smaller level from the two below it, where every texel has a right neighbour. With the channels
/// known, the compiler works on many texels at once: a byte at a time, this was the costliest part of sending an atlas.
template <std::size_t kChannels>
void HalveRow(const std::uint8_t* lower, const std::uint8_t* upper, std::size_t texels, std::uint8_t* target) {
    for (std::size_t x = 0; x < texels; ++x) {
        const std::size_t left = 2 * x * kChannels;
        for (std::size_t c = 0; c < kChannels; ++c) {
            const int sum =
                lower[left + c] + lower[left + kChannels + c] + upper[left + c] + upper[left + kChannels + c];
            target[x * kChannels + c] = static_cast<std::uint8_t>((sum + 2) / 4);
        }
    }
}

/// The same for any row, also one of a single texel, which is its own neighbour.
void HalveAnyRow(const std::uint8_t* lower, const std::uint8_t* upper, int width, std::size_t channels,
                 std::uint8_t* target) {
    for (int x = 0; x < std::max(width / 2, 1); ++x) {
        const std::size_t left = static_cast<std::size_t>(2 * x) * channels;
        const std::size_t right = 2 * x + 1 < width ? left + channels : left;
        for (std::size_t c = 0; c < channels; ++c) {
            const int sum = lower[left + c] + lower[right + c] + upper[left + c] + upper[right + c];
            *target++ = static_cast<std::uint8_t>((sum + 2) / 4);
        }
    }
}

}

TexelRows HalveRows(const TexelRows& rows, std::vector<std::uint8_t>& storage) {
    const int end = rows.first + rows.count();
    if (rows.first % 2 != 0 || (end % 2 != 0 && end != rows.size.y)) {
        throw Error("rows {} to {} cannot be halved alone", rows.first, end);
    }
    const Int2 size = glm::max(rows.size / 2, 1);
    const int first = rows.first / 2;
    const int last = end == rows.size.y ? size.y : end / 2;
    const auto channels = static_cast<std::size_t>(rows.channels);
    const auto stride = static_cast<std::size_t>(rows.size.x) * channels;
    const auto texels = static_cast<std::size_t>(size.x);
    storage.resize(texels * channels * static_cast<std::size_t>(last - first));

    for (int y = first; y < last; ++y) {
        const std::uint8_t* lower = &rows.bytes[static_cast<std::size_t>(2 * y - rows.first) * stride];
        const std::uint8_t* upper = 2 * y + 1 < rows.size.y ? lower + stride : lower;
        std::uint8_t* target = &storage[static_cast<std::size_t>(y - first) * texels * channels];
        const bool paired = rows.size.x > 1;
        if (paired && channels == 1) {
            HalveRow<1>(lower, upper, texels, target);
        } else if (paired && channels == 2) {
            HalveRow<2>(lower, upper, texels, target);
        } else if (paired && channels == 4) {
            HalveRow<4>(lower, upper, texels, target);
        } else {
            HalveAnyRow(lower, upper, rows.size.x, channels, target);
        }
    }
    return {size, rows.channels, first, storage};
}

}
