#pragma once

#include "elements/pickups/AbstractCollectableElement.h"

namespace Pelmo::Game {
class ThemeRenderer;
}

namespace Pelmo::Game::Elements {

struct HiddenCollectableState {
    bool collected = false;
    bool open = false;

    BOOST_DESCRIBE_CLASS(HiddenCollectableState, (), (collected, open), (), ())
};

/// A closed flower. The first body to touch it is flung away as it opens, and a collectable appears nearby. When that
/// has been saved, the flower stands open and empty.
class HiddenCollectableElement final : public AbstractCollectableElement, public ITriggerListener {
public:
    bool IsOpen() const { return _open; }
    /// The velocity that opening it gives.
    Engine::Vec2 GetAimDirection() const { return Engine::Direction(_angle) * _pointDistance; }

    void SetState(const State& state) override;
    State GetState() const override { return HiddenCollectableState{.collected = IsCollected(), .open = _open}; }
    /// A touch of the collectable itself.
    void TriggerEnter2D(Game::Trigger& sender, Engine::Collider& other) override;

    void SetTheme(const Level::LevelTheme& theme) override;
    Engine::Rect CalculateLocalBounds(const Level::SpawnSettings& settings,
                                      const Configurations::ElementConfiguration& configuration) const override;

private:
    void OnTriggerEnter(Engine::Collider& other) override;
    Engine::Vec2 collectablePosition() const { return {_collectableX, _collectableY}; }

    Engine::Handle<Engine::SkeletonAnimation> _animation;  ///< The flower.
    Engine::Handle<Engine::SkeletonAnimation> _pickup;
    Engine::Handle<Engine::Transform> _pickupContainer;
    Engine::Handle<ThemeRenderer> _themeRendererBody;
    Engine::Handle<ThemeRenderer> _themeRendererPickup;
    float _angle = 0.0f;          ///< Of the fling, in degrees, in the world.
    float _pointDistance = 2.0f;  ///< The speed of the fling.
    float _collectableX = 0.0f;
    float _collectableY = 0.0f;
    float _flowerRotation = 0.0f;

    bool _open = false;

    PELMO_DYNAMIC_FIELDS(AbstractCollectableElement, _angle, _pointDistance, _collectableX, _collectableY,
                         _flowerRotation)
    BOOST_DESCRIBE_CLASS(HiddenCollectableElement, (AbstractCollectableElement), (), (),
                         (_animation, _pickup, _pickupContainer, _themeRendererBody, _themeRendererPickup, _angle,
                          _pointDistance, _collectableX, _collectableY, _flowerRotation))
};

}
