#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/Singleton.h"
#include "model/data/LevelVO.h"

namespace Pelmo::Model {

namespace Data {
class AchievementDescriptionVO;
}

/// The catalogue: which levels, challenges and achievements the game has. Lookups by id answer null for an id that it
/// does not know; those by index throw for one out of range.
class DataController final : public Kavu::Singleton<DataController> {
public:
    bool IsLoaded() const { return _loaded; }
    /// Why it will never be loaded; empty otherwise.
    const std::string& failure() const { return _failure; }

    const Data::LevelSetVO& levelSet() const { return *_levels; }
    /// The main levels, then the bonus levels.
    const std::vector<const Data::LevelVO*>& allLevels() const { return _allLevels; }
    int collectablesCount() const { return _collectablesCount; }

    int GetLevelCount() const { return _levels->Count(); }
    int GetBonusLevelCount() const { return _levels->BonusLevelCount(); }
    const Data::LevelVO* GetLevelAt(int index, bool isBonusLevel) const;
    /// The index in the level's own list, or -1.
    int GetLevelIndex(const Data::LevelVO* level) const { return _levels->IndexOf(level); }
    const Data::LevelVO* GetLevelForID(std::string_view id) const;
    const Data::ChallengeVO* GetChallengeForID(std::string_view id) const;
    bool IsLastLevel(const Data::LevelVO* level) const { return GetLevelIndex(level) + 1 == GetLevelCount(); }
    /// Null after the last main level and after a bonus level.
    const Data::LevelVO* GetNextLevel(const Data::LevelVO* level) const;

    int GetAchievementsCount() const { return static_cast<int>(_achievements.size()); }
    const Data::AchievementDescriptionVO* GetAchievementAt(int index) const;
    const Data::AchievementDescriptionVO* GetAchievementForID(std::string_view id) const;

private:
    template <class T>
    using Lookup = std::map<std::string, const T*, std::less<>>;

    void OnWake() override;
    void BuildLookups();

    Engine::Handle<Data::LevelSetVO> _levels;
    std::vector<Engine::Handle<Data::AchievementDescriptionVO>> _achievements;

    std::vector<const Data::LevelVO*> _allLevels;
    int _collectablesCount = 0;
    Lookup<Data::LevelVO> _lookupLevels;
    Lookup<Data::ChallengeVO> _lookupChallenges;
    Lookup<Data::AchievementDescriptionVO> _lookupAchievements;
    bool _loaded = false;
    std::string _failure;

    BOOST_DESCRIBE_CLASS(DataController, (Singleton<DataController>), (), (), (_levels, _achievements))
};

}
