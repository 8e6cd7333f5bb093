#pragma once

#include <string_view>

#include "engine/scene/Transform.h"

namespace Engine {
class SkeletonAnimation;
}

namespace Pelmo::Game {

/// A pop or a burst in any colour, which destroys its object when its clip ends.
class GenericParticles final : public Engine::Component {
public:
    void Setup(const Engine::Color& color);
    void PlayPop();
    void PlayBurst();

private:
    void Play(std::string_view clip);

    Engine::Handle<Engine::SkeletonAnimation> _animation;

    BOOST_DESCRIBE_CLASS(GenericParticles, (Engine::Component), (), (), (_animation))
};

}
