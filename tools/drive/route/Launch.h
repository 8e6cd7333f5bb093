#pragma once

#include "drive/route/Move.h"

namespace Pelmo::Game {
class GameEngine;
}

namespace Drive {

/// A jump starts this long after it is aimed.
constexpr float kGestureTime = 3.0f / kFramesPerSecond;

/// What decides a jump from where the creature is now.
struct Launch {
    static Launch Of(const Pelmo::Game::GameEngine& engine);

    /// Where a jump at this velocity is after some seconds, as the physics steps work it out.
    Vec2 PositionAt(Vec2 velocity, float seconds) const;
    Vec2 VelocityTo(Vec2 target, float flightTime) const;
    /// Rounded as a route's file keeps it.
    Move MoveFor(Vec2 velocity) const;

    Vec2 origin;
    Vec2 gravity;
    float fullSpeed = 0.0f;
    float leastSpeed = 0.0f;
    const void* hold = nullptr;  ///< The `Target::owner` that is being left.
    Engine::Rect view;
};

}
