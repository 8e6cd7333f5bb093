#pragma once

#include "game/level/AbstractElement.h"

namespace Pelmo::Game::Elements {

/// An unseen area that ends a chase when the player enters it.
class DisableChasersElement final : public AbstractElement {
    void OnTriggerEnter(Engine::Collider& other) override;

    BOOST_DESCRIBE_CLASS(DisableChasersElement, (AbstractElement), (), (), ())
};

}
