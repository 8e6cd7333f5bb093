/*
 * Lays bubbles from a reused ring along the creature's path, then shrinks and sinks them until
 * they vanish. `Setup` must run before `Step` has any effect, and again after the component was
 * disabled, because `OnDisable` drops the player. `_playerLastPosition` marks where the path not
 * yet covered begins, and `_sinkSpeeds` runs parallel to the circles.
 */
#include "render/exit/ExitFollowBubbles.h"

#include "engine/core/Random.h"
#include "engine/data/Register.h"
#include "engine/physics/RigidBody.h"
#include "game/player/Player.h"
#include "render/exit/ExitChannel.h"

namespace Pelmo::Game {

ENGINE_REGISTER(ExitFollowBubbles, "ExitFollowBubbles");

using Engine::Vec2;
namespace Random = Engine::Random;

namespace {

constexpr float kBubblingSpeed = 1.6f;
constexpr float kLeastTravel = 0.25f;
constexpr float kTrailGap = 0.2f;  ///< Behind the creature.
constexpr int kMostPerFrame = 4;
constexpr Vec2 kSinkSpeed{0.15f, 0.4f};
constexpr Vec2 kSpacing{0.005f, 0.35f};
constexpr float kVanishingRadius = 0.0001f;

}

void ExitFollowBubbles::Setup(Player* player) {
    _player = player;
    _particleIndex = 0;
    while (std::ssize(_particles) < _count) _particles.Create(Vec2(0.0f), 0.0f, kBubbleReach, kExitChannel);
    _sinkSpeeds.resize(_particles.size());
    _particles.SetActive(false);
    AddToRenderer();
    if (player) _playerLastPosition = player->transform().position2D();
}

void ExitFollowBubbles::OnDisable() {
    _player = nullptr;
    RemoveFromRenderer();
}

void ExitFollowBubbles::Step(float deltaTime) {
    if (!_player || !_player->IsInExit() || _particles.empty()) return;

    const Vec2 position = _player->transform().position2D();
    // A slow creature drags the mark along, so distance covered slowly leaves no bubbles once it
    // speeds up.
    if (glm::length(_player->RequireComponent<Engine::RigidBody>().velocity()) <= kBubblingSpeed) {
        _playerLastPosition = position;
    } else if (glm::distance(position, _playerLastPosition) > kLeastTravel) {
        LeaveBubbles(position);
        _playerLastPosition = position;
    }

    for (std::size_t i = 0; i < _particles.size(); ++i) {
        MetaballCircle& bubble = _particles[i];
        if (!bubble.active()) continue;
        // Shrinking by a share never quite reaches 0, hence the threshold below. At a fade speed
        // of 1.5, a radius of 0.1 lasts about 4.6 seconds.
        bubble.setRadius(Engine::Lerp(bubble.radius(), 0.0f, _fadeSpeed * deltaTime));
        bubble.position.y -= _sinkSpeeds[i] * deltaTime;
        bubble.setActive(bubble.radius() >= kVanishingRadius);
    }
}

void ExitFollowBubbles::LeaveBubbles(Vec2 position) {
    const Vec2 direction = Engine::Normalized(position - _playerLastPosition);
    float travel = glm::distance(position, _playerLastPosition);
    // Works backwards from the creature. With a travel of 1 and gaps that happen to be 0.3,
    // bubbles land at 0.8, 0.5 and 0.2 along the path before the sideways shift, and the remaining
    // 0.1 ends the loop.
    for (int placed = 0; placed < kMostPerFrame && travel > kLeastTravel; ++placed) {
        MetaballCircle& bubble = _particles[_particleIndex];
        bubble.position = _playerLastPosition + direction * (travel - kTrailGap);
        bubble.position.x += Random::Range(-_width, _width);
        bubble.setActive(true);
        bubble.setRadius(Random::Range(_minSize, _maxSize));
        _sinkSpeeds[_particleIndex] = Random::Range(kSinkSpeed.x, kSinkSpeed.y);
        // Once the ring has gone round, the oldest bubble is taken over even if it still shows.
        _particleIndex = (_particleIndex + 1) % _particles.size();
        travel -= Random::Range(kSpacing.x, kSpacing.y);
    }
}

}
