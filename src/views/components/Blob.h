#pragma once

#include "engine/graphics/PropertyBlock.h"
#include "engine/ui/Graphic.h"

namespace Pelmo::View::Components {

/// A soft panel: its own rectangle with round corners, melted together with those of the children that are
/// `BlobLobe`s. Clips make it swell and drip by moving and scaling them. The shapes do not turn.
class Blob final : public Engine::Graphic {
public:
    void Draw(const Engine::Brush& brush) override;

private:
    float _corner = 90.0f;
    float _melt = 36.0f;  ///< How near two shapes come before they start to reach for each other.

    Engine::PropertyBlock _properties;

    BOOST_DESCRIBE_CLASS(Blob, (Graphic), (), (), (_corner, _melt))
};

/// Makes its rectangle, as a disc or a pill, a part of its parent's blob. A blob shows seven at most.
class BlobLobe final : public Engine::Component {
    BOOST_DESCRIBE_CLASS(BlobLobe, (Engine::Component), (), (), ())
};

}
