#pragma once

#include "engine/core/Gradient.h"
#include "engine/scene/Transform.h"

namespace Engine {
class Graphic;
}

namespace Pelmo {

/// Colours an interface graphic from a gradient by one number, for a clip to move.
class AnimationColorTarget final : public Engine::Component {
public:
    void OnFieldsChanged() override;

private:
    void OnUpdate() override { OnFieldsChanged(); }

    float _sample = 1.0f;
    Engine::Gradient _gradient;
    Engine::Handle<Engine::Graphic> _graphic;  ///< The one on this object when left empty.

    BOOST_DESCRIBE_CLASS(AnimationColorTarget, (Engine::Component), (), (), (_sample, _gradient, _graphic))
};

}
