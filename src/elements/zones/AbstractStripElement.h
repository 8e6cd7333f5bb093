#pragma once

#include "elements/kit/AbstractPointBasedElement.h"
#include "game/level/ElementContracts.h"

namespace Pelmo::Game::Elements {

/// A trigger laid along a line, which smoothly follows how far along it the player is. Once the player has left, it
/// settles on where the player was heading. A dead player changes nothing.
class AbstractStripElement : public AbstractPointBasedElement, public IRequiresUpdate {
public:
    static constexpr float kTargetLerpSpeed = 15.0f;

    /// From 0 at the first point to 1 at the last.
    float delta() const { return _delta; }
    /// Where the player, or its hold, is now; with `addVelocity`, where a flying player will be in a second.
    float CalculateDelta(bool addVelocity) const;

    void Step(float deltaTime, float maxY) final;

protected:
    explicit AbstractStripElement(float width) : _width(width) {}

    /// On entering, and at each physics step inside.
    virtual void OnPlayerInside(bool entering) = 0;
    virtual void OnPlayerLeft() {}
    virtual void OnStepped() {}

    /// Catches up with the player at once.
    void SnapToPlayer() { _delta = _targetDelta = CalculateDelta(false); }

private:
    void OnSpawn() final;
    void OnTriggerEnter(Engine::Collider& other) final;
    void OnTriggerStay(Engine::Collider& other) final;
    void OnTriggerExit(Engine::Collider& other) final;

    float _width;  ///< To either side of the line.

    float _delta = 0.0f;
    float _targetDelta = 0.0f;
    bool _triggered = false;

protected:
    PELMO_DYNAMIC_FIELDS(AbstractPointBasedElement, _width)
    BOOST_DESCRIBE_CLASS(AbstractStripElement, (AbstractPointBasedElement), (), (), ())
};

}
