#pragma once

#include <vector>

#include "drive/route/Move.h"

namespace Engine {
class Collider;
}

namespace Pelmo::Game {
class AbstractElement;
class GameEngine;
class IGrabbable;
}

namespace Drive {

/// Something near the creature that is worth jumping at.
struct Target {
    enum class Kind {
        Hold,
        Blaster,
        Token,   ///< Gives a double jump.
        Relay,   ///< Sends the creature on: a bouncer, an attractor, a flower.
        Switch,  ///< Changes the level when passed.
        Exit,
    };

    Vec2 PositionIn(float seconds) const;

    Kind kind = Kind::Hold;
    Vec2 place;
    Vec2 position;
    float reach = 0.0f;  ///< How closely the creature has to pass.
    const Pelmo::Game::IGrabbable* moving = nullptr;
    const void* owner = nullptr;  ///< The element or hold, of which a long one has many targets.
    PlacementId placement{};      ///< Of the element, which names it.
};

/// What touching a collider does to a flight.
enum class Obstacle { None, Wall, Hazard, Hold };

/// The route finder's whole knowledge of the kinds of element: what is worth aiming at, what is in the way, and what
/// counts as the state of the level.
namespace Survey {

std::vector<Target> TargetsAround(Vec2 centre);
/// The one of those at `place`, if it is still there.
std::optional<Target> TargetAt(Vec2 centre, Vec2 place);
Obstacle ObstacleOf(Engine::Collider& collider);
/// The `Target::owner` that a collider belongs to.
const void* OwnerOf(Engine::Collider& collider);

/// The `Stance::place` of a hold that the creature hangs on at `position`.
Vec2 PlaceOf(const Pelmo::Game::IGrabbable& hold, Vec2 position);
Vec2 NearestToken(const Pelmo::Game::GameEngine& engine, Vec2 position);
size_t WorldStateAround(const Pelmo::Game::GameEngine& engine, Vec2 place);

/// Of the hold's placement; empty for none, or for a hold that the level did not place, such as a ball.
PlacementId PlacementIdOf(const Pelmo::Game::IGrabbable* hold);
/// As the level's file knows it: `GrabPoint 1D2C3B4A5F6 "name" at (0.0, 3.0)`, without the name where it has none,
/// and a line `along` its ends.
std::string Describe(const Pelmo::Game::GameEngine& engine, const PlacementId& id);

/// Lowest first.
std::vector<Goal> Collectables(const Pelmo::Game::GameEngine& engine);
/// Lowest first; none in Nightmare, where they are plain holds.
std::vector<Checkpoint> Checkpoints(const Pelmo::Game::GameEngine& engine);
Vec2 Exit(const Pelmo::Game::GameEngine& engine);

}

}
