#pragma once

#include <string>

#include "game/level/AbstractElement.h"
#include "game/level/ElementContracts.h"

namespace Engine {
class SkeletonAnimation;
}

namespace Pelmo::Skeleton {
class SkeletonEyeball;
}

namespace Pelmo::Game {
class ThemeRenderer;
}

namespace Pelmo::Game::Elements {

/// A shy, harmless creature that peeps out of a wall and watches the player. It shuts its eye and ducks while it is
/// touched, and for a moment when it is tapped on the map.
class CaveSpiritElement final : public AbstractElement, public IRequiresUpdate {
public:
    bool CanRemove() const override { return true; }
    void SetTheme(const Level::LevelTheme& theme) override;
    void Step(float deltaTime, float maxY) override;

    void StartTrigger();
    void StopTrigger();
    bool IsEyeClosed() const { return _eyeClosed; }

private:
    void OnSpawn() override;
    void OnTriggerEnter(Engine::Collider& /*other*/) override { StartTrigger(); }
    void OnTriggerExit(Engine::Collider& /*other*/) override { StopTrigger(); }

    void StepFidget();
    void StepDuck(float deltaTime);
    Engine::Routine RoutineOpenEye();

    Engine::Handle<Engine::SkeletonAnimation> _animation;
    Engine::Handle<ThemeRenderer> _themeRenderer;
    Engine::Handle<Skeleton::SkeletonEyeball> _eyeball;

    int _type = 1;  ///< Which set of clips: 1 is squat, 2 has a long neck.

    Engine::Handle<Engine::Collider> _collider;
    std::string _fidgetClip;
    double _nextFidgetTime = 0.0;
    double _closeEyeTime = 0.0;
    bool _eyeClosed = false;
    bool _triggered = false;

    PELMO_DYNAMIC_FIELDS(AbstractElement, _type)
    BOOST_DESCRIBE_CLASS(CaveSpiritElement, (AbstractElement), (), (), (_animation, _themeRenderer, _eyeball))
};

}
