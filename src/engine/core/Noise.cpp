#include "engine/core/Noise.h"

#include <algorithm>
#include <glm/gtc/noise.hpp>

namespace Engine {

float PerlinNoise(float x, float y) {
    return std::clamp(0.5f + 0.5f * glm::perlin(glm::vec2(x, y)), 0.0f, 1.0f);
}

}
