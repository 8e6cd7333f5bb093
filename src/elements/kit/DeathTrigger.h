#pragma once

#include "engine/scene/Component.h"

namespace Pelmo::Game {

/// Makes its object's trigger deadly to whatever can be killed, except the creature that carries it.
class DeathTrigger final : public Engine::Component {
    void OnTriggerEnter(Engine::Collider& other) override;

    bool _playerOnly = false;

    BOOST_DESCRIBE_CLASS(DeathTrigger, (Engine::Component), (), (), (_playerOnly))
};

}
