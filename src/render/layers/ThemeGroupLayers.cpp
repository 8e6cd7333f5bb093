/*
 * Finds a group's render layer by a linear search, in which the first matching row wins over later
 * duplicates.
 */
#include "render/layers/ThemeGroupLayers.h"

#include "engine/data/Register.h"

namespace Pelmo::Game {

ENGINE_REGISTER(ThemeGroupLayers, "Pelmo.Game.ThemeGroupLayers");

int ThemeGroupLayers::GetLayerForGroup(Level::ThemeGroup group) const {
    const auto row = std::ranges::find(_data, group, &ThemeGroupLayer::group);
    return row == _data.end() ? 0 : row->layer;
}

}
