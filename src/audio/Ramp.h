#pragma once

#include "engine/core/Math.h"

namespace Pelmo::Audio {

/// 0 up to `start`, rising evenly to 1 over `length`. Without a length it is a step.
constexpr float Ramp(float value, float start, float length) {
    if (value <= start) return 0;
    return length > 0 ? Engine::Clamp01((value - start) / length) : 1;
}

}
