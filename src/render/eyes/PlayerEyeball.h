#pragma once

#include <string>
#include <vector>

#include "game/level/ThemeGroup.h"
#include "render/eyes/SkeletonEyeball.h"

namespace Pelmo::Game {

class ThemeRenderer;
namespace Level {
class LevelTheme;
}

/// The eye of the creature and its kin. It opens and closes, glances about and blinks when idle, and trails its parent
/// towards what it looks at. While hidden its object is off.
class PlayerEyeball final : public Skeleton::SkeletonEyeball {
public:
    /// Also shuts the eye, until `Show` or a clip opens it.
    void SetTheme(const Level::LevelTheme& theme, Level::ThemeGroup group);
    /// Only the colours: the eye stays as it is.
    void SetColours(const Level::LevelTheme& theme, Level::ThemeGroup group);
    /// The pupil is part of the rig, so it needs no layer of its own.
    void SetLayers(int layerEyeball, int layerPupil);

    /// `positionOffset` leans the eye further out; `clearAnimation` cuts an idle glance short.
    void Step(Engine::Vec2 targetDir, float deltaTime, bool force, bool positionOffset, bool clearAnimation);
    /// Blinks or glances about after `delay`. Returns the seconds until it may be asked again.
    float Idle(bool forceBlink, float delay);

    void Show(float delay);
    /// `force` hides it at once.
    void Hide(bool fast, bool force);
    /// Fully open.
    bool IsActive() const { return _active; }

private:
    void OnDisable() override { _blendToZero = false; }
    void DelayedShow();
    void HideComplete();
    void CancelCompletions();
    Engine::Routine RoutineBlendToIdle(std::string_view clip, float duration, float delay, float blendTime);

    Engine::Handle<ThemeRenderer> _themeRenderer;
    std::vector<std::string> _idleAnimations;
    float _radiusOffset = 0.05f;

    bool _active = false;
    float _z = 0.0f;
    bool _blendToZero = false;  ///< Looks straight ahead, where idle clips start.

    BOOST_DESCRIBE_CLASS(PlayerEyeball, (Skeleton::SkeletonEyeball), (), (),
                         (_themeRenderer, _idleAnimations, _radiusOffset))
};

}
