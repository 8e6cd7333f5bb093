#pragma once

#include <string>
#include <vector>

#include "engine/scene/Transform.h"

namespace Pelmo::Model::Services {

struct Jump {
    float time = 0.0f;
    Engine::Vec2 position{0.0f};
    Engine::Vec2 force{0.0f};

    BOOST_DESCRIBE_CLASS(Jump, (), (time, position, force), (), ())
};

/// The jumps of one attempt at a level, and where it ended.
class LevelPlayData {
public:
    const std::string& date() const { return _date; }
    Engine::Vec2 deathPosition() const { return _death; }
    const std::vector<Jump>& jumps() const { return _jumps; }

    void AddJump(float time, Engine::Vec2 position, Engine::Vec2 force) { _jumps.push_back({time, position, force}); }
    void Finalise(Engine::Vec2 death);

private:
    std::string _date;  ///< UTC.
    Engine::Vec2 _death{0.0f};
    std::vector<Jump> _jumps;

    BOOST_DESCRIBE_CLASS(LevelPlayData, (), (), (), (_date, _death, _jumps))
};

/// One attempt at a level, in the form in which play tests are collected.
struct SessionData {
    SessionData() = default;
    SessionData(std::string levelID, std::string challengeID, std::string playerName, int plays, int start,
                std::string gameVersion);

    void Finalise(bool reachedExit, bool completedChallenge, int end, LevelPlayData played);

    std::string level;
    std::string challenge;
    std::string player;
    std::string version;
    std::string platform;
    std::string device;
    int complete = 0;           ///< 1 or 0.
    int challengeComplete = 0;  ///< 1 or 0.
    int playCount = 0;
    int startTime = 0;
    int endTime = 0;
    LevelPlayData data;

    BOOST_DESCRIBE_CLASS(SessionData, (),
                         (level, challenge, player, version, platform, device, complete, challengeComplete, playCount,
                          startTime, endTime, data),
                         (), ())
};

/// A collection of attempts.
class SessionResults {
public:
    const std::vector<SessionData>& sessions() const { return result; }

private:
    std::vector<SessionData> result;

    BOOST_DESCRIBE_CLASS(SessionResults, (), (), (), (result))
};

/// Marks the object that would record attempts. The game records none.
class LevelSessionTracker final : public Engine::Component {
public:
    static inline Engine::Handle<LevelSessionTracker> instance;

    BOOST_DESCRIBE_CLASS(LevelSessionTracker, (Component), (), (), ())
};

}
