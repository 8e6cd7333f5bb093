#pragma once

#include <string_view>

#include "engine/scene/Transform.h"

namespace Engine {
class Animator;
struct Clip;
}

namespace Pelmo {

/// Plays the clips of the `Animator` on its object by name, and answers how many seconds each will take.
class AnimationController final : public Engine::Component {
public:
    float Play(std::string_view clipName, float speed = 1.0f);
    float CrossFade(std::string_view clipName, float transitionTime, float speed = 1.0f);
    /// With a negative speed it plays back to the start.
    float PlayFrom(std::string_view clipName, float normalizedTime, float speed = 1.0f);
    /// Shows one moment of a clip and stays there. On an object that is off it only stops the playback.
    void SampleAndHold(std::string_view clipName, float normalizedTime);
    void Stop();

    /// Null when there is none.
    const Engine::Clip* GetClip(std::string_view clipName);
    /// 0 when there is no such clip.
    float GetDuration(std::string_view clipName);

private:
    Engine::Animator& animator();

    Engine::Handle<Engine::Animator> _animator;

    BOOST_DESCRIBE_CLASS(AnimationController, (Engine::Component), (), (), ())
};

}
