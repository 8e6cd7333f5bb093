#pragma once

#include "elements/grab/SingleGrabbable.h"
#include "engine/core/Curve.h"
#include "engine/data/Count.h"
#include "engine/scene/Transform.h"
#include "render/metaballs/MetaballGroup.h"

namespace Pelmo::Game::Elements {

/// The smear of slime on which a chaser sleeps, and which it throws at a wall to leap there. It is no element: each
/// chaser makes its own and keeps it. Only chasers can hold it.
class ChaserStickyPad final : public Engine::Component, public SingleGrabbable {
public:
    Engine::RigidBody* rigidBody() const override { return _rigidBody; }
    Engine::Vec3 jumpFromPosition() const override;
    bool showPlayerPull() const override { return false; }

    /// Shown, or still growing.
    bool IsShowing() const { return _isShowing; }
    /// From 0, gone, to 1.
    float scale() const { return _scale; }
    void setScale(float scale);

    /// With `force`, at once.
    void Show(bool force);
    void Hide(bool force);

private:
    void OnWake() override;
    void OnEnable() override { _circles.Register(); }
    void OnDisable() override;
    bool CanHold(const Jumper& jumper) const override;
    void OnHideComplete();

    Engine::Count _circleCount = 4;
    Engine::Vec2 _radius{0.1f, 0.2f};
    Engine::Curve _radiusCurve = Engine::Curve::Constant(1.0f);  ///< From one radius to the other, along the row.
    float _width = 1.0f;
    Engine::Vec4 _color{0.0f, 1.0f, 0.0f, 0.0f};

    Engine::Handle<Engine::RigidBody> _rigidBody;
    MetaballGroup _circles;
    bool _isShowing = false;
    float _scale = 0.0f;

    BOOST_DESCRIBE_CLASS(ChaserStickyPad, (Component), (), (), (_circleCount, _radius, _radiusCurve, _width, _color))
};

}
