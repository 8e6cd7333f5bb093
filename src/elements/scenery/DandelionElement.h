#pragma once

#include "elements/scenery/SpriteElements.h"
#include "game/level/ElementContracts.h"

namespace Pelmo::Game {
class ThemeRenderer;
}

namespace Pelmo::Game::Elements {

/// A seed head that bursts, for good, when it is touched or is tapped on the map.
class DandelionElement final : public SpriteElement, public IRequiresUpdate, public IStateProvider {
public:
    struct DandelionState {
        bool burst = false;

        BOOST_DESCRIBE_CLASS(DandelionState, (), (burst), (), ())
    };

    void SetState(const State& state) override;
    State GetState() const override { return DandelionState{_burst}; }
    void SetTheme(const Level::LevelTheme& theme) override;
    void Step(float deltaTime, float maxY) override;

    void StartTrigger();
    bool IsBurst() const { return _burst; }

private:
    void OnSpawn() override;
    void OnTriggerEnter(Engine::Collider& /*other*/) override { StartTrigger(); }

    Engine::Handle<Engine::SceneObject> _particles;  ///< They play when it is switched on.
    Engine::Handle<ThemeRenderer> _themeRenderer;    ///< Of the particles.

    Engine::Handle<Engine::Collider> _collider;
    bool _burst = false;

    BOOST_DESCRIBE_CLASS(DandelionElement, (SpriteElement), (), (), (_particles, _themeRenderer))
};

}
