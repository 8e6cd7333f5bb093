#pragma once

#include <map>
#include <string>

#include "engine/core/Math.h"
#include "engine/data/Asset.h"
#include "engine/scene/Layers.h"

namespace Engine {

/// How a solid collider rubs and rebounds. A contact takes the geometric mean of its two frictions and the larger
/// bounciness.
class PhysicsMaterial final : public Asset {
public:
    static constexpr float kDefaultFriction = 0.4f;

    float friction = kDefaultFriction;
    float bounciness = 0.0f;

    BOOST_DESCRIBE_CLASS(PhysicsMaterial, (Asset), (friction, bounciness), (), ())
};

/// The collision matrix. The asset named "Physics" is in force; without one, all layers meet.
class PhysicsSettings final : public Asset {
public:
    /// Two layers collide, and trigger each other, when either lists the other.
    std::map<std::string, LayerMask> meets;

    BOOST_DESCRIBE_CLASS(PhysicsSettings, (Asset), (meets), (), ())
};

}
