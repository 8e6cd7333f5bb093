#pragma once

#include <string>
#include <vector>

#include "engine/data/Asset.h"
#include "game/ChallengeType.h"

namespace Pelmo::Game::Level {
class LevelData;
}

namespace Pelmo::Model::Data {

/// One way to play a level.
class ChallengeVO {
public:
    /// Unique over all levels: the key of its saved progress.
    const std::string& id() const { return _id; }
    Game::ChallengeType type() const { return _type; }
    /// Milliseconds; 0 or less means no limit.
    int timeLimit() const { return _timeLimit; }
    /// Empty when times are not submitted.
    const std::string& leaderboardId() const { return _leaderboardId; }
    bool ShowTimer() const { return _type == Game::ChallengeType::Time || _type == Game::ChallengeType::Bonus; }

private:
    std::string _id;
    Game::ChallengeType _type = Game::ChallengeType::Default;
    int _timeLimit = -1;
    std::string _leaderboardId;

    BOOST_DESCRIBE_CLASS(ChallengeVO, (), (), (), (_id, _type, _timeLimit, _leaderboardId))
};

/// A level as the catalogue describes it, named like its source file. It lives as long as the application, so others
/// keep plain pointers to it and to its challenges.
class LevelVO : public Engine::Asset {
public:
    const std::string& id() const { return _id; }
    /// How many of the main levels just before this one can open it.
    int unlockRange() const { return _unlockRange; }
    bool requestAppRatingOnComplete() const { return _requestAppRating; }
    /// Read on first use, so that the catalogue loads without its levels. Null while its bundle is closed.
    Game::Level::LevelData* levelData() const;
    /// Placement ids.
    const std::vector<std::string>& collectables() const { return _collectables; }
    /// Rows of the template table, ascending.
    const std::vector<int>& templates() const { return _templates; }
    const std::vector<std::string>& contentBundles() const { return _contentBundles; }
    /// In the panel's order.
    const std::vector<ChallengeVO>& challenges() const { return _challenges; }
    /// The first challenge, whose completion opens further levels. Throws when there is none.
    const ChallengeVO& mainChallenge() const;
    /// Null when the level has none of that type.
    const ChallengeVO* GetChallengeForType(Game::ChallengeType type) const;

private:
    std::string _id;
    int _unlockRange = 2;
    bool _requestAppRating = false;
    std::string _levelData;
    std::vector<std::string> _collectables;
    std::vector<int> _templates;
    std::vector<std::string> _contentBundles;
    std::vector<ChallengeVO> _challenges;

    BOOST_DESCRIBE_CLASS(LevelVO, (Asset), (), (),
                         (_id, _unlockRange, _requestAppRating, _levelData, _collectables, _templates, _contentBundles,
                          _challenges))
};

/// A level beside the path, opened by collectables.
class BonusLevelVO final : public LevelVO {
public:
    /// Counted over all levels.
    int seedsToUnlock() const { return _seedsToUnlock; }

private:
    int _seedsToUnlock = 10;

    BOOST_DESCRIBE_CLASS(BonusLevelVO, (LevelVO), (), (), (_seedsToUnlock))
};

/// The main levels in map order, starting with the intro, and the bonus levels.
class LevelSetVO final : public Engine::Asset {
public:
    int Count() const { return static_cast<int>(_levels.size()); }
    int BonusLevelCount() const { return static_cast<int>(_bonusLevels.size()); }
    /// The layout of the map. Null while its bundle is closed.
    Game::Level::LevelData* LevelSelectData() const;
    /// These two throw for an index out of range.
    const LevelVO& GetLevelAt(int index) const;
    const BonusLevelVO& GetBonusLevelAt(int index) const;
    /// The index in the level's own list, or -1.
    int IndexOf(const LevelVO* level) const;

private:
    std::vector<Engine::Handle<LevelVO>> _levels;
    std::vector<Engine::Handle<BonusLevelVO>> _bonusLevels;
    std::string _levelSelectData;

    BOOST_DESCRIBE_CLASS(LevelSetVO, (Asset), (), (), (_levels, _bonusLevels, _levelSelectData))
};

}
