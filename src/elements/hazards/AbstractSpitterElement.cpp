/*
 * Runs the firing schedule that the spitters share. A new theme or a level reset restarts the
 * routine, which waits for the player's first jump, fills in the balls already in flight and then
 * loops through wind-up, sound and launch. Launch times are worked out from the world clock rather
 * than summed from waits, so frame delays do not add up. Derived classes supply the speed, the
 * animation and the ball itself.
 */
#include "elements/hazards/AbstractSpitterElement.h"

#include "audio/GameAudioController.h"
#include "elements/hazards/AbstractProjectile.h"
#include "engine/physics/Physics.h"
#include "game/GameEngine.h"
#include "game/level/LevelTheme.h"
#include "game/player/Player.h"
#include "render/layers/ThemeRenderer.h"

namespace Pelmo::Game::Elements {
namespace {

constexpr float kSoundRange = 3.5f;
constexpr float kSoundFallOff = 3.5f;
/// Keeps a tiny interval from stalling the game.
constexpr int kMostBallsCaughtUp = 64;

}

void AbstractSpitterElement::SetTheme(const Level::LevelTheme& theme) {
    _theme = &theme;
    _themeRenderer->SetTheme(theme, traits().group);
    StartFiring();
}

Engine::Rect AbstractSpitterElement::CalculateLocalBounds(const Level::SpawnSettings&,
                                                          const Configurations::ElementConfiguration&) const {
    return Engine::Rect::FromMinMax(Engine::Vec2(-kBoundsExpand),
                                    {kBoundsExpand, std::max(0.0f, _length) + kBoundsExpand});
}

// Any earlier routine is stopped first, so two never fire side by side. An interval or speed that
// is not positive leaves the creature at rest, which also keeps the divisions by the interval
// valid.
void AbstractSpitterElement::StartFiring() {
    _routineFire.Stop();
    if (!_theme || !engine() || !engine()->player()) return;
    Rest();
    if (_fireInterval > 0.0f && ballSpeed() > 0.0f) _routineFire = StartRoutine(RoutineFire());
}

Engine::Routine AbstractSpitterElement::RoutineFire() {
    co_await Engine::NextFrame();
    while (!engine()->player()->HasJumped()) co_await Engine::NextFrame();

    CatchUp(ScheduleTime());
    for (;;) {
        // Picks the next multiple strictly after now: with an interval of 1.5, a time of 4.0 gives
        // 4.5, and 4.5 gives 6.0. A ball due exactly now is left to the catch-up and is not fired
        // twice.
        const double launch = _fireInterval * (std::floor(ScheduleTime() / _fireInterval) + 1.0);
        const double windUp = launch - windUpTime();
        while (ScheduleTime() < windUp) co_await Engine::NextFrame();
        Audio::PlaySoundAt(traits().sound, Mouth(), kSoundRange, kSoundFallOff, Audio::SoundGroup::PitchShift);
        // If the wind-up should already have begun, the animation starts that many seconds in, so
        // that it still meets the launch.
        PlaySpit(static_cast<float>(ScheduleTime() - windUp));

        // Waiting at least once keeps an interval that is lost in rounding from firing without end.
        do {
            co_await Engine::NextFrame();
        } while (ScheduleTime() < launch);
        FireFrom(0.0f);
    }
}

double AbstractSpitterElement::ScheduleTime() const {
    return static_cast<double>(environment()->worldTime()) - _timeOffset;
}

Engine::Vec2 AbstractSpitterElement::Mouth() const {
    return transform().position2D() + transform().up() * traits().mouthDistance;
}

// Goes back from the latest launch to the first ball that has used up its range. At time 4.0, with
// interval 1.5, speed 4 and range 6, the ball of 3.0 is put 4 units out; that of 1.5 would be at
// 10, so the search ends there.
void AbstractSpitterElement::CatchUp(double now) {
    const double last = std::floor(now / _fireInterval);
    for (int earlier = 0; earlier < kMostBallsCaughtUp; ++earlier) {
        const auto travelled = static_cast<float>(ballSpeed() * (now - _fireInterval * (last - earlier)));
        const bool spent = travelled >= _length;
        const bool blocked =
            Engine::Physics::Raycast(Mouth(), transform().up(), travelled, _raycastLayermask).has_value();
        if (!blocked && (!spent || traits().showsSpentBall)) FireFrom(travelled);
        if (spent) return;
    }
}

void AbstractSpitterElement::FireFrom(float travelled) {
    const Engine::Vec3 position(Mouth() + transform().up() * travelled, transform().position().z);
    // The distance already covered comes off the range, so a ball put in mid-flight ends where one
    // fired from the mouth would.
    Fire({position, transform().rotation(), *_theme, _length - travelled, *engine(), *settings()});
}

}
