#pragma once

#include <vector>

#include "framework/Singleton.h"
#include "game/level/ThemeGroup.h"

namespace Pelmo::Game {

/// Says in which render layer the scenery of each colour group lies, so that a paler colour is always further back.
class ThemeGroupLayers final : public Kavu::Singleton<ThemeGroupLayers> {
public:
    struct ThemeGroupLayer {
        Level::ThemeGroup group = Level::ThemeGroup::FoliageBack1;
        int layer = 0;

        BOOST_DESCRIBE_CLASS(ThemeGroupLayer, (), (group, layer), (), ())
    };

    /// A render layer's id; 0 for a group that is not listed.
    int GetLayerForGroup(Level::ThemeGroup group) const;

private:
    std::vector<ThemeGroupLayer> _data;

    BOOST_DESCRIBE_CLASS(ThemeGroupLayers, (Singleton), (), (), (_data))
};

}
