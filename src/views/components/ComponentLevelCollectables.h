/*
 * Declares the tag's label, its two images and a background colour for each of two states, bright
 * when complete and dark grey otherwise.
 */
#pragma once

#include "engine/scene/Transform.h"

namespace Engine {
class Image;
class Label;
}
namespace Pelmo::Model::Data {
class LevelVO;
}

namespace Pelmo::View::Components {

/// A tag that counts a level's collectables, and turns light when all are gathered.
class ComponentLevelCollectables final : public Engine::Component {
public:
    void Setup(const Model::Data::LevelVO& level);

private:
    Engine::Handle<Engine::Label> _textCollectableCount;
    Engine::Handle<Engine::Image> _backgroundCollectable;
    Engine::Handle<Engine::Image> _iconCollectable;
    Engine::Color _backgroundColorComplete{1.0f};
    Engine::Color _backgroundColor{0.3f, 0.3f, 0.3f, 1.0f};

    // Boost.Describe finds private members by this list alone, so a new field that reflection must
    // reach has to be added here as well.
    BOOST_DESCRIBE_CLASS(ComponentLevelCollectables, (Engine::Component), (), (),
                         (_textCollectableCount, _backgroundCollectable, _iconCollectable, _backgroundColorComplete,
                          _backgroundColor))
};

}
