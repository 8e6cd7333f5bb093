/*
 * Declares two bounce pads that leave the throw itself to a `Bouncer` and differ in how that is
 * placed. The fixed one sets it up at spawn and needs no step; the travelling one implements
 * `IRequiresUpdate`, since the normal it faces along can change as its `MovementController` moves.
 */
#pragma once

#include "game/level/AbstractElement.h"
#include "game/level/ElementContracts.h"
#include "game/level/configurations/MovingConfiguration.h"

namespace Pelmo::Game {
class Bouncer;
class MovementController;
}

namespace Pelmo::Game::Elements {

/// A fixed pad that throws what lands on its face.
class BounceElement final : public AbstractElement {
public:
    bool CanRemove() const override { return true; }
    void SetTheme(const Level::LevelTheme& theme) override;

private:
    void OnSpawn() override;

    Engine::Handle<Bouncer> _bouncer;
    // Handed to the `Bouncer` at spawn, so a later change here has no effect on the throw by
    // itself. It also sets the least speed: 4 gives 4 * 3.5 = 14.
    float _distance = 4.0f;

    PELMO_DYNAMIC_FIELDS(AbstractElement, _distance)
    BOOST_DESCRIBE_CLASS(BounceElement, (AbstractElement), (), (), (_bouncer))
};

/// A bounce pad that travels along a path, with its face turned away from it.
class MovingBounceElement final : public Configured<Configurations::MovingConfiguration>, public IRequiresUpdate {
public:
    static constexpr float kBoundsExpand = 0.4f;

    bool CanRemove() const override { return true; }
    void SetTheme(const Level::LevelTheme& theme) override;
    // Needs no delta time, because the pose is read from the controller and not advanced here.
    void Step(float /*deltaTime*/, float /*maxY*/) override { SetOrientation(); }
    Engine::Rect CalculateLocalBounds(const Level::SpawnSettings& settings,
                                      const Configurations::ElementConfiguration& configuration) const override;

private:
    void OnSpawn() override;
    void SetOrientation() const;

    Engine::Handle<MovementController> _movementController;
    Engine::Handle<Bouncer> _bouncer;
    float _timeOffset = 0.0f;
    float _speedOverride = 0.0f;
    float _distance = 4.0f;
    // Added to the angle of the path's normal, in the unit of `AngleOf`.
    float _angleOffset = 0.0f;

    PELMO_DYNAMIC_FIELDS(AbstractElement, _timeOffset, _speedOverride, _distance, _angleOffset)
    BOOST_DESCRIBE_CLASS(MovingBounceElement, (AbstractElement), (), (), (_movementController, _bouncer))
};

}
