/*
 * Reads a gradient from an object, a single colour or a list, and blends the two colours next to
 * the place that a time falls on.
 */
#include "engine/core/Gradient.h"

#include <algorithm>

#include "engine/data/Codec.h"

namespace Engine {

void Gradient::Read(const Reader& reader) {
    if (reader.IsObject()) {
        ReadFields(*this, reader);
    } else {
        colors = reader.IsString() ? std::vector{reader.As<Color>()} : reader.As<std::vector<Color>>();
    }
}

Color Gradient::Evaluate(float time) const {
    if (colors.empty()) return {1.0f, 1.0f, 1.0f, 1.0f};
    const std::size_t last = colors.size() - 1;
    // Three colours span places 0 to 2, so time 0.25 lands at 0.5, halfway between the first two.
    const float place = Clamp01(time) * static_cast<float>(last);
    const auto index = static_cast<std::size_t>(ToInt(place));
    return Lerp(colors[index], colors[std::min(index + 1, last)], place - static_cast<float>(index));
}

}
