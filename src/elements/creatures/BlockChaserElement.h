#pragma once

#include "game/level/AbstractElement.h"

namespace Pelmo::Game::Elements {

/// An unseen area that ends a chase when the player enters it, if its placement switches it on.
class BlockChaserElement final : public AbstractElement {
public:
    bool IsDisabling() const { return _disable; }

private:
    void OnTriggerEnter(Engine::Collider& other) override;

    bool _disable = false;

    PELMO_DYNAMIC_FIELDS(AbstractElement, _disable)
    BOOST_DESCRIBE_CLASS(BlockChaserElement, (AbstractElement), (), (), (_disable))
};

}
