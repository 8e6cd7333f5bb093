#pragma once

#include "engine/scene/Transform.h"

namespace Pelmo {

/// Scales its object by one number, for a clip to move.
class AnimationScaleTarget final : public Engine::Component {
public:
    void OnFieldsChanged() override { transform().setLocalScale(_scale); }

private:
    void OnStart() override { OnFieldsChanged(); }

    float _scale = 1.0f;

    BOOST_DESCRIBE_CLASS(AnimationScaleTarget, (Engine::Component), (), (), (_scale))
};

}
