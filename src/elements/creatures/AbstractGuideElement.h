#pragma once

#include <string_view>

#include "elements/creatures/HoppingCreature.h"

namespace Pelmo::Game::Elements {

/// The base of the friendly creatures that hop ahead of the player: they set off when it comes near, and then keep
/// going at their own pace. One that dies stays dead until the level starts over. Times are on the game clock.
class AbstractGuideElement : public HoppingCreature {
public:
    bool respawn() const override { return false; }
    bool CanRemove() const override { return IsDead(); }
    void Kill(Engine::SceneObject& killer) override;

protected:
    void OnSpawn() override;
    void Live(float deltaTime) override;
    Level::ThemeGroup eyeGroup() const override { return Level::ThemeGroup::Eyeball; }
    virtual void OnBlink() {}
    /// Where it looks while it hangs.
    virtual Engine::Vec2 FindEyeTarget() const;

    /// Whether it hangs, and either the player presses it or, unless it is `waiting` for that, its pause is over.
    bool IsHopDue(bool waiting) const;
    bool HasRested() const { return Engine::Time::time() > _earliestHopTime; }
    void Rest(float seconds) { _earliestHopTime = Engine::Time::time() + seconds; }
    /// After every hop.
    void ScheduleNextHop();
    /// `AsNextHold`, if nobody is on it and it would take a guide.
    IGrabbable* AsFreeHold(AbstractElement* element) const;
    void PlaySoundHere(std::string_view key, float volumeScale = 1.0f) const;

private:
    void TakeHoldUnderfoot();

    float _minPlayerDistance = 3.0f;

    double _nextHopTime = 0.0;
    double _earliestHopTime = 0.0;
    double _lastIdleTime = 0.0;
    bool _hasSettled = false;
    bool _hasStartedMoving = false;

    BOOST_DESCRIBE_CLASS(AbstractGuideElement, (HoppingCreature), (), (), (_minPlayerDistance))
};

}
