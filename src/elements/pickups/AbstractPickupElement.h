#pragma once

#include "game/level/AbstractElement.h"
#include "game/level/ElementContracts.h"

namespace Pelmo::Game::Elements {

/// The base of what a body collects by flying into it; the body's owner calls `Collect`. It remembers when it was
/// taken, so a reset brings back exactly the pickups taken after the moment restored. Overrides call the base first.
class AbstractPickupElement : public AbstractElement, public IStateProvider {
public:
    struct PickupState {
        float collectTime = 0.0f;  ///< On the world clock.

        BOOST_DESCRIBE_CLASS(PickupState, (), (collectTime), (), ())
    };

    bool IsCollected() const { return _collected; }

    /// A state that counts as collected sets the flag and calls nothing; any other calls `Restore`.
    void SetState(const State& state) override;
    /// Empty unless collected.
    State GetState() const override;
    virtual void Collect();
    virtual void Restore() { _collected = false; }

protected:
    void OnSpawn() override { EnsureId(); }

private:
    float WorldTime() const;

    bool _collected = false;
    float _collectTime = 0.0f;

    BOOST_DESCRIBE_CLASS(AbstractPickupElement, (AbstractElement), (), (), ())
};

}
