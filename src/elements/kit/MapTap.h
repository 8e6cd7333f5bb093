#pragma once

namespace Engine {
class Collider;
}

namespace Pelmo::Game {
class IGameEnvironment;
}

namespace Pelmo::Game::Elements {

/// Whether a finger was lifted from the collider in this frame. Only on the map, where taps stand in for the player.
bool WasTappedOnMap(const IGameEnvironment* environment, Engine::Collider& collider);

}
