/*
 * Reads a curve from a number, a list of keys or an object, and evaluates it by finding the two
 * keys around a time and joining them with a line or a cubic.
 */
#include "engine/core/Curve.h"

#include <algorithm>

#include "engine/data/Codec.h"

namespace Engine {
namespace {

/// The harmonic mean of the slopes on both sides, which keeps a cubic through the keys from overshooting.
float SlopeAt(const std::vector<Vec2>& keys, std::size_t index) {
    if (index == 0 || index + 1 == keys.size()) return 0.0f;
    const Vec2 before = keys[index] - keys[index - 1];
    const Vec2 after = keys[index + 1] - keys[index];
    // A peak, a dip, a level stretch or two keys at one time gives a flat tangent, which also
    // keeps the divisions below from meeting zero.
    if (before.y * after.y <= 0.0f || before.x <= 0.0f || after.x <= 0.0f) return 0.0f;
    // Slopes of 1 and 3 give 1.5, nearer the gentler one.
    return 2.0f / (before.x / before.y + after.x / after.y);
}

}

void Curve::Read(const Reader& reader) {
    *this = {};
    if (reader.IsNumber()) {
        *this = Constant(reader.AsFloat());
    } else if (reader.IsArray()) {
        ReadValue(keys, reader);
    } else {
        ReadFields(*this, reader);
    }
    if (!std::ranges::is_sorted(keys, {}, [](Vec2 key) { return key.x; })) reader.Fail("expected keys in rising time");
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0.0f;
    // The key found is strictly later than `time` and the one before it is not, so the span
    // divided by below is above zero even where keys share a time.
    const auto next = std::ranges::find_if(keys, [time](Vec2 key) { return time < key.x; });
    if (next == keys.begin()) return keys.front().y;
    if (next == keys.end()) return keys.back().y;

    const auto index = static_cast<std::size_t>(next - keys.begin());
    const Vec2 from = keys[index - 1];
    const Vec2 span = *next - from;
    const float t = (time - from.x) / span.x;
    if (!smooth) return from.y + span.y * t;
    const float rest = 1.0f - t;
    const float bend = rest * SlopeAt(keys, index - 1) - t * SlopeAt(keys, index);
    // A Hermite cubic: an ease between the two values, plus a bend from the slopes that vanishes
    // at both keys.
    return from.y + span.y * t * t * (3.0f - 2.0f * t) + span.x * t * rest * bend;
}

}
