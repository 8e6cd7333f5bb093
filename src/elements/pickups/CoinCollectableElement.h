#pragma once

#include "elements/pickups/AbstractCollectableElement.h"

namespace Pelmo::Game {
class ThemeRenderer;
}

namespace Pelmo::Game::Elements {

struct CollectableState {
    bool collected = false;

    BOOST_DESCRIBE_CLASS(CollectableState, (), (collected), (), ())
};

/// A collectable creature that floats in the open. Once saved, it is never seen again.
class CoinCollectableElement final : public AbstractCollectableElement {
public:
    void SetState(const State& state) override;
    State GetState() const override { return CollectableState{collected()}; }

    /// It is always of its own size.
    void SetTransform(const Level::TransformProperties& properties) override;
    void SetTheme(const Level::LevelTheme& theme) override;

private:
    void OnTriggerEnter(Engine::Collider& /*other*/) override { Take(); }

    Engine::Handle<Engine::SkeletonAnimation> _animation;
    Engine::Handle<ThemeRenderer> _themeRenderer;

    BOOST_DESCRIBE_CLASS(CoinCollectableElement, (AbstractCollectableElement), (), (), (_animation, _themeRenderer))
};

}
