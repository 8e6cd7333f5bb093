/*
 * Shifts glm's Perlin noise into [0, 1], wrapping large coordinates while they are still doubles.
 */
#include "engine/core/Noise.h"

#include <algorithm>
#include <glm/gtc/noise.hpp>

#include "engine/core/Math.h"

namespace Engine {
namespace {

/// glm's noise repeats after this many units.
constexpr double kPeriod = 289.0;

// 290.5 becomes 1.5, while -3.5 passes unchanged.
float Wrapped(double coordinate) {
    return std::abs(coordinate) < kPeriod ? static_cast<float>(coordinate) : Repeat(coordinate, kPeriod);
}

}

float PerlinNoise(double x, double y) {
    return std::clamp(0.5f + 0.5f * glm::perlin(glm::vec2(Wrapped(x), Wrapped(y))), 0.0f, 1.0f);
}

}
