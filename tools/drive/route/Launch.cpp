/*
 * Reads from the game what bounds a jump, then converts between velocities, points in flight and
 * moves by plain arithmetic. `VelocityTo` inverts `PositionAt`, so the two must change together.
 */
#include "drive/route/Launch.h"

#include "drive/LiveLevel.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "game/GameEngine.h"
#include "game/camera/CameraController.h"
#include "game/player/Jumper.h"
#include "game/player/Player.h"

namespace Drive {

using Engine::Time::kFixedDeltaTime;
using Pelmo::Game::GameEngine;

Launch Launch::Of(const GameEngine& engine) {
    constexpr float kSafelyAbove = 1.08f;
    const Pelmo::Game::Player& player = *engine.player();
    Engine::RigidBody& body = *player.rigidBody();
    // Off the floor, the origin runs ahead by the gesture time at the present velocity, leaving
    // gravity out.
    return {.origin = player.IsInFloor() ? player.startPosition() : body.position() + body.velocity() * kGestureTime,
            .gravity = Engine::Physics::kGravity * body.gravityScale(),
            .fullSpeed = FullJumpForce(engine) / body.mass(),
            .leastSpeed = kSafelyAbove * GameEngine::kMinMagnitude / body.mass(),
            .hold = player.jumper()->grabbed(),
            .view = engine.cameraController()->worldRect()};
}

Vec2 Launch::PositionAt(Vec2 velocity, float seconds) const {
    // The extra step matches adding gravity before each move: after two steps the fall is 1 + 2 =
    // 3 units of gravity times step squared, and 0.5 * 2 * 3 gives the same.
    return origin + velocity * seconds + gravity * (0.5f * seconds * (seconds + kFixedDeltaTime));
}

Vec2 Launch::VelocityTo(Vec2 target, float flightTime) const {
    // `flightTime` must not be zero.
    return (target - PositionAt({0.0f, 0.0f}, flightTime)) / flightTime;
}

Move Launch::MoveFor(Vec2 velocity) const {
    const float speed = Engine::Clamp(glm::length(velocity), leastSpeed, fullSpeed);
    return {.gesture = Gesture::Sling,
            .angle = std::round(Engine::AngleOf(velocity) * 10.0f) / 10.0f,
            .strength = std::round(speed / fullSpeed * 1000.0f) / 1000.0f};
}

}
