#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Engine {

/// Hides, within its object's unit square, the particles of the systems that are `_maskable`.
class ParticleMask final : public Component {
public:
    /// Those that are enabled.
    static const std::vector<Handle<ParticleMask>>& All() { return _all; }

private:
    void OnEnable() override { _all.emplace_back(this); }
    void OnDisable() override;

    static inline std::vector<Handle<ParticleMask>> _all;

    BOOST_DESCRIBE_CLASS(ParticleMask, (Component), (), (), ())
};

}
