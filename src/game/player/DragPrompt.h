#pragma once

#include "engine/scene/Transform.h"

namespace Pelmo::Game {

class Player;

/// Fades the hint on its canvas group in while the player rests in the pool, and out when it leaves.
class DragPrompt final : public Engine::Component {
private:
    void OnStart() override;
    void OnUpdate() override;

    Engine::Handle<Player> _player;

    bool _inFloor = true;

    BOOST_DESCRIBE_CLASS(DragPrompt, (Component), (), (), (_player))
};

}
