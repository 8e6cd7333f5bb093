#pragma once

#include <string_view>

#include "engine/scene/Transform.h"

namespace Engine {
class Renderer;
}

namespace Pelmo::Game {

namespace Level {
class LevelTheme;
}

/// The pooled sparkle with which a collectable comes or goes. Its sprite shows only while a clip plays.
class CollectableParticles final : public Engine::Component {
public:
    void SetTheme(const Level::LevelTheme& theme);
    void PlayIn() { Play("CollectableIn"); }
    void PlayOut() { Play("CollectableOut"); }
    void OnComplete();

private:
    /// One that went back to its pool in mid-clip must not show when it is taken again.
    void OnEnable() override { OnComplete(); }
    void Play(std::string_view clip);
    Engine::Renderer& sprite() const;

    BOOST_DESCRIBE_CLASS(CollectableParticles, (Engine::Component), (), (), ())
};

}
