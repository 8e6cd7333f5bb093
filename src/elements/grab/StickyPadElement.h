#pragma once

#include "elements/grab/SingleGrabbable.h"
#include "elements/kit/AbstractPointBasedElement.h"
#include "engine/core/Curve.h"
#include "render/metaballs/MetaballGroup.h"

namespace Pelmo::Game::Elements {

/// A soft strip that a jumper sticks to wherever it touches it. The holder slides towards the line's first point, ever
/// faster, and drops off there.
class StickyPadElement final : public AbstractPointBasedElement, public SingleGrabbable, public IRequiresUpdate {
public:
    /// The strip's width at its ends, and at most.
    static constexpr float kRadiusMin = 0.1f;
    static constexpr float kRadiusMax = 0.32f;
    /// Nobody drops off sooner.
    static constexpr float kMinGrabTime = 1.2f;

    Engine::RigidBody* rigidBody() const override;
    Engine::Vec3 jumpFromPosition() const override;
    Engine::Vec2 anchorPosition() const override { return _anchorPosition; }
    bool showPlayerPull() const override { return false; }
    /// Never refuses: a newcomer takes over from the holder. The one taken over from no longer counts, so its leaving
    /// does not end the newcomer's slide.
    bool OnEnter(Jumper& jumper) override;

    void SetTransform(const Level::TransformProperties& properties) override;
    void Step(float deltaTime, float maxY) override;

private:
    void OnSpawn() override;
    void OnDisable() override;

    Engine::Vec2 PointAt(float distance) const;
    void LayOutCircles();

    Engine::Curve _slideCurve = Engine::Curve::Linear();
    Engine::Curve _widthCurve = Engine::Curve::EaseInOut();
    bool _slideEnabled = true;

    MetaballGroup _metaballs;
    Engine::Vec2 _anchorPosition{0.0f};
    float _grabTime = 0.0f;
    float _startDistance = 0.0f;  ///< Of the anchor, along the line.

    PELMO_DYNAMIC_FIELDS(AbstractPointBasedElement, _slideEnabled)
    BOOST_DESCRIBE_CLASS(StickyPadElement, (AbstractPointBasedElement), (), (), (_slideCurve, _widthCurve))
};

}
