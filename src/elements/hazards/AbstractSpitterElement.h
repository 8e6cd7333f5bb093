#pragma once

#include "engine/scene/Layers.h"
#include "game/level/AbstractElement.h"
#include "game/level/ElementContracts.h"
#include "game/level/ThemeGroup.h"

namespace Engine {
class SkeletonAnimation;
}

namespace Pelmo::Game {
class ThemeRenderer;
struct Shot;
}

namespace Pelmo::Game::Elements {

/// A creature that spits a ball along its own y axis at `_timeOffset` plus every multiple of `_fireInterval` on the
/// world clock, from the player's first jump on. When it starts, it puts the balls that would be in flight by then in
/// their places, so neither streaming nor a checkpoint takes it out of phase.
class AbstractSpitterElement : public AbstractElement, public INotifyLevelReset {
public:
    static constexpr float kBoundsExpand = 0.5f;

    void SetTheme(const Level::LevelTheme& theme) override;
    void OnLevelReset() override { StartFiring(); }
    bool CanRemove() const override { return true; }
    Engine::Rect CalculateLocalBounds(const Level::SpawnSettings& settings,
                                      const Configurations::ElementConfiguration& configuration) const override;

    PELMO_DYNAMIC_FIELDS(AbstractElement, _fireInterval, _timeOffset, _length)

protected:
    /// What sets one kind of spitter apart.
    struct Traits {
        Level::ThemeGroup group;
        std::string_view sound;
        float mouthDistance;
        /// Whether it starts with the last ball that has run out of range, too, which bursts at once.
        bool showsSpentBall;
    };

    void OnSpawn() override { Rest(); }
    Engine::SkeletonAnimation& animation() const { return *_animation; }

    virtual Traits traits() const = 0;
    virtual float ballSpeed() const = 0;
    /// Seconds from the start of the spit animation to the launch.
    virtual float windUpTime() const = 0;
    /// Puts the rig in its waiting pose.
    virtual void Rest() = 0;
    /// Starts the spit animation that many seconds in.
    virtual void PlaySpit(float lateness) = 0;
    virtual void Fire(Shot shot) = 0;

private:
    void StartFiring();
    Engine::Routine RoutineFire();
    /// The world clock less the offset.
    double ScheduleTime() const;
    Engine::Vec2 Mouth() const;
    void CatchUp(double now);
    void FireFrom(float travelled);

    Engine::Handle<Engine::SkeletonAnimation> _animation;
    Engine::Handle<ThemeRenderer> _themeRenderer;
    Engine::LayerMask _raycastLayermask;  ///< What would have stopped a ball that it catches up on.

    float _fireInterval = 1.5f;
    float _timeOffset = 0.0f;  ///< Seconds.
    float _length = 6.0f;      ///< The range of a ball, from the mouth.

    Engine::Handle<const Level::LevelTheme> _theme;
    Engine::RoutineHandle _routineFire;

    BOOST_DESCRIBE_CLASS(AbstractSpitterElement, (AbstractElement), (), (),
                         (_animation, _themeRenderer, _raycastLayermask))
};

}
