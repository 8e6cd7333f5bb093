/*
 * Declares two spitters that override the same hooks of AbstractSpitterElement. The overrides are
 * private, so they are reached through the base.
 */
#pragma once

#include "elements/hazards/AbstractSpitterElement.h"

namespace Pelmo::Game::Elements {

/// The spitter whose balls kill.
class SpitterElement final : public AbstractSpitterElement {
    Traits traits() const override;
    float ballSpeed() const override;
    float windUpTime() const override;
    void Rest() override;
    void PlaySpit(float lateness) override;
    // The shot comes by value, so its depth can be changed without touching the caller's.
    void Fire(Shot shot) override;

    BOOST_DESCRIBE_CLASS(SpitterElement, (AbstractSpitterElement), (), (), ())
};

/// The spitter whose balls can be ridden.
class GrabbableSpitterElement final : public AbstractSpitterElement {
    Traits traits() const override;
    float ballSpeed() const override;
    float windUpTime() const override;
    void Rest() override;
    void PlaySpit(float lateness) override;
    void Fire(Shot shot) override;
    Engine::Routine RoutinePlaySpit(float lateness);

    // The render layer whose depth its balls are given.
    int _projectileLayer = 0;

    // The spit under way. PlaySpit and Rest stop it before they touch the tracks.
    Engine::RoutineHandle _routineAnim;

    BOOST_DESCRIBE_CLASS(GrabbableSpitterElement, (AbstractSpitterElement), (), (), (_projectileLayer))
};

}
