/*
 * Looks up a level's themes by height or index and its placements by a walk over the whole tree.
 * Index 0 is the base theme, so band i has theme index i + 1.
 */
#include "game/level/LevelData.h"

#include "engine/data/Register.h"
#include "game/level/LevelTheme.h"

namespace Pelmo::Game::Level {

ENGINE_REGISTER(LevelData, "LevelData");

LevelTheme* LevelData::GetThemeAtY(float y) const {
    LevelTheme* theme = _theme;
    // The last band that starts at or below y wins, so the bands must rise in height. With bands
    // at 50 and 120, y = 80 gives the first band and y = 30 the base theme.
    for (const LevelThemeData& band : _themeData) {
        if (y >= band.y) theme = band.theme;
    }
    return theme;
}

LevelTheme* LevelData::GetThemeAt(int index) const {
    if (index < 0 || index >= GetThemeCount()) return nullptr;
    return index == 0 ? _theme : _themeData[static_cast<std::size_t>(index - 1)].theme;
}

int LevelData::GetThemeCount() const {
    return static_cast<int>(_themeData.size()) + 1;
}

std::vector<float> LevelData::GetAllThemePositions() const {
    std::vector positions{0.0f};
    for (const LevelThemeData& band : _themeData) positions.push_back(band.y);
    return positions;
}

SpawnSettings* LevelData::FindPlacement(std::string_view idOrName) const {
    if (idOrName.empty()) return nullptr;
    SpawnSettings* found = nullptr;
    _tree.root().AllData([&](SpawnSettings& record) {
        // With duplicates, the first in walk order is kept.
        if (!found && (record.id() == idOrName || record.name() == idOrName)) found = &record;
    });
    return found;
}

void LevelData::ResetSettings(bool clearState, bool clearSpawnCount, bool clearSpawned) {
    _tree.root().AllData([=](SpawnSettings& record) {
        if (clearSpawned) record.SetIsSpawned(false);
        if (clearState) record.setLastState({});
        if (clearSpawnCount) record.setSpawnCount(0);
    });
}

}
