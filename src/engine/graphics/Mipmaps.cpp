#include "engine/graphics/Mipmaps.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Engine {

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
    storage.resize(static_cast<std::size_t>(size.x) * channels * static_cast<std::size_t>(last - first));

    std::uint8_t* target = storage.data();
    for (int y = first; y < last; ++y) {
        const std::uint8_t* lower = &rows.bytes[static_cast<std::size_t>(2 * y - rows.first) * stride];
        const std::uint8_t* upper = 2 * y + 1 < rows.size.y ? lower + stride : lower;
        for (int x = 0; x < size.x; ++x) {
            const std::size_t left = static_cast<std::size_t>(2 * x) * channels;
            const std::size_t right = 2 * x + 1 < rows.size.x ? left + channels : left;
            for (std::size_t c = 0; c < channels; ++c) {
                const int sum = lower[left + c] + lower[right + c] + upper[left + c] + upper[right + c];
                *target++ = static_cast<std::uint8_t>((sum + 2) / 4);
            }
        }
    }
    return {size, rows.channels, first, storage};
}

}
