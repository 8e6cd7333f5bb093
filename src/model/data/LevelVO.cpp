/*
 * Looks up levels, challenges and level data for the catalogue. Level data is kept as a string and
 * resolved through `Assets::Find` on each call, so no pointer to it is stored here.
 */
#include "model/data/LevelVO.h"

#include "engine/data/Assets.h"
#include "engine/data/Register.h"
#include "game/level/LevelData.h"
#include "model/ListHelpers.h"

namespace Pelmo::Model::Data {

using Game::Level::LevelData;

ENGINE_REGISTER(LevelVO, "LevelVO");
ENGINE_REGISTER(BonusLevelVO, "BonusLevelVO");
ENGINE_REGISTER(LevelSetVO, "LevelSetVO");

namespace {

// Compares by address, not by id. The null check keeps a null `level` from matching a handle that
// yields null.
template <class Level>
int IndexIn(const std::vector<Engine::Handle<Level>>& levels, const Level* level) {
    const auto found = std::ranges::find(levels, level, &Engine::Handle<Level>::get);
    return level && found != levels.end() ? static_cast<int>(found - levels.begin()) : -1;
}

}

LevelData* LevelVO::levelData() const {
    return Engine::Assets::Find<LevelData>(_levelData);
}

const ChallengeVO& LevelVO::mainChallenge() const {
    return ItemAt(_challenges, 0);
}

const ChallengeVO* LevelVO::GetChallengeForType(Game::ChallengeType type) const {
    const auto found = std::ranges::find(_challenges, type, &ChallengeVO::type);
    return found == _challenges.end() ? nullptr : &*found;
}

LevelData* LevelSetVO::LevelSelectData() const {
    return Engine::Assets::Find<LevelData>(_levelSelectData);
}

const LevelVO& LevelSetVO::GetLevelAt(int index) const {
    return *ItemAt(_levels, index);
}

const BonusLevelVO& LevelSetVO::GetBonusLevelAt(int index) const {
    return *ItemAt(_bonusLevels, index);
}

// The dynamic type picks the list, so an index is only unique within its own list: the first main
// level and the first bonus level both give 0.
int LevelSetVO::IndexOf(const LevelVO* level) const {
    const auto* bonus = dynamic_cast<const BonusLevelVO*>(level);
    return bonus ? IndexIn(_bonusLevels, bonus) : IndexIn(_levels, level);
}

}
