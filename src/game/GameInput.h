#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/scene/World.h"

namespace Pelmo::Game {

/// Follows the one finger that aims, from touch-down to lift, and ignores all others. It takes no finger that is near
/// an edge of the screen, where a hand holds the phone. Positions are in pixels. The mouse arrives as a finger.
class GameInput final : public Engine::System {
public:
    /// The share of the screen, on each side, in which no drag starts.
    static constexpr float kMargin = 0.08f;

    static bool HasInput() { return state()._hasInput; }
    static Engine::Vec2 inputStartPosition() { return state()._startPosition; }
    static Engine::Vec2 inputPosition() { return state()._position; }
    /// While it is locked, all of the above keep their values.
    static bool IsLocked() { return state()._locked; }
    static void SetIsLocked(bool locked) { state()._locked = locked; }

    /// Forgets the finger, and unlocks.
    static void Reset();
    /// Reads the touches. The running level calls it once a frame.
    static void Update();

private:
    static GameInput& state() { return Engine::World::Get<GameInput>(); }
    void UpdateTouch();

    bool _locked = false;
    bool _hasInput = false;
    Engine::Vec2 _startPosition{0.0f};
    Engine::Vec2 _position{0.0f};
    std::optional<int> _touchID;
};

}
