#pragma once

#include <algorithm>

#include "game/level/StoredTree.h"
#include "game/level/configurations/ElementConfiguration.h"

namespace Pelmo::Game::Configurations {

/// A stretch of wall: a Catmull-Rom segment from `point0` to `point1`. In each point y is the height, x is the wall's
/// left edge at that height and z its right edge.
struct SideWallSection {
    Engine::Rect Bounds() const { return {0.0f, std::min(point0.y, point1.y), 0.0f, std::abs(point1.y - point0.y)}; }

    Engine::Vec3 controlPoint0{0.0f};
    Engine::Vec3 point0{0.0f};
    Engine::Vec3 point1{0.0f};
    Engine::Vec3 controlPoint1{0.0f};

    BOOST_DESCRIBE_CLASS(SideWallSection, (), (controlPoint0, point0, point1, controlPoint1), (), ())
};

/// The shape of one wall of a level. The baker makes it from the level's outline.
class SideWallConfiguration final : public ElementConfiguration {
public:
    using SectionTree = Level::StoredTree<SideWallSection>;

    static constexpr int kColliderSteps = 6;

    const QuadTree<SideWallSection>& tree() const { return _tree.root(); }

private:
    SectionTree _tree;

    BOOST_DESCRIBE_CLASS(SideWallConfiguration, (ElementConfiguration), (), (), (_tree))
};

}
