/*
 * Scrambles a 64-bit counter into floats and integers, and keeps one generator per World as a
 * system.
 */
#include "engine/core/Random.h"

#include <cmath>

#include "engine/scene/World.h"

namespace Engine {
namespace {

struct SharedRandom final : System {
    RandomGenerator generator;
};

}

RandomGenerator& Random::Shared() {
    return World::Get<SharedRandom>().generator;
}

float RandomGenerator::Value() {
    constexpr int kBits = 24;  // All that a float holds exactly.
    // Dividing by the largest 24-bit number makes both 0 and 1 possible.
    return static_cast<float>(Next() >> (64 - kBits)) / static_cast<float>((1 << kBits) - 1);
}

float RandomGenerator::Range(float min, float max) {
    return std::lerp(min, max, Value());
}

int RandomGenerator::Range(int min, int max) {
    // Drawn before the check, so that an empty range advances the stream too.
    const std::uint64_t bits = Next() >> 32;
    if (max <= min) return min;
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    // Scales 32 random bits to the span: for [2, 5), bits of 0x80000000 give 2 + 1 = 3.
    return static_cast<int>(min + static_cast<std::int64_t>((bits * span) >> 32));
}

std::uint64_t RandomGenerator::Next() {
    _state += 0x9E3779B97F4A7C15;
    std::uint64_t mixed = _state;
    mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EB;
    return mixed ^ (mixed >> 31);
}

}
