/*
 * Plays one randomly chosen clip on a skeleton and destroys the object after the clip's length.
 * Setup tints the skeleton through its properties.
 */
#include "render/particles/GenericParticles.h"

#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/Random.h"
#include "engine/data/Register.h"

namespace Pelmo::Game {

ENGINE_REGISTER(GenericParticles, "GenericParticles");

namespace Random = Engine::Random;

void GenericParticles::Setup(const Engine::Color& color) {
    _animation->properties().SetColor(Engine::kPropertyColor, color);
}

void GenericParticles::PlayPop() {
    Play(Random::Value() > 0.5f ? "ParticlePop2" : "ParticlePop1");
}

void GenericParticles::PlayBurst() {
    constexpr float kThird = 0.33f;
    // Two draws: about 67% get the second clip, and the remaining 33% are split evenly, about
    // 16.5% for each of the others.
    if (Random::Value() > kThird) {
        Play("ParticleBurstGrav2");
    } else {
        Play(Random::Value() > 0.5f ? "ParticleBurstGrav3" : "ParticleBurstGrav1");
    }
}

void GenericParticles::Play(std::string_view clip) {
    CallLater("Destroy", _animation->SetAnimation(0, clip, false).length(), [this] { object().Destroy(); });
}

}
