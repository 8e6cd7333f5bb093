#pragma once

#include "engine/core/Time.h"
#include "engine/scene/World.h"

namespace Engine {

/// The state behind `Time`, advanced by the world.
struct Clock final : System {
    void BeginFrame(double elapsed);
    /// Enters the next fixed step that this frame owes, or leaves the last one and answers false.
    bool NextFixedStep();

    double game = 0.0;
    double unscaled = 0.0;
    double real = 0.0;
    double gameDelta = 0.0;
    double unscaledDelta = 0.0;
    double sinceFixedStep = 0.0;
    float scale = 1.0f;
    std::int64_t frame = 0;
    bool inFixedStep = false;
};

}
