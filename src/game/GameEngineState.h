#pragma once

#include <boost/describe/class.hpp>
#include <string>
#include <vector>

namespace Pelmo::Game {

namespace Achievements {
class GameplayAchievementController;
}

namespace Level {
class LevelSpawner;
}

/// A snapshot of a run: what a checkpoint holds, and what is saved so that an unfinished run can be resumed.
class GameEngineState {
public:
    struct StateWrapper {
        bool operator==(const StateWrapper&) const = default;

        std::string id;    ///< Of the placement or the achievement.
        std::string type;  ///< The name that the state's type is registered by.
        std::string data;  ///< The state, as JSON.

        BOOST_DESCRIBE_CLASS(StateWrapper, (), (id, type, data), (), ())
    };

    GameEngineState() = default;
    /// Captures the states of the level's placements and of the achievements, if there are any.
    GameEngineState(float time, float worldTime, std::string checkpointID, Level::LevelSpawner& spawner,
                    Achievements::GameplayAchievementController* achievements);

    float time() const { return _time; }
    float worldTime() const { return _worldTime; }
    /// Empty when it was not taken at a checkpoint.
    const std::string& checkpointID() const { return _checkpointID; }

    /// Puts the states back; elements get theirs when they next spawn. False, with a logged error, when one cannot be
    /// read. States whose owners no longer exist are skipped.
    bool Restore(Level::LevelSpawner& spawner, Achievements::GameplayAchievementController* achievements) const;

    bool operator==(const GameEngineState&) const = default;

private:
    float _time = 0.0f;
    float _worldTime = 0.0f;
    std::string _checkpointID;
    std::vector<StateWrapper> _states;
    std::vector<StateWrapper> _achievements;

    BOOST_DESCRIBE_CLASS(GameEngineState, (), (), (), (_time, _worldTime, _checkpointID, _states, _achievements))
};

}
