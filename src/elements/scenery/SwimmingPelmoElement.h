#pragma once

#include "game/level/AbstractElement.h"
#include "game/level/ThemeGroup.h"

namespace Pelmo {
class AnimationController;
}

namespace Pelmo::Game {
class ThemeRenderer;
}

namespace Pelmo::Game::Elements {

/// One of the creature's kin. It waits until the player is near its height, then swims off along its up axis for good.
class SwimmingPelmoElement final : public AbstractElement {
public:
    bool respawn() const override { return false; }
    bool CanRemove() const override { return false; }
    void SetTransform(const Level::TransformProperties& properties) override;
    void SetTheme(const Level::LevelTheme& theme) override;
    Engine::Rect CalculateLocalBounds(const Level::SpawnSettings& settings,
                                      const Configurations::ElementConfiguration& configuration) const override;

private:
    void OnSpawn() override;
    bool IsPlayerNear() const;
    Engine::Routine RoutineSwim();

    Engine::Handle<AnimationController> _animation;
    Engine::Handle<ThemeRenderer> _themeRenderer;

    int _overrideLayer = -1;
    float _speed = 54.0f;  ///< The force of a stroke, which acts for one physics step.
    Level::ThemeGroup _themeColor{};

    PELMO_DYNAMIC_FIELDS(AbstractElement, _overrideLayer, _speed, _themeColor)
    BOOST_DESCRIBE_CLASS(SwimmingPelmoElement, (AbstractElement), (), (),
                         (_animation, _themeRenderer, _overrideLayer, _themeColor))
};

}
