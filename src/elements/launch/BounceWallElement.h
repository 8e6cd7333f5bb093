#pragma once

#include <vector>

#include "elements/kit/AbstractPointBasedElement.h"

namespace Engine {
class RigidBody;
class Sprite;
}

namespace Pelmo::Game::Elements {

/// A springy strip that throws off whatever enters it: in a fixed direction, or towards a point.
class BounceWallElement final : public AbstractPointBasedElement {
public:
    bool CanRemove() const override { return true; }
    void SetTransform(const Level::TransformProperties& properties) override;
    void SetTheme(const Level::LevelTheme& theme) override;

    Engine::Vec2 GetMidPoint() const;

private:
    struct BounceSegmentData {
        float t;  ///< The share of the line's length.
        Engine::Vec2 position;
        Engine::Vec2 offsetNormal;
        float impact = 0.0f;
    };

    void OnSpawn() override;
    void OnUpdate() override;
    void OnTriggerEnter(Engine::Collider& other) override;

    void Bulge(Engine::Vec2 worldPoint);
    Engine::Vec2 ThrowVelocity(Engine::RigidBody& body) const;

    float _power = 15.0f;  ///< The least speed of a throw.
    Engine::Handle<Engine::Sprite> _sprite;
    float _angle = 0.0f;  ///< Degrees from +x, in the world.
    bool _aimAtPoint = false;
    float _pointDistance = 2.0f;
    bool _flip = false;  ///< The face is on the left of the line's direction; with this, on the right.
    bool _usePlayerVelocity = true;
    int _edgeType = 0;

    std::vector<BounceSegmentData> _segments;
    Engine::Vec2 _spriteScale{1.0f};
    float _colorRow = 0.0f;  ///< That of its band.

    PELMO_DYNAMIC_FIELDS(AbstractPointBasedElement, _angle, _aimAtPoint, _pointDistance, _flip, _edgeType,
                         _usePlayerVelocity)
    BOOST_DESCRIBE_CLASS(BounceWallElement, (AbstractPointBasedElement), (), (), (_power, _sprite, _flip))
};

}
