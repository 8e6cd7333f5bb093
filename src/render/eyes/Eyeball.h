#pragma once

#include "engine/scene/Transform.h"

namespace Engine {
class Animator;
}

namespace Pelmo::Game {

/// An eye made of three sprites, opened, closed and blinked by the clips of the `Animator` on its object, if any.
class Eyeball final : public Engine::Component {
public:
    void SetColors(const Engine::Color& eyeball, const Engine::Color& pupil);
    void SetLayers(int layerEyeball, int layerPupil);

    void Show();
    void Hide(bool fast, bool force);
    /// Looks somewhere at random for a while, and returns for how many seconds.
    float Idle();
    /// `force` overrides an idle look; `positionOffset` moves the whole eye as well as the pupil.
    void Step(Engine::Vec2 targetDir, float deltaTime, bool force, bool positionOffset);

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override { StopAllRoutines(); }
    void SetSpritesActive(bool active);
    Engine::Routine RoutineBlink();

    float _pupilOffset = 0.1f;
    Engine::Handle<Engine::Transform> _mask;
    Engine::Handle<Engine::Transform> _eyeball;
    Engine::Handle<Engine::Transform> _pupil;

    Engine::Handle<Engine::Animator> _animator;
    double _idleTimeout = 0.0;
    Engine::Vec2 _idleTarget{0.0f};

    BOOST_DESCRIBE_CLASS(Eyeball, (Engine::Component), (), (), (_pupilOffset, _mask, _eyeball, _pupil))
};

}
