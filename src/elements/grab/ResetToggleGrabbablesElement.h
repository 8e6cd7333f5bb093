#pragma once

#include "game/level/AbstractElement.h"

namespace Pelmo::Game::Elements {

/// An unseen zone that puts every toggle back to its start, so that a puzzle is the same however it was reached.
class ResetToggleGrabbablesElement final : public AbstractElement {
public:
    bool CanRemove() const override { return true; }

private:
    void OnTriggerEnter(Engine::Collider& other) override;

    BOOST_DESCRIBE_CLASS(ResetToggleGrabbablesElement, (AbstractElement), (), (), ())
};

}
