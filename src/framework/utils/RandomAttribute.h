#pragma once

#include <limits>

#include "engine/core/Random.h"

namespace Pelmo {

/// The range from which a seed is drawn.
struct RandomAttribute {
    /// Never `max`.
    int Generate() const { return Engine::Random::Range(min, max); }

    int min = 0;
    int max = std::numeric_limits<int>::max();
};

}
