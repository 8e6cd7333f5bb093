#pragma once

#include "elements/grab/SingleGrabbable.h"
#include "elements/hazards/AbstractProjectile.h"

namespace Engine {
class SpriteRenderer;
}

namespace Pelmo {
class AnimationController;
}

namespace Pelmo::Game {

class MetaballCircleDisplay;

/// The ball that can be ridden: a flying hold with a wandering eye. Its rider drops when it bursts or meets wind.
class GrabbableProjectile final : public AbstractProjectile, public SingleGrabbable, public IWindReceiver {
public:
    void Setup(Utils::TemplatePool& pool, const Shot& shot, float speed) override;
    void Release(bool forced) override;
    Engine::RigidBody* rigidBody() const override { return body(); }
    void OnWindStateChanged(bool enabled, Elements::WindZoneElement& windZone) override;

private:
    void OnUpdate() override;
    void OnDisable() override;
    bool CanHold(const Jumper& /*jumper*/) const override { return !_windActive; }
    void OnHolderChanged() override;
    void PlaceEye();

    Engine::Handle<MetaballCircleDisplay> _metaball;
    Engine::Handle<Engine::SpriteRenderer> _spriteBorder;
    Engine::Handle<Engine::SpriteRenderer> _spriteEyeball;
    Engine::Handle<AnimationController> _animationBorder;
    float _eyeRadius = 0.065f;  ///< From the ball's centre to the eye's.

    Engine::Handle<const Level::LevelTheme> _theme;  ///< Null unless set up.
    bool _windActive = false;
    double _nextLookTime = 0.0;
    float _lookTarget = 0.0f;  ///< Degrees, like `_lookCurrent`.
    float _lookCurrent = 0.0f;

    BOOST_DESCRIBE_CLASS(GrabbableProjectile, (AbstractProjectile), (), (),
                         (_metaball, _spriteBorder, _spriteEyeball, _animationBorder, _eyeRadius))
};

}
